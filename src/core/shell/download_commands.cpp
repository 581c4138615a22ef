#include "shell/download_commands.h"

#include "config/site_config.h"
#include "domain/services/download_limits.h"
#include "domain/services/files_services.h"
#include "domain/services/proxy_setting.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/container_fit.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/convert_time.h"
#include "utils/cookie_utils.h"
#include "utils/log_categories.h"
#include "utils/site_cookies.h"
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

// The proxy every run goes through (nothing for the system's).
QString proxyArguments() {
    return command_line::joinArguments(proxy_setting::ytDlpArguments());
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
        qCDebug(lcEngine).noquote() << "YouTube cookie file found: " + path;
        return path;
    }
    qCDebug(lcEngine) << "No YouTube cookie file found";
    return std::nullopt;
}

QString DownloadCommands::siteRunCookieFile() const {
    return WorkDirectory(m_fileId).filePath(QStringLiteral("cookies.site.txt"));
}

// The video site's links get its cookie file, as they always did; a link of another site gets
// that site's own file when the user signed in there (matched by registrable domain).
QString DownloadCommands::cookieArguments() const {
    if (site_cookies::isVideoSiteLink(m_url)) {
        if (!_getYouTubeCookieFile())
            return {};
        return bare(QStringLiteral("--cookies")) + quoted(runCookieFile());
    }
    if (!site_cookies::fileForLink(m_url))
        return {};
    return bare(QStringLiteral("--cookies")) + quoted(siteRunCookieFile());
}

// Every run ignores the user's own yt-dlp configuration, which could change names and formats,
// and never updates the tool: three runs may be using it at that moment.
QString DownloadCommands::buildCommandInfo() const {
    const QString sep = platform::pathSeparator();
    return bare(QStringLiteral("--ignore-config")) + bare(QStringLiteral("--skip-download")) +
           bare(QStringLiteral("--write-info-json")) + cookieArguments() + proxyArguments() +
           quoted(encodedUrl()) + bare(QStringLiteral("-o")) +
           quoted(QString::number(m_fileId) + sep + QStringLiteral("meta.%(ext)s")) +
           bare(QStringLiteral("--no-playlist")) + jsRuntimeArguments();
}

QString DownloadCommands::buildCommandDowload(const CutRange &range) const {
    return bare(QStringLiteral("--ignore-config")) + bare(QStringLiteral("--load-info-json")) +
           quoted(informationFile()) + downloadArguments(range);
}

// The information file is named by its own output template ("infojson:"); the tool adds
// ".info.json", so it lands where the information command puts it.
QString DownloadCommands::buildCommandInfoAndDownload(const CutRange &range) const {
    return bare(QStringLiteral("--ignore-config")) + bare(QStringLiteral("--write-info-json")) +
           bare(QStringLiteral("-o")) +
           quoted(QStringLiteral("infojson:") +
                  WorkDirectory(m_fileId).filePath(QStringLiteral("meta"))) +
           downloadArguments(range);
}

