#include "platform/platform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace platform {

QString pathSeparator() {
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

QString executableName(const QString &baseName) {
#ifdef Q_OS_WIN
    return baseName + QStringLiteral(".exe");
#else
    return baseName;
#endif
}

bool showInFileManager(const QString &path) {
#ifdef Q_OS_WIN
    // The path is one argument of its own; explorer never sees a command line we assembled.
    return QProcess::startDetached(QStringLiteral("explorer"),
                                   {QStringLiteral("/select,") + QDir::toNativeSeparators(path)});
#else
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{uri} << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service))
        return bus.send(call); // not waited for: the file manager may take a while to appear
    const QString folder = QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
#endif
}

#ifndef Q_OS_WIN
namespace {
// This process's id, read in the parent before any child is made.
const pid_t startingProcess = ::getpid();

// The read end of a pipe whose write end only this process holds (close-on-exec, so no tool
// inherits it): it reads end-of-file once this process is gone.
int lifeLine() {
    static const int readEnd = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        return ends[0]; // ends[1] stays open for as long as this process lives
    }();
    return readEnd;
}

// The guard's whole life. It was forked from a process with many threads, so it makes only
// async-signal-safe calls.
[[noreturn]] void guard(int line, pid_t group) {
    ::setpgid(0, 0); // a terminal's Ctrl+C or hang-up is for Tarnwick, not for the guard
    if (line != 3)
        ::dup2(line, 3);
    if (::close_range(4, ~0U, 0) != 0) {
        for (int fd = 4; fd < 4096; ++fd)
            ::close(fd);
    }
    for (int fd = 0; fd < 3; ++fd)
        ::close(fd);
    char byte;
    while (::read(3, &byte, 1) < 0 && errno == EINTR) {
    }
    ::kill(-group, SIGKILL);
    ::_exit(0);
}
} // namespace
#endif

void prepareChildProcess() {
#ifndef Q_OS_WIN
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != startingProcess) // Tarnwick ended before the signal was set up
        ::_exit(127);
#endif
}

qint64 guardProcessGroup(qint64 groupId) {
#ifdef Q_OS_WIN
    Q_UNUSED(groupId);
    return 0;
#else
    const int line = lifeLine();
    if (line < 0 || groupId <= 0)
        return 0;
    const pid_t id = ::fork();
    if (id == 0)
        guard(line, pid_t(groupId));
    return id > 0 ? id : 0;
#endif
}

void releaseGuard(qint64 guardId) {
#ifndef Q_OS_WIN
    if (guardId <= 0)
        return;
    ::kill(pid_t(guardId), SIGKILL);
    while (::waitpid(pid_t(guardId), nullptr, 0) < 0 && errno == EINTR) {
    }
#else
    Q_UNUSED(guardId);
#endif
}

void killProcessTree(qint64 pid) {
    if (pid <= 0)
        return;
#ifdef Q_OS_WIN
    QProcess::execute(QStringLiteral("taskkill"), {QStringLiteral("/T"), QStringLiteral("/F"),
                                                   QStringLiteral("/PID"), QString::number(pid)});
#else
    ::kill(-pid_t(pid), SIGKILL); // the group that prepareChildProcess made
    ::kill(pid_t(pid), SIGKILL);
#endif
}

QString localServerName(const QString &baseName) {
#ifdef Q_OS_WIN
    return baseName;
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? baseName : runtime + QLatin1Char('/') + baseName;
#endif
}

bool replaceFile(const QString &from, const QString &to, QString *error) {
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (error)
        *error = QStringLiteral("Cannot replace %1").arg(to);
    return false;
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = QStringLiteral("Cannot replace %1: %2")
                     .arg(to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
#endif
}

void *privateLibrarySymbol(const QString &baseName, const char *symbol, QString *error) {
#ifdef Q_OS_WIN
    const QString file = baseName + QStringLiteral(".dll");
    HMODULE library = LoadLibraryExW(reinterpret_cast<LPCWSTR>(file.utf16()), nullptr,
                                     LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    void *address = library ? reinterpret_cast<void *>(GetProcAddress(library, symbol)) : nullptr;
    if (!address)
        *error = QStringLiteral("cannot load %1 (error %2)").arg(file).arg(GetLastError());
    return address;
#else
    // Called from the program itself, so that dlopen searches the program's own RUNPATH.
    const QByteArray file = "lib" + baseName.toUtf8() + ".so";
    void *library = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    void *address = library ? dlsym(library, symbol) : nullptr;
    if (!address)
        *error = QString::fromLocal8Bit(dlerror());
    return address;
#endif
}

} // namespace platform
