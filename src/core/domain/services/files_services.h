#pragma once

#include "data/dto/file.h"
#include "utils/result.h"

#include <QString>
#include <QStringList>

class StorageService;

// The download folder, the tool paths and the small file operations the engine and the
// screens share. One instance for the whole run.
class FileService final {
public:
    static FileService &instance();

    // Reads "pathDonwload" from the settings and calls init with it (or with "").
    Status initFromSettings(const StorageService &settings);

    // Makes the folder (the default one for "") when missing and checks that it takes files;
    // only then it becomes the download folder. A refused folder leaves the previous one.
    Status init(const QString &path);
    Status createDirectory(const QString &path) const;

    // The current download folder.
    QString _baseDir() const { return m_baseDir; }
    // The download folder used when the user chose none: Documents/Morvane.
    static QString defaultDownloadDirectory();

    // The two tools, as ToolLookup finds them: the copies in the resource folder's "executable"
    // folder when they run, else the ones on PATH (the tool folder's path when missing).
    QString ffmpegPathWinexe() const;
    QString ytDlpWinexe() const;
    static QString toolDirectory();

    QStringList listFiles() const;
    void deleteFile(const QString &path) const;
    // Deletes the media file of the library record `id` and its work folder. The file is the
    // record's own stored path, and only when no other record holds it and it lies in the
    // download folder: a name that merely looks like the record's is never touched.
    void deleteFileWithId(qint64 id) const;
    // The same for a record in hand. The file goes to the desktop's trash where there is one;
    // gives its place there ("" when it was deleted outright or there was nothing to remove).
    Result<QString> deleteFileOfRecord(const ZirFile &file) const;
    // The path lies inside the download folder (both read through their links).
    bool isInDownloadFolder(const QString &path) const;
    // Moves a file to the desktop's trash, or deletes it where there is none; gives its place in
    // the trash ("" when it was deleted outright).
    Result<QString> trashFile(const QString &path) const;
    // Moves a file back from the trash to where it was, and drops the trash's note about it.
    // A place taken meanwhile is left alone.
    Status restoreFromTrash(const QString &inTrash, const QString &original) const;
    bool isExistFile(const QString &path) const;
    void showFinderInDirectory(const QString &path) const;

private:
    FileService() = default;
    QString toolPath(const QString &baseName) const;
    QString m_baseDir;
};
