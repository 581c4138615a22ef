/*
 * Link checks. validateUrl parses the trimmed text tolerantly and needs an http or https scheme
 * and a host. The other three checks only look for substrings of the raw text, built from
 * SiteConfig's domains and hosts.
 */
#include "utils/validate_link.h"

#include "config/site_config.h"

#include <QUrl>

bool validateUrl(const QString &text) {
    if (text.isEmpty())
        return false;
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool isVideoSiteLink(const QString &url) {
    const SiteConfig &config = SiteConfig::instance();
    // The domain may appear anywhere in the text, path and query included.
    // site_cookies::isVideoSiteLink, by contrast, compares the parsed host.
    return url.contains(config.videoSiteDomain) || url.contains(config.shortLinkDomain);
}

bool isYouTubeVideoLink(const QString &url) {
    if (!isVideoSiteLink(url))
        return false;
    return url.contains(QLatin1String("/watch?v=")) || url.contains(QLatin1String("/shorts")) ||
           url.contains(QLatin1String("/playlist"));
}

bool isFacebookVideoLink(const QString &url) {
    return url.contains(QLatin1Char('/') + SiteConfig::instance().socialSiteHost) &&
           (url.contains(QLatin1String("/stories")) || url.contains(QLatin1String("/watch?v=")));
}
