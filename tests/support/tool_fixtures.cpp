/*
 * Writes executable shell scripts that answer version and help questions in the wording of the
 * tool they are named for. It also records each entry of a folder as a hash-and-permissions
 * string, so tests can compare a folder before and after.
 */
#include "tool_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace tool_fixtures {

bool writeStandIn(const QString &path, const QString &name, const QString &version,
                  bool knowsJsRuntimes) {
    QString answer = QStringLiteral("echo \"%1\"").arg(version);
    if (name == QLatin1String("ffmpeg"))
        answer =
            QStringLiteral("echo \"ffmpeg version %1 Copyright (c) the stand-in\"").arg(version);
    else if (name == QLatin1String("deno"))
        answer = QStringLiteral("echo \"deno %1 (stable, release, x86_64-unknown-linux-gnu)\"")
                     .arg(version);
    // With the flag off, --help prints only its usage line.
    const QString help = knowsJsRuntimes ? QStringLiteral("echo \"    --js-runtimes RUNTIME\"")
                                         : QStringLiteral("true");
    // The script logs each call when $TOOL_LOG is set, and it exits 0 for any arguments.
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "[ -n \"$TOOL_LOG\" ] && echo \"%1 $*\" >> \"$TOOL_LOG\"\n"
                       "case \"$1\" in\n"
                       "  --version|-version) %2 ;;\n"
                       "  --help) echo \"Usage: %1\"; %3 ;;\n"
                       "esac\n"
                       "exit 0\n")
            .arg(name, answer, help);
    // The parent folder is made and any old file is removed before the script is written.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0)
        return false;
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                            QFile::ReadGroup | QFile::ExeGroup);
}

QMap<QString, QString> snapshot(const QString &folder) {
    QMap<QString, QString> out;
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(entry.filePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (entry.isFile() && f.open(QIODevice::ReadOnly))
            hash.addData(&f);
        // Each value is the hex SHA-256, a space, then the permission bits in hex. Entries that
        // are not readable files hash no data.
        out.insert(entry.fileName(), QString::fromLatin1(hash.result().toHex()) + QLatin1Char(' ') +
                                         QString::number(int(entry.permissions()), 16));
    }
    return out;
}

} // namespace tool_fixtures
