/*
 * Builds the update service's request from the configured base address and the stored tool
 * versions, then fetches it. The answer becomes either an UpdateInfo that has both tool records or
 * an error.
 */
#include "shell/version_check.h"

#include "config/site_config.h"
#include "data/storage_services.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace {

// Empty except on Windows with x86_64 or i386, so other systems send "os=" with no value.
QString osName() {
#ifdef Q_OS_WIN
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == QLatin1String("x86_64"))
        return QStringLiteral("Windows64");
    if (arch == QLatin1String("i386"))
        return QStringLiteral("Windows86");
#endif
    return {};
}

} // namespace

VersionCheck::VersionCheck(StorageService *settings, QObject *parent)
    : QObject(parent), m_settings(settings) {}

bool VersionCheck::isConfigured() {
    return !SiteConfig::instance().updateService.trimmed().isEmpty();
}

QUrl VersionCheck::requestUrl() const {
    QString base = SiteConfig::instance().updateService.trimmed();
    // Without a trailing slash, resolving would replace the last path segment, so a base ending in
    // "/api" would lose it.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl url = QUrl(base).resolved(QUrl(QStringLiteral("version.php")));
    const std::pair<const char *, QString> items[] = {
        {"current_version", QStringLiteral("1.3.0")},
        {"ytdlp_version", m_settings ? m_settings->ytdlpVersion() : QStringLiteral("0.0.0")},
        {"ffmpeg_version", m_settings ? m_settings->ffmpegVersion() : QStringLiteral("0.0.0")},
        {"os", osName()},
    };
    // Every key with its "=", an empty value too; values are encoded, so none adds a key.
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

void VersionCheck::checkVersion(std::function<void(const Result<UpdateInfo> &)> done) {
    using R = Result<UpdateInfo>;
    if (!isConfigured()) {
        // This is queued so `done` is called from the event loop even when nothing is fetched.
        QMetaObject::invokeMethod(
            this, [done] { done(R::failure(QStringLiteral("No update service is configured"))); },
            Qt::QueuedConnection);
        return;
    }
    m_fetch.get(requestUrl(), {.maxBytes = 256 * 1024}, [done](const auto &reply) {
        if (!reply) {
            done(R::failure(reply.error()));
            return;
        }
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(reply->body, &error);
        if (!json.isObject()) {
            done(R::failure(QStringLiteral("The update service's answer is not a JSON object")));
            return;
        }
        Result<UpdateInfo> info = UpdateInfo::fromJson(json.object());
        // Both records are required. The error names ffmpeg when only ytdlp is present, and ytdlp
        // otherwise, including when both are missing.
        if (info && (!info->ytdlp || !info->ffmpeg))
            info = R::failure(
                QStringLiteral("The update service's answer has no \"%1\" record")
                    .arg(info->ytdlp ? QStringLiteral("ffmpeg") : QStringLiteral("ytdlp")));
        done(info);
    });
}
