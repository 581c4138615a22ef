#pragma once

#include "utils/cookie_utils.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <tuple>

class QNetworkCookie;

// The built-in browser's cookies of the video site and its account provider, as far as this
// program has seen them. The web engine's cookie store only announces changes (a cookie it
// loaded from disk is never announced, and there is no getter), so the mirror starts from the
// cookie file exported last and follows every announcement from then on. Cookies of other
// sites are not kept.
class CookieMirror final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts from the cookie file's cookies; expired and damaged lines are left out.
    void seedFromCookieFile();
    // The store's announcements. A changed cookie arrives as removed, then added.
    void add(const QNetworkCookie &cookie);
    void remove(const QNetworkCookie &cookie);

    // The cookies to export: none expired at `now` (seconds since the epoch), ordered by
    // domain, path and name.
    QList<BrowserCookie> cookies(qint64 now) const;
    // Whether the cookies to export show a sign-in.
    bool showsSignIn(qint64 now) const;
    using Key = std::tuple<QString, QString, QString>; // domain, path, name
    // Each cookie's value at one moment (values stay in memory and never reach a log).
    using Snapshot = QMap<Key, QString>;
    Snapshot snapshot() const;
    // Whether the cookies the browser announced since `before` was taken (new ones, or ones
    // with another value) show a sign-in: the sign-in window's test. Cookies that were there
    // when it opened, and those read from the cookie file, never count, so neither an old file
    // nor the account the browser was signed in to already passes it.
    bool signInSince(const Snapshot &before, qint64 now) const;
    int size() const { return int(m_entries.size()); }

    static BrowserCookie fromNetworkCookie(const QNetworkCookie &cookie);

signals:
    void changed();

private:
    static Key keyOf(const BrowserCookie &cookie);
    struct Entry {
        BrowserCookie cookie;
        bool announced = false;
    };
    QMap<Key, Entry> m_entries;
};
