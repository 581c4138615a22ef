#include "config/site_config.h"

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
        qWarning().noquote() << "Cannot read the configuration file" << file;
        return config;
    }
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const std::pair<const char *, QString *> keys[] = {
        {"videoSiteDomain", &config.videoSiteDomain}, {"videoSiteName", &config.videoSiteName},
        {"shortLinkDomain", &config.shortLinkDomain}, {"socialSiteHost", &config.socialSiteHost},
        {"accountProvider", &config.accountProvider}, {"thumbnailHost", &config.thumbnailHost},
        {"searchEngine", &config.searchEngine},       {"cookieSpecUrl", &config.cookieSpecUrl},
        {"updateService", &config.updateService},     {"makerWebsite", &config.makerWebsite},
    };
    for (const auto &[key, field] : keys) {
        if (o.value(QLatin1String(key)).isString())
            *field = o.value(QLatin1String(key)).toString();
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
