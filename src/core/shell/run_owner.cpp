/*
 * Combines a set of item ids owned by this process with a file lock in each item's work folder.
 * claim() refuses an id already in the set before it makes the folder or tries the lock, and the
 * constructor adds the id; the destructor takes it out again, and the lock goes with m_lock.
 */
#include "shell/run_owner.h"

#include "shell/work_directory.h"

#include <QSet>

namespace {
// The items this process owns; their locks are not asked again (main thread only).
QSet<qint64> &ownedHere() {
    static QSet<qint64> owned;
    return owned;
}

QString lockPath(qint64 fileId) {
    return WorkDirectory(fileId).filePath(QStringLiteral(".owner"));
}
} // namespace

std::unique_ptr<RunOwner> RunOwner::claim(qint64 fileId) {
    if (ownedHere().contains(fileId) || !WorkDirectory(fileId).create())
        return nullptr;
    std::unique_ptr<FileLock> lock = FileLock::tryLock(lockPath(fileId));
    if (!lock)
        return nullptr;
    return std::unique_ptr<RunOwner>(new RunOwner(fileId, std::move(lock)));
}

RunOwner::Holder RunOwner::holderOf(qint64 fileId) {
    // Checked first: an item this process owns is known without asking the lock file.
    if (ownedHere().contains(fileId))
        return Holder::thisProcess;
    return FileLock::isHeld(lockPath(fileId)) ? Holder::otherProcess : Holder::nobody;
}

RunOwner::RunOwner(qint64 fileId, std::unique_ptr<FileLock> lock)
    : m_fileId(fileId), m_lock(std::move(lock)) {
    ownedHere().insert(fileId);
}

RunOwner::~RunOwner() {
    ownedHere().remove(m_fileId);
}
