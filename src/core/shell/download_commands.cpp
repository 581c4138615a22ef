#include "shell/download_commands.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/tool_lookup.h"
#include "utils/convert_time.h"
#include "utils/cookie_utils.h"
#include "utils/validate_link.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

using command_line::argument;

namespace {

// The JavaScript runtime that yt-dlp needs for some sites, when the yt-dlp in use takes it.
QString jsRuntimeArguments() {
    return command_line::joinArguments(ToolLookup::instance().ytDlpRuntimeArguments());
}

} // namespace

DownloadCommands::DownloadCommands(qint64 fileId, SettingDownloadMapper config, QString url,
                                   QString baseDir)
    : m_fileId(fileId), m_config(std::move(config)), m_url(std::move(url)),
      m_baseDir(std::move(baseDir)) {}

QString DownloadCommands::workDirectory() const {
    return m_baseDir + platform::pathSeparator() + QString::number(m_fileId);
}

QString DownloadCommands::informationFile() const {
    return workDirectory() + platform::pathSeparator() + QStringLiteral("meta.info.json");
}

QString DownloadCommands::runCookieFile() const {
    return workDirectory() + platform::pathSeparator() + QStringLiteral("cookies.youtube.txt");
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
    return argument(QStringLiteral("--cookies"), false) + argument(runCookieFile(), true);
}

QString DownloadCommands::buildCommandInfo() const {
    const QString sep = platform::pathSeparator();
    return argument(QStringLiteral("--skip-download"), false) +
           argument(QStringLiteral("--write-info-json"), false) + cookieArguments() +
           argument(QStringLiteral("-U"), true) + argument(encodedUrl(), true) +
           argument(QStringLiteral("-o"), false) +
           argument(QString::number(m_fileId) + sep + QStringLiteral("meta.%(ext)s"), true) +
           argument(QStringLiteral("--no-playlist"), false) + jsRuntimeArguments();
}

QString DownloadCommands::buildCommandDowload() const {
    QString text = argument(QStringLiteral("--load-info-json"), false) +
                   argument(informationFile(), true) + cookieArguments();
    if (m_config.dlVideo) {
        text += argument(QStringLiteral("-f"), false) +
                argument(QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b"), true) +
                argument(QStringLiteral("-S"), false) +
                argument(QStringLiteral("+res:") + enumValue(m_config.vSize) +
                             QStringLiteral(",ext,proto"),
                         true) +
                argument(QStringLiteral("--recode-video"), false) +
                argument(resultExtension(), true);
    } else {
        text += argument(QStringLiteral("-x"), false) +
                argument(QStringLiteral("--audio-format"), false) +
                argument(resultExtension(), true) +
                argument(QStringLiteral("--audio-quality"), false) +
                argument(enumValue(m_config.aBitrate), true);
    }
    return text + argument(QStringLiteral("-o"), false) +
           argument(workDirectory() + platform::pathSeparator() + QStringLiteral("input.%(ext)s"),
                    true) +
           argument(QStringLiteral("--ffmpeg-location"), false) +
           argument(FileService::instance().ffmpegPathWinexe(), true) +
           argument(encodedUrl(), true) + argument(QStringLiteral("--no-playlist"), false) +
           jsRuntimeArguments();
}

QString DownloadCommands::buildCommandFormatAndCut() const {
    qDebug() << "Config values:";
    qDebug().noquote() << "startTime: " + m_config.startTime;
    qDebug().noquote() << "endTime: " + m_config.endTime;
    qDebug().noquote() << QStringLiteral("useStartTime: ") +
                              (m_config.useStartTime ? "true" : "false");
    qDebug().noquote() << QStringLiteral("useEndTime: ") + (m_config.useEndTime ? "true" : "false");

    const QString ext = resultExtension();
    const QString sep = platform::pathSeparator();
    QString text;
    if (!m_config.useStartTime)
        text += argument(QStringLiteral("-ss"), false) + argument(m_config.startTime, false);
    text += argument(QStringLiteral("-i"), false) +
            argument(workDirectory() + sep + QStringLiteral("input.") + ext, true);
    if (!m_config.useEndTime) {
        const qint64 start =
            timeToSeconds(m_config.useStartTime ? QStringLiteral("00:00:00") : m_config.startTime)
                .valueOr(0);
        const qint64 span = timeToSeconds(m_config.endTime).valueOr(0) - start;
        if (span > 0)
            text +=
                argument(QStringLiteral("-t"), false) +
                argument(QString::number(double(span) - 0.001, 'g', QLocale::FloatingPointShortest),
                         false);
    }
    text += argument(QStringLiteral("-c"), false) + argument(QStringLiteral("copy"), false) +
            argument(QStringLiteral("-avoid_negative_ts"), false) +
            argument(QStringLiteral("1"), false) +
            argument(workDirectory() + sep + QStringLiteral("output.") + ext, true);
    qDebug().noquote() << "FFMPEG COMMAND: " + text;
    return text;
}
