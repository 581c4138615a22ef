#pragma once

#include <QString>

#include <memory>

// An exclusive lock on a file that the system lets go of when its holder ends, however it
// ends (a crash, a kill, a power cut): held, it says "a living process owns this". The lock
// file itself is made when missing and never carries data.
class FileLock final {
public:
    // The lock, or none when another process (or another FileLock here) holds it or the file
    // cannot be made.
    static std::unique_ptr<FileLock> tryLock(const QString &path);
    // Whether some holder has the lock now. A missing file is free.
    static bool isHeld(const QString &path);

    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    explicit FileLock(qintptr handle) : m_handle(handle) {}
    qintptr m_handle;
};
