#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The subtitles a download wrote: the download tool names each file it writes (or finds from
// an earlier run) on a line of its own, and files kept beside the media are moved next to it.
namespace subtitle_files {

// The language of a subtitle that a line of the download tool says it wrote or already had
// ("[info] Writing video subtitles to: .../input.en.vtt"); none for any other line.
std::optional<QString> languageOfLine(const QString &line);

// Moves the subtitle files ("input.<language>.<srt|vtt>") of the work folder `workFolder` next
// to `media`, named as the media with the language: "<media name>.<language>.<srt|vtt>". A
// file already there is not overwritten (the new one gets a number). The languages filed.
QStringList fileBeside(const QString &workFolder, const QString &media);

} // namespace subtitle_files
