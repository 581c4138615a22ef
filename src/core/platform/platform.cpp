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

void prepareChildProcess() {
#ifndef Q_OS_WIN
    ::setpgid(0, 0);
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

Status replaceFile(const QString &from, const QString &to) {
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return Status::failure(QStringLiteral("Cannot replace %1").arg(to));
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return Status::failure(QStringLiteral("Cannot replace %1: %2")
                               .arg(to, QString::fromLocal8Bit(std::strerror(errno))));
#endif
}

} // namespace platform
