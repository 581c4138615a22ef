/*
 * Builds an item's work folder path under the work root, and creates both folders readable only by
 * their owner.
 */
#include "shell/work_directory.h"

#include "platform/platform.h"
#include "utils/resource_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool makePrivateFolder(const QString &path) {
    // An existing folder is kept, but its permissions are still reset to owner-only.
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, kOwnerOnly);
}
} // namespace

WorkDirectory::WorkDirectory(qint64 id)
    : m_path(root() + platform::pathSeparator() + QString::number(id)) {}

QString WorkDirectory::root() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("work");
}

QString WorkDirectory::filePath(const QString &name) const {
    return m_path + platform::pathSeparator() + name;
}

Status WorkDirectory::create() const {
    // The root is made first. If that fails, the item folder is not tried.
    if (makePrivateFolder(root()) && makePrivateFolder(m_path))
        return {};
    return Status::failure(QStringLiteral("Cannot create the folder ") + m_path);
}

void WorkDirectory::remove() const {
    QDir(m_path).removeRecursively();
}
