#include "shell/download_commands.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/convert_time.h"
#include "utils/cookie_utils.h"
#include "utils/validate_link.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

using command_line::argument;

namespace {
QString bare(const QString &text) {
    return argument(text, false);
}
QString quoted(const QString &text) {
    return argument(text, true);
}

// The JavaScript runtime that yt-dlp needs for some sites, when the yt-dlp in use takes it.
QString jsRuntimeArguments() {
    return command_line::joinArguments(ToolLookup::instance().ytDlpRuntimeArguments());
}

} // namespace

DownloadCommands::DownloadCommands(qint64 fileId, SettingDownloadMapper config, QString url)
    : m_fileId(fileId), m_config(std::move(config)), m_url(std::move(url)) {}

QString DownloadCommands::workDirectory() const {
    return WorkDirectory(m_fileId).path();
}

QString DownloadCommands::informationFile() const {
    return WorkDirectory(m_fileId).filePath(QStringLiteral("meta.info.json"));
}

QString DownloadCommands::runCookieFile() const {
    return WorkDirectory(m_fileId).filePath(QStringLiteral("cookies.youtube.txt"));
}

QString DownloadCommands::encodedUrl() const {
    return QString::fromUtf8(QUrl(m_url.trimmed(), QUrl::TolerantMode).toEncoded());
}

QString DownloadCommands::resultExtension() const {
    if (m_config.dlVideo)
        return enumValue(m_config.vFormat.value_or(VideoFormat::mp4));
    return enumValue(m_config.aFormat.value_or(AudioFormat::mp3));
}

std::optional<QString> DownloadCommands::_getYouTubeCookieFile() {
    const QString path = CookieUtils::cookieFilePath();
    if (QFileInfo(path).isFile()) {
        qDebug().noquote() << "YouTube cookie file found: " + path;
        return path;
    }
    qDebug() << "No YouTube cookie file found";
    return std::nullopt;
}

QString DownloadCommands::cookieArguments() const {
    if (!_getYouTubeCookieFile() || !isVideoSiteLink(m_url))
        return {};
    return bare(QStringLiteral("--cookies")) + quoted(runCookieFile());
}

// Every run ignores the user's own yt-dlp configuration, which could change names and formats,
// and never updates the tool: three runs may be using it at that moment.
QString DownloadCommands::buildCommandInfo() const {
    const QString sep = platform::pathSeparator();
    return bare(QStringLiteral("--ignore-config")) + bare(QStringLiteral("--skip-download")) +
           bare(QStringLiteral("--write-info-json")) + cookieArguments() + quoted(encodedUrl()) +
           bare(QStringLiteral("-o")) +
           quoted(QString::number(m_fileId) + sep + QStringLiteral("meta.%(ext)s")) +
           bare(QStringLiteral("--no-playlist")) + jsRuntimeArguments();
}

