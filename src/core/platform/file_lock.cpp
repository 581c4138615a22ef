#include "platform/file_lock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace {
HANDLE openLockFile(const QString &path, DWORD disposition) {
    return CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()),
                       GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}
bool lockWhole(HANDLE file) {
    OVERLAPPED at{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}
} // namespace

std::unique_ptr<FileLock> FileLock::tryLock(const QString &path) {
    HANDLE file = openLockFile(path, OPEN_ALWAYS);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    if (!lockWhole(file)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(reinterpret_cast<qintptr>(file)));
}

bool FileLock::isHeld(const QString &path) {
    HANDLE file = openLockFile(path, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool free = lockWhole(file);
    CloseHandle(file); // closing lets go of a lock taken just now
    return !free;
}

FileLock::~FileLock() {
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
#else
std::unique_ptr<FileLock> FileLock::tryLock(const QString &path) {
    // Close-on-exec: a tool started while the lock is held must not keep it alive after us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    // Another process's look at the lock (isHeld) holds it for an instant; only a lock still
    // held after a few tries belongs to a living owner.
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return std::unique_ptr<FileLock>(new FileLock(fd));
        if (errno != EWOULDBLOCK || attempt == 4)
            break;
        ::usleep(2000);
    }
    ::close(fd);
    return nullptr;
}

bool FileLock::isHeld(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // flock locks belong to the open file, so trying on a file of our own never disturbs a
    // lock that this process holds through another one; closing it ends the trial lock.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

FileLock::~FileLock() {
    ::close(int(m_handle));
}
#endif
