/*
 * Reads the download tool's output lines for the language of each subtitle it wrote or found, and
 * moves the subtitle files a download left in its work folder next to the finished media.
 * `languageOfLine` is given one line at a time and tries two line shapes. `fileBeside` runs over
 * the work folder in name order, renames each subtitle after the media and counts up when that
 * name is taken. A move that fails is logged and leaves that language out of the list it returns.
 */
#include "shell/subtitle_files.h"

#include "shell/result_name.h"
#include "utils/log_error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace subtitle_files {

std::optional<QString> languageOfLine(const QString &line) {
    // "[info] Writing video subtitles to: <work>/input.en.vtt" for a new file, and
    // "[info] Video subtitle en.vtt is already present" for one an earlier run wrote.
    static const QRegularExpression written(QStringLiteral(
        "^\\[info\\] Writing video subtitles to: .*[/\\\\]?input\\.([^./\\\\]+)\\.[A-Za-z0-9]+$"));
    static const QRegularExpression present(
        QStringLiteral("^\\[info\\] Video subtitle ([^ ]+)\\.[A-Za-z0-9]+ is already present$"));
    // The "written" shape is tried before the "present" one, and both keep the language in group
    // 1. For example, ".../input.en.vtt" gives "en" and "Video subtitle en.vtt is already present"
    // gives "en".
    for (const QRegularExpression *pattern : {&written, &present}) {
        const QRegularExpressionMatch m = pattern->match(line.trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    return std::nullopt;
}

QStringList fileBeside(const QString &workFolder, const QString &media) {
    static const QRegularExpression name(QStringLiteral("^input\\.([^.]+)\\.(srt|vtt)$"));
    const QFileInfo target(media);
    QStringList languages;
    // Sorting by name keeps the order of the returned languages and the numbering of clashing
    // names the same on every run.
    for (const QFileInfo &entry : QDir(workFolder).entryInfoList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(entry.fileName());
        if (!m.hasMatch())
            continue;
        // `completeBaseName` drops only the last suffix, so the media "clip.part1.mp4" and the
        // file "input.en.srt" give the stem "clip.part1.en".
        const QString stem =
            target.dir().filePath(target.completeBaseName() + QLatin1Char('.') + m.captured(1));
        QString to = stem + QLatin1Char('.') + m.captured(2);
        // Counting starts at 2. When "clip.en.srt" exists, "clip.en (2).srt" is tried, then
        // "clip.en (3).srt", until a name is free.
        for (int n = 2; QFileInfo::exists(to); ++n)
            to = stem + QStringLiteral(" (%1).").arg(n) + m.captured(2);
        // The file that failed to move stays in the work folder, and its language is not reported.
        if (Status moved = moveFile(entry.filePath(), to); !moved) {
            logToErrorFile(moved.error());
            continue;
        }
        languages.append(m.captured(1));
    }
    return languages;
}

} // namespace subtitle_files
