#pragma once

#include "data/dto/file.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class ObjectBox;

// Which files a library page lists and in which order, with the search text that filters them.
// Every order is an order of ids, so a record's place in a list follows from its id alone.
struct FileListQuery {
    enum class Source {
        none,                 // the page lists no files
        every,                // every record, whatever its status
        successful,           // finished records
        successfulWithFormat, // finished records of one of `formats`
        folderFiles,          // the files of folder `folderId`
    };
    Source source = Source::none;
    QStringList formats;
    qint64 folderId = 0;
    bool newestFirst = true;
    QString search;

    // The SQL that selects the listed records as "f", from FROM to the end of its WHERE clause
    // (so more conditions can follow with AND), without the order; `bindings` receives its
    // values.
    QString fromWhere(QVariantList &bindings) const;
    QString orderBy() const;
    // Whether `a` comes before `b` in the list.
    bool before(qint64 a, qint64 b) const { return newestFirst ? a > b : a < b; }
    bool operator==(const FileListQuery &) const = default;
};

// What the page of folder `folderId` lists, by the folder's kind: the Download folder every
// record newest first; All, Video and Audio the finished ones (of their formats); Playlist,
// Collections and Browser no files; a user's folder (or a missing one) its own files.
FileListQuery filesListedIn(const std::optional<ZirFolder> &folder, qint64 folderId);

// The folder rows of that page: the Playlist and Collections pages list the sub-folders of both
// roots (playlists first, each newest first); a user's folder (or a missing one) its own
// sub-folders in store order; other kinds none. Only names holding `search` are kept.
QList<ZirFolder> foldersListedIn(const ObjectBox &store, const std::optional<ZirFolder> &folder,
                                 qint64 folderId, const QString &search);
