/*
 * Keeps one download folder for the process and the file operations around it. init accepts a
 * folder only once it is a full path, exists or can be made, and takes a test file; only then is
 * m_baseDir replaced. Deleting a record's media goes through deleteFileOfRecord, which removes a
 * file only when it lies under that folder and no other record stores the same path. trashFile
 * then prefers the desktop's trash and falls back to deleting outright, and restoreFromTrash
 * reverses such a move.
 */
#include "domain/services/files_services.h"

#include "data/storage_services.h"
#include "data/store.h"
#include "domain/model/yt_dlp_config_enums.h"
#include "platform/platform.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/log_categories.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>

FileService &FileService::instance() {
    // A function-local static, built on the first call; the private constructor makes this the
    // only instance.
    static FileService service;
    return service;
}

Status FileService::initFromSettings(const StorageService &settings) {
    return init(settings.pathDonwload());
}

QString FileService::defaultDownloadDirectory() {
    return pathDocument() + platform::pathSeparator() + QStringLiteral("Morvane");
}

Status FileService::init(const QString &path) {
    qCDebug(lcEngine).noquote() << "FileService init path: " + path;
    // An empty path picks the default, pathDocument() plus the separator plus the fixed folder
    // name.
    const QString folder = path.isEmpty() ? defaultDownloadDirectory() : path;
    // The folder becomes the download folder only once it is known to take files; a refused
    // folder leaves the previous one in force.
    if (QFileInfo(folder).isRelative())
        return Status::failure(QStringLiteral("The download folder must be a full path: ") +
                               folder);
    if (Status made = createDirectory(folder); !made)
        return made;
    // The probe gets a unique name and is removed when it leaves scope, so a passed check leaves
    // no file behind.
    QTemporaryFile probe(folder + QStringLiteral("/.tarnwick-write-test-XXXXXX"));
    if (!probe.open())
        return Status::failure(
            QStringLiteral("Cannot write to the folder %1: %2").arg(folder, probe.errorString()));
    m_baseDir = folder;
    return {};
}

Status FileService::createDirectory(const QString &path) const {
    // An existing folder is accepted here without a write check; init makes that check itself.
    if (QFileInfo(path).isDir())
        return {};
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), error);
    // The isDir check catches the case where no error is reported yet the path is not a folder,
    // which gives the "it is not a folder" message.
    if (!error && QFileInfo(path).isDir())
        return {};
    return Status::failure(QStringLiteral("Cannot create the folder %1: %2")
                               .arg(path, error ? QString::fromStdString(error.message())
                                                : QStringLiteral("it is not a folder")));
}

QString FileService::toolDirectory() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("executable");
}

QString FileService::toolPath(const QString &baseName) const {
    return ToolLookup::instance().pathOf(baseName);
}

QString FileService::ffmpegPathWinexe() const {
    return toolPath(QStringLiteral("ffmpeg"));
}

QString FileService::ytDlpWinexe() const {
    return toolPath(QStringLiteral("yt-dlp"));
}

QStringList FileService::listFiles() const {
    QStringList out;
    const QDir dir(m_baseDir);
    // A missing or unset folder gives an empty list rather than an error.
    if (!dir.exists())
        return out;
    // Subfolders, hidden and system entries are listed too; only "." and ".." are left out.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        out.append(entry.filePath());
    return out;
}

void FileService::deleteFile(const QString &path) const {
    qCDebug(lcEngine).noquote() << "delete file: " + path;
    // Only a regular file is removed; a folder or a missing path is ignored, and a failed removal
    // is not reported.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}

void FileService::deleteFileWithId(qint64 id) const {
    ObjectBox *box = objectbox();
    // With no store or no record for the id, only the work folder is removed.
    if (const std::optional<ZirFile> file = box ? box->getFileRow(id) : std::nullopt) {
        if (const Result<QString> removed = deleteFileOfRecord(*file); !removed)
            qCWarning(lcEngine).noquote() << removed.error();
    }
    // The work folder goes even when the media file was kept or could not be removed.
    WorkDirectory(id).remove();
}

Result<QString> FileService::deleteFileOfRecord(const ZirFile &file) const {
    using R = Result<QString>;
    if (file.path.isEmpty() || !QFileInfo(file.path).isFile())
        return QString(); // nothing downloaded, or already removed by the user
    if (!isInDownloadFolder(file.path))
        return R::failure(
            QStringLiteral("%1 was kept: it is not in the download folder").arg(file.path));
    ObjectBox *box = objectbox();
    // The record's own id is left out of the count, so it never blocks itself; a second record
    // with the same path gives 1, and the file stays.
    if (box && box->numberOfFilesWithPath(file.path, file.id) > 0)
        return R::failure(
            QStringLiteral("%1 was kept: another item of the library holds it").arg(file.path));
    return trashFile(file.path);
}

bool FileService::isInDownloadFolder(const QString &path) const {
    // Canonical paths resolve links and "..", and are empty for a missing path, so a missing file
    // or an unset folder never counts as inside.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(m_baseDir).canonicalFilePath();
    // The trailing '/' stops a sibling such as "Media2" from matching "Media"; the folder itself
    // does not count as inside.
    return !folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
}

Result<QString> FileService::trashFile(const QString &path) const {
    qCDebug(lcEngine).noquote() << "delete file: " + path;
    // Qt keeps the home trash in the user's data folder and, when that folder is missing (a
    // fresh home), puts "files" and "info" in the working folder instead: it is made first.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash))
        return inTrash;
    QFile file(path);
    // Without a trash the file is deleted outright and "" is returned, so there is nothing to
    // restore.
    if (file.remove())
        return QString();
    return Result<QString>::failure(
        QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()));
}

Status FileService::restoreFromTrash(const QString &inTrash, const QString &original) const {
    // Checked before the rename so a file made at the old path since the deletion is never
    // replaced.
    if (QFileInfo::exists(original))
        return Status::failure(
            QStringLiteral("%1 exists again; the deleted file stays in the trash").arg(original));
    if (!QFile::rename(inTrash, original))
        return Status::failure(QStringLiteral("Cannot take %1 back from the trash").arg(original));
    // The desktop's trash keeps "files/NAME" and its note "info/NAME.trashinfo"; without the
    // file, the note would list an entry that is no longer there.
    const QFileInfo trashed(inTrash);
    QDir trash = trashed.dir();
    // Only a trash laid out as ".../files/NAME" has a note to remove; cdUp moves to its root,
    // where "info" sits beside "files".
    if (trash.dirName() == QLatin1String("files") && trash.cdUp())
        QFile::remove(trash.filePath(QStringLiteral("info/") + trashed.fileName() +
                                     QStringLiteral(".trashinfo")));
    return {};
}

bool FileService::isExistFile(const QString &path) const {
    return QFileInfo(path).isFile();
}

void FileService::showFinderInDirectory(const QString &path) const {
    qCDebug(lcEngine).noquote() << "check show in folder in win: " + path;
    if (!platform::showInFileManager(path))
        qCDebug(lcEngine).noquote() << "Cannot show the folder of" << path;
}
