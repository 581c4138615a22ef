#pragma once

#include "platform/file_lock.h"

#include <QtGlobal>

#include <memory>

// Who runs an item now. The process that runs an item holds the lock "work/<id>/.owner" from
// the moment the item is handed to its runner until the run ends; the system frees the lock
// when that process dies. So an item whose record says it is running while its lock is free
// was left behind by a process that is gone: every reader treats it as paused.
class RunOwner final {
public:
    enum class Holder { nobody, thisProcess, otherProcess };

    // Takes the item's lock for this process; none when another process (or another owner
    // here) holds it, or its work folder cannot be made.
    static std::unique_ptr<RunOwner> claim(qint64 fileId);
    static Holder holderOf(qint64 fileId);

    ~RunOwner();
    RunOwner(const RunOwner &) = delete;
    RunOwner &operator=(const RunOwner &) = delete;

private:
    RunOwner(qint64 fileId, std::unique_ptr<FileLock> lock);
    qint64 m_fileId;
    std::unique_ptr<FileLock> m_lock;
};
