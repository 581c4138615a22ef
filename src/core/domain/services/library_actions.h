#pragma once

#include "data/dto/file.h"
#include "utils/result.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the library's folders and file menus do to the store and to the user's files, acting on
// ids. A file on disk is only ever removed as its record's own path, when it lies in the
// download folder and no item that stays holds it, to the desktop's trash where there is one.
// A deletion decides first what it can remove, never drops an item while its file stays on disk
// unless the caller was told so beforehand, and what it removed can be put back.
namespace library_actions {

// What a deletion does with an item's own file.
enum class FileFate {
    none,    // nothing on disk: never downloaded, already gone, or goes with another item
    trash,   // goes to the trash (deleted outright where there is none)
    shared,  // stays on disk: an item that is not deleted holds it too
    outside, // stays on disk: it is not in the download folder
    failed,  // stays on disk: moving it to the trash failed
};

// An item whose file lies outside the download folder stays in the library with its file,
// unless the user was told beforehand that the file stays: then the item goes alone.
enum class OutsideFile { keepItem, removeItemOnly };

// A file that a deletion left on disk.
struct KeptFile {
    qint64 fileId = 0;
    QString path;
    FileFate why = FileFate::shared;
    bool itemStays = false; // the item is still in the library too
    QString error;          // why it could not be moved (FileFate::failed)
};

// Everything one deletion removed, enough to put it back, and what it left.
struct Deletion {
    QList<ZirFolder> folders;                     // parents before children
    QList<std::pair<qint64, qint64>> folderFiles; // (folder, file) links of those folders
    QList<ZirFile> files;                         // whole records, with their folder lists
    QList<std::pair<QString, QString>> trashed;   // (place in the trash, original path)
    QStringList erased; // files deleted outright where there is no trash: they stay gone
    QList<KeptFile> kept;

    bool removedSomething() const { return !folders.isEmpty() || !files.isEmpty(); }
};

// A folder of the user's below `parentId` (0: none). Blank names are refused.
Result<ZirFolder> createFolder(const QString &name, qint64 parentId);
// Root folders keep their names; a blank name is refused.
Status renameFolder(qint64 folderId, const QString &name);

// Deletes the folder and every folder below it. Their files stay in the library and on disk,
// in the other folders that hold them, unless `withFiles`: then the items of those folders are
// removed too (their runs stopped first, their own files moved to the trash, then their
// records in one transaction with the folders).
Result<Deletion> deleteFolder(qint64 folderId, bool withFiles,
                              OutsideFile outside = OutsideFile::keepItem);
// Stops the item's run and removes it with its own file.
Result<Deletion> deleteFile(qint64 fileId, OutsideFile outside = OutsideFile::keepItem);
// The files that deleteFile or deleteFolder with its files would leave on disk, found before
// anything is removed (the delete dialogs say so before the user answers).
Result<QList<KeptFile>> filesKeptByDeleteFile(qint64 fileId);
Result<QList<KeptFile>> filesKeptByDeleteFolder(qint64 folderId);
// Puts back what a deletion removed: the records with their ids and folders (an item that was
// running comes back paused), the files from the trash. A file whose place is taken meanwhile
// stays in the trash.
Status undo(const Deletion &deletion);

// Links an existing record into a folder (the record itself is not rewritten). The Playlist
// root takes it in a new folder of its own, named after the item; roots other than Playlist
// and Collections take nothing. Gives the folder that now holds it.
Result<ZirFolder> addFileToFolder(qint64 fileId, qint64 folderId);
// Takes a file out of a folder of the user's; it stays in the library and on disk.
Status removeFileFromFolder(qint64 fileId, qint64 folderId);

} // namespace library_actions
