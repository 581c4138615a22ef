#pragma once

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

    // Sets the download folder at once (the default one for ""), then makes it when missing.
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
    // Deletes what belongs to the library record `id` in the download folder: result files
    // named "<title>_<id>.<ext>" and the files a run leaves in its work folder "<id>"; the
    // work folder itself only when that leaves it empty.
    void deleteFileWithId(qint64 id) const;
    bool isExistFile(const QString &path) const;
    void showFinderInDirectory(const QString &path) const;

private:
    FileService() = default;
    QString toolPath(const QString &baseName) const;
    QString m_baseDir;
};
