#pragma once

#include "utils/cookie_utils.h"

#include <QMap>
#include <QObject>

#include <tuple>

class QNetworkCookie;

// Every cookie the built-in browser announced in this run, of any site (the web engine's store
// has no getter; see CookieMirror). A sign-in to a site other than the video site saves that
// site's share of them (site_cookies.h); values stay in memory and never reach a log.
class SiteCookieJar final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(const QNetworkCookie &cookie);
    void remove(const QNetworkCookie &cookie);
    QList<BrowserCookie> cookies() const;
    // The cookies whose domain lies in `site` (a registrable domain).
    QList<BrowserCookie> cookiesOf(const QString &site) const;

private:
    using Key = std::tuple<QString, QString, QString>; // domain, path, name
    static Key keyOf(const BrowserCookie &cookie);
    QMap<Key, BrowserCookie> m_cookies;
};
