/*
 * Keeps one BrowserCookie per lower-cased domain, path and name, converted from the engine's
 * network cookies through CookieMirror. A cookie announced again replaces the earlier entry, and a
 * removal drops it. cookiesOf filters the entries by registrable domain.
 */
#include "utils/site_cookie_jar.h"

#include "utils/cookie_mirror.h"
#include "utils/registrable_domain.h"

#include <QNetworkCookie>

SiteCookieJar::Key SiteCookieJar::keyOf(const BrowserCookie &cookie) {
    // An empty path is keyed as "/", so a cookie announced with no path and the same cookie on "/"
    // share one entry.
    return {cookie.domain.toLower(), cookie.path.isEmpty() ? QStringLiteral("/") : cookie.path,
            cookie.name};
}

void SiteCookieJar::add(const QNetworkCookie &networkCookie) {
    const BrowserCookie cookie = CookieMirror::fromNetworkCookie(networkCookie);
    m_cookies.insert(keyOf(cookie), cookie);
}

void SiteCookieJar::remove(const QNetworkCookie &networkCookie) {
    m_cookies.remove(keyOf(CookieMirror::fromNetworkCookie(networkCookie)));
}

QList<BrowserCookie> SiteCookieJar::cookies() const {
    return m_cookies.values();
}

QList<BrowserCookie> SiteCookieJar::cookiesOf(const QString &site) const {
    QList<BrowserCookie> kept;
    for (const BrowserCookie &cookie : m_cookies) {
        QString domain = cookie.domain;
        if (domain.startsWith(QLatin1Char('.')))
            domain.remove(0, 1);
        if (!site.isEmpty() && registrable_domain::of(domain) == site)
            kept.append(cookie);
    }
    return kept;
}
