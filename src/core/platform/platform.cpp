#include "platform/platform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifndef Q_OS_WIN
#include <csignal>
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

} // namespace platform