QString DownloadCommands::downloadArguments(const CutRange &range) const {
    QString text = cookieArguments() + proxyArguments();
    if (m_config.dlVideo) {
        // Formats that fit the container are preferred and merged straight into it; what
        // does not fit is made to fit by the cut step, which re-encodes only what it must.
        const QString container = resultExtension();
        // The codec preference is the first key of the order, within what the container takes.
        const MediaExtras::Codec codec = m_config.extras.codec;
        text += bare(QStringLiteral("-f")) +
                quoted(container_fit::formatSelector(container,
                                                     codec == MediaExtras::Codec::compatible)) +
                bare(QStringLiteral("-S")) +
                quoted(MediaExtras::codecSortKeys(codec) + QStringLiteral("+res:") +
                       enumValue(m_config.vSize) + QStringLiteral(",ext,proto")) +
                bare(QStringLiteral("--merge-output-format")) +
                quoted(container_fit::mergeContainers(container));
    } else {
        text += bare(QStringLiteral("-x")) + bare(QStringLiteral("--audio-format")) +
                quoted(resultExtension()) + bare(QStringLiteral("--audio-quality")) +
                quoted(enumValue(m_config.aBitrate));
    }
    text +=
        command_line::joinArguments(m_config.extras.arguments(resultExtension(), m_config.dlVideo));
    // Through a proxy that ffmpeg cannot speak to, the whole media comes through the tool's own
    // downloader and is cut afterwards, rather than the range going around the proxy.
    if (!range.isWholeMedia() && proxy_setting::ffmpegFollowsIt())
        text += sectionArguments(range);
    // Streams cut into fragments (HLS, DASH) are fetched several fragments at a time: sites
    // cap what one connection gets. Whole files ignore it.
    text += bare(QStringLiteral("--concurrent-fragments")) +
            bare(QString::number(download_limits::concurrentFragments()));
    // The finished file is dated when it was downloaded, not when the site last changed it.
    return text + bare(QStringLiteral("--no-mtime")) + bare(QStringLiteral("-o")) +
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

namespace {
QString args(std::initializer_list<const char *> list) {
    QString text;
    for (const char *a : list)
        text += bare(QLatin1String(a));
    return text;
}

// The encoders for a video container, near the source's quality: VP9 and Opus for webm,
// H.264 with AAC (MP3 in avi, as players of avi expect) for the others.
QString videoEncoder(const QString &container) {
    if (container == QLatin1String("webm"))
        return args({"-c:v", "libvpx-vp9", "-crf", "31", "-b:v", "0", "-deadline", "realtime",
                     "-cpu-used", "8", "-row-mt", "1"});
    return args({"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-pix_fmt", "yuv420p"});
}
QString audioEncoder(const QString &container) {
    if (container == QLatin1String("webm"))
        return args({"-c:a", "libopus", "-b:a", "160k"});
    if (container == QLatin1String("avi"))
        return args({"-c:a", "libmp3lame", "-b:a", "192k"});
    return args({"-c:a", "aac", "-b:a", "192k"});
}
} // namespace

// A cut range is re-encoded, since a copy could only start on a key frame, seconds away from
// the asked start.
QString DownloadCommands::encodeArguments() const {
    const QString ext = resultExtension();
    if (!m_config.dlVideo) {
        const QString bitrate = enumValue(m_config.aBitrate);
        if (ext == QLatin1String("wav"))
            return args({"-vn", "-c:a", "pcm_s16le"});
        const char *codec = ext == QLatin1String("m4a") ? "aac" : "libmp3lame";
        return args({"-vn", "-c:a", codec, "-b:a"}) + bare(bitrate);
    }
    return videoEncoder(ext) + audioEncoder(ext);
}

// The whole media in another container: the streams that fit are copied, the others
// re-encoded, each said in the log.
QString DownloadCommands::rewrapArguments(const container_fit::Streams &streams) const {
    const QString ext = resultExtension();
    if (!m_config.dlVideo) // the tool already made the asked audio format
        return args({"-vn", "-c:a", "copy"});
    using container_fit::Kind;
    QString text;
    const auto choose = [&](Kind kind, const QString &codec, const QString &encoder) {
        const QString what =
            kind == Kind::video ? QStringLiteral("video") : QStringLiteral("audio");
        const QString copy = kind == Kind::video ? args({"-c:v", "copy"}) : args({"-c:a", "copy"});
        // A stream that is not there needs nothing; unknown codecs fit only a container
        // that takes any.
        const bool fits = streams.known ? codec.isEmpty() || container_fit::fits(ext, kind, codec)
                                        : container_fit::fits(ext, kind, QString());
        if (fits)
            return copy;
        qCInfo(lcEngine).noquote()
            << QStringLiteral("Re-encoding the %1 stream (%2) for %3: %4")
                   .arg(what, codec.isEmpty() ? QStringLiteral("unknown") : codec, ext,
                        streams.known ? QStringLiteral("the container does not take it")
                                      : QStringLiteral("its codec is not known"));
        return encoder;
    };
    text += choose(Kind::video, streams.video, videoEncoder(ext));
    text += choose(Kind::audio, streams.audio, audioEncoder(ext));
    // Subtitles and cover art that the download tool embedded go along where they fit.
    return text + command_line::joinArguments(container_fit::extraStreamArguments(ext, streams));
}

QString DownloadCommands::buildCommandFormatAndCut(const CutRange &range, const QString &input,
                                                   const container_fit::Streams &streams) const {
    qCDebug(lcEngine) << "Config values:";
    qCDebug(lcEngine).noquote() << "startTime: " + m_config.startTime;
    qCDebug(lcEngine).noquote() << "endTime: " + m_config.endTime;
    qCDebug(lcEngine).noquote() << QStringLiteral("useStartTime: ") +
                                       (m_config.useStartTime ? "true" : "false");
    qCDebug(lcEngine).noquote() << QStringLiteral("useEndTime: ") +
                                       (m_config.useEndTime ? "true" : "false");

    const QString ext = resultExtension();
    const WorkDirectory work(m_fileId);
    QString text;
    if (range.start > 0) // seeking the input before decoding starts exactly there
        text += bare(QStringLiteral("-ss")) + bare(secondsToHMS(range.start));
    const QString source = input.isEmpty() ? work.filePath(QStringLiteral("input.") + ext) : input;
    text += bare(QStringLiteral("-i")) + quoted(source);
    if (range.length > 0)
        text += bare(QStringLiteral("-t")) + bare(QString::number(double(range.length) - 0.001, 'g',
                                                                  QLocale::FloatingPointShortest));
    if (!range.isWholeMedia())
        text += encodeArguments();
    else if (QFileInfo(source).suffix() == ext) // already in the asked container
        text += bare(QStringLiteral("-c")) + bare(QStringLiteral("copy"));
    else
        text += rewrapArguments(streams);
    text += bare(QStringLiteral("-avoid_negative_ts")) + bare(QStringLiteral("1")) +
            quoted(work.filePath(QStringLiteral("output.") + ext));
    qCDebug(lcEngine).noquote() << "FFMPEG COMMAND: " + text;
    return text;
}

// Only the kept range is asked of the site: the tool hands it to ffmpeg, which reads the
// media from the range on. A picture is re-encoded there, so that it starts and ends where
// asked whatever the key frames; sound starts at any of its frames and is copied.
QString DownloadCommands::sectionArguments(const CutRange &range) const {
    const QString end =
        range.length > 0 ? QString::number(range.start + range.length) : QStringLiteral("inf");
    QString text = bare(QStringLiteral("--download-sections")) +
                   quoted(QStringLiteral("*%1-%2").arg(range.start).arg(end));
    if (m_config.dlVideo) {
        const QString ext = resultExtension();
        text +=
            bare(QStringLiteral("--force-keyframes-at-cuts")) +
            bare(QStringLiteral("--downloader-args")) +
            quoted(QStringLiteral("ffmpeg_o:") + (videoEncoder(ext) + audioEncoder(ext)).trimmed());
    }
    return text;
}

bool DownloadCommands::fetchesOnlyTheRange(const QString &downloadCommand) {
    return command_line::splitCommandLine(downloadCommand)
        .contains(QLatin1String("--download-sections"));
}

bool DownloadCommands::isWholeMediaCopy(const QString &cutCommand) {
    const QStringList arguments = command_line::splitCommandLine(cutCommand);
    const qsizetype codec = arguments.indexOf(QLatin1String("-c"));
    return !arguments.contains(QLatin1String("-ss")) && !arguments.contains(QLatin1String("-t")) &&
           codec >= 0 && arguments.value(codec + 1) == QLatin1String("copy");
}

bool DownloadCommands::needsStreamProbe(const QString &input) const {
    const QString ext = resultExtension();
    return m_config.dlVideo && ext != QLatin1String("mkv") && !input.isEmpty() &&
           QFileInfo(input).suffix() != ext;
}
