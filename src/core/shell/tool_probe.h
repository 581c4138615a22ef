#pragma once

#include "utils/result.h"

#include <QString>
#include <QStringList>

// Short blocking runs of a tool (for worker threads): its version and its help text.
namespace tool_probe {

// The argument that makes the tool print its version: "--version", ffmpeg's "-version".
QStringList versionArguments(const QString &baseName);

// Runs `program` with `arguments` and gives what it printed on standard output; an error when
// it cannot start, does not end within `timeoutMs` (it is then killed) or exits with an error.
Result<QByteArray> run(const QString &program, const QStringList &arguments, int timeoutMs);

// The version the tool reports, from the first line of its answer: "2025.10.22" for yt-dlp,
// "2.5.6" for "deno 2.5.6 (stable, ...)", "5.1.9-0+deb12u1" for "ffmpeg version 5.1.9-0+...".
// An error when it does not answer or answers nothing.
Result<QString> version(const QString &program, const QString &baseName, int timeoutMs = 30000);

// The version part of a version line: its first word that starts with a digit (a leading "v"
// is dropped), else the whole line.
QString versionFromLine(const QString &line);

// Orders two version texts by their numbers ("2025.10.22" < "2025.10.22.1" < "2026.1.2";
// "v2.5" == "2.5"); a text without numbers is older than any other.
int compareVersions(const QString &a, const QString &b);

} // namespace tool_probe