QString DownloadCommands::buildCommandDowload() const {
    QString text = bare(QStringLiteral("--ignore-config")) +
                   bare(QStringLiteral("--load-info-json")) + quoted(informationFile()) +
                   cookieArguments();
    if (m_config.dlVideo) {
        text += bare(QStringLiteral("-f")) + quoted(QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b")) +
                bare(QStringLiteral("-S")) +
                quoted(QStringLiteral("+res:") + enumValue(m_config.vSize) +
                       QStringLiteral(",ext,proto")) +
                bare(QStringLiteral("--recode-video")) + quoted(resultExtension());
    } else {
        text += bare(QStringLiteral("-x")) + bare(QStringLiteral("--audio-format")) +
                quoted(resultExtension()) + bare(QStringLiteral("--audio-quality")) +
                quoted(enumValue(m_config.aBitrate));
    }
    return text + bare(QStringLiteral("-o")) +
           quoted(WorkDirectory(m_fileId).filePath(QStringLiteral("input.%(ext)s"))) +
           bare(QStringLiteral("--ffmpeg-location")) +
           quoted(FileService::instance().ffmpegPathWinexe()) + quoted(encodedUrl()) +
           bare(QStringLiteral("--no-playlist")) + jsRuntimeArguments();
}

std::optional<CutRange> DownloadCommands::wantedRange(qint64 duration) const {
    const qint64 start = m_config.useStartTime ? 0 : timeToSeconds(m_config.startTime).valueOr(0);
    qint64 end = m_config.useEndTime ? 0 : timeToSeconds(m_config.endTime).valueOr(0);
    if (duration > 0 && end >= duration)
        end = 0; // at or past the end is the end
    if (end > 0 && start >= end)
        return std::nullopt;
    if (end == 0 && duration > 0 && start >= duration)
        return std::nullopt;
    return CutRange{start, end > 0 ? end - start : 0};
}

// The range is re-encoded near the source's quality, with the codecs its container is made
// for; a copy could only start on a key frame, seconds away from the asked start.
QString DownloadCommands::encodeArguments() const {
    const QString ext = resultExtension();
    auto args = [](std::initializer_list<const char *> list) {
        QString text;
        for (const char *a : list)
            text += bare(QLatin1String(a));
        return text;
    };
    if (!m_config.dlVideo) {
        const QString bitrate = enumValue(m_config.aBitrate);
        if (ext == QLatin1String("wav"))
            return args({"-vn", "-c:a", "pcm_s16le"});
        const char *codec = ext == QLatin1String("m4a") ? "aac" : "libmp3lame";
        return args({"-vn", "-c:a", codec, "-b:a"}) + bare(bitrate);
    }
    if (ext == QLatin1String("webm"))
        return args({"-c:v", "libvpx-vp9", "-crf", "31", "-b:v", "0", "-deadline", "realtime",
                     "-cpu-used", "8", "-row-mt", "1", "-c:a", "libopus", "-b:a", "160k"});
    const char *audioCodec = ext == QLatin1String("avi") ? "libmp3lame" : "aac";
    return args({"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-pix_fmt", "yuv420p",
                 "-c:a", audioCodec, "-b:a", "192k"});
}

QString DownloadCommands::buildCommandFormatAndCut(const CutRange &range) const {
    qDebug() << "Config values:";
    qDebug().noquote() << "startTime: " + m_config.startTime;
    qDebug().noquote() << "endTime: " + m_config.endTime;
    qDebug().noquote() << QStringLiteral("useStartTime: ") +
                              (m_config.useStartTime ? "true" : "false");
    qDebug().noquote() << QStringLiteral("useEndTime: ") + (m_config.useEndTime ? "true" : "false");

    const QString ext = resultExtension();
    const WorkDirectory work(m_fileId);
    QString text;
    if (range.start > 0) // seeking the input before decoding starts exactly there
        text += bare(QStringLiteral("-ss")) + bare(secondsToHMS(range.start));
    text += bare(QStringLiteral("-i")) + quoted(work.filePath(QStringLiteral("input.") + ext));
    if (range.length > 0)
        text += bare(QStringLiteral("-t")) + bare(QString::number(double(range.length) - 0.001, 'g',
                                                                  QLocale::FloatingPointShortest));
    text += range.isWholeMedia() ? bare(QStringLiteral("-c")) + bare(QStringLiteral("copy"))
                                 : encodeArguments();
    text += bare(QStringLiteral("-avoid_negative_ts")) + bare(QStringLiteral("1")) +
            quoted(work.filePath(QStringLiteral("output.") + ext));
    qDebug().noquote() << "FFMPEG COMMAND: " + text;
    return text;
}

bool DownloadCommands::isWholeMediaCopy(const QString &cutCommand) {
    const QStringList arguments = command_line::splitCommandLine(cutCommand);
    return !arguments.contains(QLatin1String("-ss")) && !arguments.contains(QLatin1String("-t"));
}
