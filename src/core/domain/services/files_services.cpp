#include "domain/services/files_services.h"

#include "data/storage_services.h"
#include "domain/model/yt_dlp_config_enums.h"
#include "platform/platform.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

FileService &FileService::instance() {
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
    qDebug().noquote() << "FileService init path: " + path;
    m_baseDir = path.isEmpty() ? defaultDownloadDirectory() : path;
    return createDirectory(m_baseDir);
}

Status FileService::createDirectory(const QString &path) const {
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return {};
    return Status::failure(QStringLiteral("Cannot create the folder ") + path);
}

QString FileService::toolDirectory() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("executable");
}

QString FileService::toolPath(const QString &baseName) const {
    return ToolLookup::instance().find(baseName).path;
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
    if (!dir.exists())
        return out;
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        out.append(entry.filePath());
    return out;
}

void FileService::deleteFile(const QString &path) const {
    qDebug().noquote() << "delete file: " + path;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}

void FileService::deleteFileWithId(qint64 id) const {
    const QString suffix = QLatin1Char('_') + QString::number(id);
    for (const QString &path : listFiles()) {
        const QFileInfo info(path);
        const bool isMedia =
            enumFromValue<VideoFormat>(info.suffix()) || enumFromValue<AudioFormat>(info.suffix());
        if (info.isFile() && isMedia && info.completeBaseName().endsWith(suffix))
            QFile::remove(path);
    }
    WorkDirectory(m_baseDir, id).clean();
}

bool FileService::isExistFile(const QString &path) const {
    return QFileInfo(path).isFile();
}

void FileService::showFinderInDirectory(const QString &path) const {
    qDebug().noquote() << "check show in folder in win: " + path;
    if (!platform::showInFileManager(path))
        qDebug().noquote() << "Cannot show the folder of" << path;
}
