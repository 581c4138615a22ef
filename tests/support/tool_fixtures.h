#pragma once

#include <QMap>
#include <QString>

// Stand-in tools and what tests compare about the tool folder.
namespace tool_fixtures {

// Writes an executable stand-in for `name` to `path` that answers its version question with
// `version` (as yt-dlp, ffmpeg or deno word it), lists --js-runtimes in its help when
// `knowsJsRuntimes`, and logs each call to $TOOL_LOG when that is set.
bool writeStandIn(const QString &path, const QString &name, const QString &version,
                  bool knowsJsRuntimes = true);

// Every file of a folder (hidden ones too) with its SHA-256 and permissions.
QMap<QString, QString> snapshot(const QString &folder);

} // namespace tool_fixtures
