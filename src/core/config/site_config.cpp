#include "config/site_config.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

SiteConfig load() {
    SiteConfig config;
    const QString file = qEnvironmentVariable("TARNWICK_CONFIG");
    if (file.isEmpty())
        return config;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcEngine).noquote() << "Cannot read the configuration file" << file;
        return config;
    }
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const std::pair<const char *, QString *> keys[] = {
        {"videoSiteDomain", &config.videoSiteDomain},
        {"videoSiteName", &config.videoSiteName},
        {"shortLinkDomain", &config.shortLinkDomain},
        {"socialSiteHost", &config.socialSiteHost},
        {"videoSiteHome", &config.videoSiteHome},
        {"accountProviderDomain", &config.accountProviderDomain},
        {"thumbnailHost", &config.thumbnailHost},
        {"searchEngine", &config.searchEngine},
        {"cookieSpecUrl", &config.cookieSpecUrl},
        {"updateService", &config.updateService},
        {"makerWebsite", &config.makerWebsite},
        {"ytDlpLatestRelease", &config.ytDlpLatestRelease},
        {"denoLatestRelease", &config.denoLatestRelease},
    };
    for (const auto &[key, field] : keys) {
        if (o.value(QLatin1String(key)).isString())
            *field = o.value(QLatin1String(key)).toString();
    }
    const QJsonObject sites = o.value(QStringLiteral("shortcutSites")).toObject();
    for (SiteShortcut &site : config.shortcutSites) {
        const QJsonObject changed = sites.value(site.name).toObject();
        if (changed.value(QStringLiteral("url")).isString())
            site.url = changed.value(QStringLiteral("url")).toString();
        if (changed.value(QStringLiteral("domain")).isString())
            site.domain = changed.value(QStringLiteral("domain")).toString();
    }
    return config;
}

SiteConfig &current() {
    static SiteConfig config = load();
    return config;
}

} // namespace

const SiteConfig &SiteConfig::instance() {
    return current();
}

void SiteConfig::reload() {
    current() = load();
}

QList<SiteShortcut> SiteConfig::defaultShortcutSites() {
    auto site = [](const char *name, const char *domain, const char *url, unsigned color,
                   const char *icon) {
        return SiteShortcut{QLatin1String(name), QLatin1String(domain), QLatin1String(url), color,
                            QLatin1String(icon)};
    };
    return {
        site("YouTube", "youtube.com", "https://www.youtube.com", 0xFFFF0000, "logo_youtube.png"),
        site("TikTok", "tiktok.com", "https://www.tiktok.com/explore", 0xFF000000,
             "logo_tiktok.png"),
        site("Instagram", "instagram.com", "https://www.instagram.com", 0xFFE1306C,
             "logo_instagram.png"),
        site("Twitter", "x.com", "https://x.com", 0xFF1DA1F2, "logo_twitter.png"),
        site("Facebook", "facebook.com", "https://www.facebook.com/watch", 0xFF1877F2,
             "logo_facebook.png"),
        site("Vimeo", "vimeo.com", "https://vimeo.com", 0xFF1AB7EA, "logo_vimeo.png"),
        site("Dailymotion", "dailymotion.com", "https://www.dailymotion.com", 0xFF0066DC,
             "logo_dailymotion.png"),
        site("SoundCloud", "soundcloud.com", "https://soundcloud.com", 0xFFFF5500,
             "logo_soundcloud.png"),
        site("Bilibili", "https://www.bilibili.com", "https://www.bilibili.com", 0xFF06B6F2,
             "logo_bilibili.png"),
        site("Reddit", "reddit.com", "https://www.reddit.com", 0xFFFF4500, "logo_reddit.png"),
        site("Pinterest", "pinterest.com", "https://www.pinterest.com", 0xFFE60023,
             "logo_pinterest.png"),
        site("LinkedIn", "linkedin.com", "https://www.linkedin.com", 0xFF0A66C2,
             "logo_linkedin.png"),
    };
}
