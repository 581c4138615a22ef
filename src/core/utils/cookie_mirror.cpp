/*
 * Keeps a map from lower-cased domain, path and name to the latest cookie, filled first from the
 * cookie file and then by the store's announcements; each entry records whether an announcement
 * supplied it. cookies filters the map through selectSiteCookies. snapshot and signInSince let a
 * sign-in window compare announced values with those it saw when it opened.
 */
#include "utils/cookie_mirror.h"
#include "utils/log_categories.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkCookie>

BrowserCookie CookieMirror::fromNetworkCookie(const QNetworkCookie &cookie) {
    // A missing path becomes "/" and a session cookie gets no expiry. The writer stores none as 0,
    // and the parser reads 0 back as none.
    return {.name = QString::fromUtf8(cookie.name()),
            .value = QString::fromUtf8(cookie.value()),
            .domain = cookie.domain(),
            .path = cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path(),
            .secure = cookie.isSecure(),
            .expiry = cookie.isSessionCookie()
                          ? std::nullopt
                          : std::optional<qint64>(cookie.expirationDate().toSecsSinceEpoch())};
}

CookieMirror::Key CookieMirror::keyOf(const BrowserCookie &cookie) {
    // Only the domain is lower-cased, so "A.com" and "a.com" share one entry while path and name
    // keep their case. An empty path keys as "/".
    return {cookie.domain.toLower(), cookie.path.isEmpty() ? QStringLiteral("/") : cookie.path,
            cookie.name};
}

void CookieMirror::seedFromCookieFile() {
    const std::optional<QString> content = CookieUtils::getCookieContent();
    if (!content)
        return;
    int damaged = 0;
    // Expired and off-site cookies in the file are dropped before seeding, and damaged lines are
    // only counted.
    const QList<BrowserCookie> stored = CookieUtils::selectSiteCookies(
        CookieUtils::parseCookieText(*content, &damaged), QDateTime::currentSecsSinceEpoch());
    if (damaged > 0)
        qCDebug(lcEngine).noquote()
            << QStringLiteral("The cookie file has %1 damaged lines; they are "
                              "left out")
                   .arg(damaged);
    for (const BrowserCookie &cookie : stored) {
        // What the browser announced already is newer than the file.
        if (!m_entries.contains(keyOf(cookie)))
            m_entries.insert(keyOf(cookie), {cookie, false});
    }
    emit changed();
}

void CookieMirror::add(const QNetworkCookie &networkCookie) {
    const BrowserCookie cookie = fromNetworkCookie(networkCookie);
    if (!CookieUtils::isSiteCookieDomain(cookie.domain))
        return;
    // insert replaces any entry under the same key and marks it announced.
    m_entries.insert(keyOf(cookie), {cookie, true});
    emit changed();
}

void CookieMirror::remove(const QNetworkCookie &networkCookie) {
    // The key is built as in add, so only a cookie with the same lower-cased domain, path and name
    // is removed, and changed fires only then.
    if (m_entries.remove(keyOf(fromNetworkCookie(networkCookie))) > 0)
        emit changed();
}

QList<BrowserCookie> CookieMirror::cookies(qint64 now) const {
    QList<BrowserCookie> all;
    for (const Entry &entry : m_entries)
        all.append(entry.cookie);
    // The order follows the map's keys, because selectSiteCookies keeps its input order.
    return CookieUtils::selectSiteCookies(all, now);
}

bool CookieMirror::showsSignIn(qint64 now) const {
    return CookieUtils::showsSignIn(cookies(now));
}

CookieMirror::Snapshot CookieMirror::snapshot() const {
    Snapshot values;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        values.insert(it.key(), it->cookie.value);
    return values;
}

bool CookieMirror::signInSince(const Snapshot &before, qint64 now) const {
    QList<BrowserCookie> changed;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const auto old = before.constFind(it.key());
        // A cookie counts when it was announced and is either missing from the snapshot or holds a
        // new value. A cookie removed since then is no longer in the map, so it never counts.
        if (it->announced && (old == before.cend() || *old != it->cookie.value))
            changed.append(it->cookie);
    }
    return CookieUtils::showsSignIn(CookieUtils::selectSiteCookies(changed, now));
}
