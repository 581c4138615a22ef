#include "shell/work_directory.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

WorkDirectory::WorkDirectory(const QString &baseDir, qint64 id)
    : m_path(baseDir + platform::pathSeparator() + QString::number(id)) {}

QString WorkDirectory::filePath(const QString &name) const {
    return m_path + platform::pathSeparator() + name;
}

Status WorkDirectory::create() const {
    if (QFileInfo(m_path).isDir() || QDir().mkpath(m_path))
        return {};
    return Status::failure(QStringLiteral("Cannot create the folder ") + m_path);
}

bool WorkDirectory::isRunFile(const QString &fileName) {
    static const QStringList prefixes = {QStringLiteral("meta."), QStringLiteral("input."),
                                         QStringLiteral("output."), QStringLiteral("cookies.")};
    for (const QString &prefix : prefixes) {
        if (fileName.startsWith(prefix))
            return true;
    }
    return false;
}

void WorkDirectory::clean() const {
    QDir dir(m_path);
    if (!dir.exists())
        return;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isRunFile(entry.fileName()))
            QFile::remove(entry.filePath());
    }
    dir.rmdir(m_path); // fails, and keeps the folder, while anything else is left in it
}
