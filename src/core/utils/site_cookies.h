#pragma once

#include "utils/cookie_utils.h"
#include "utils/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The sign-ins to sites other than the video site (which keeps its own cookie file, see
// CookieUtils): one Netscape cookie file per registrable domain in pathResource/cookies/sites/
// ("example.org.txt"), written from the built-in browser when the user signs in there, and
// handed to yt-dlp for links whose host lies in that registrable domain. The files hold
// secrets: mode 0600 in folders of mode 0700; values never reach a log.
namespace site_cookies {

QString directory();
// The file of a site (a registrable domain), whether it exists or not; "" for a text that is
// no registrable domain, so that no text can name a file elsewhere.
QString filePath(const QString &site);

// Whether the link's host is one of the video site's, whose sign-in keeps its own cookie file:
// by host, whatever else the link's text holds ("https://other.example/?next=youtube.com").
bool isVideoSiteLink(const QString &url);
// The site whose cookies a link gets: its host's registrable domain, "" when it has none.
QString siteOfLink(const QString &url);
// The site's cookie file when the link's site has one.
std::optional<QString> fileForLink(const QString &url);

// The cookies among `cookies` whose domain lies in `site` and that have not expired at `now`.
QList<BrowserCookie> selectSite(const QList<BrowserCookie> &cookies, const QString &site,
                                qint64 now);
// The cookies of `kept` that `newer` does not replace (same domain, path and name), then
// `newer`: a sign-in that the browser saw only in part keeps what it did not see.
QList<BrowserCookie> merged(const QList<BrowserCookie> &kept, const QList<BrowserCookie> &newer);
// Replaces the site's file with its cookies among `cookies`; fails when there are none.
Status save(const QString &site, const QList<BrowserCookie> &cookies, qint64 now);
// The cookies in the site's file (none when there is no file).
QList<BrowserCookie> load(const QString &site);
// Copies the site's file to `target` (mode 0600) for one run; the header alone when the site
// has no file.
bool copyTo(const QString &site, const QString &target);
// Removes the site's file; true when there is none afterwards.
bool signOut(const QString &site);
// The sites that have a file, sorted.
QStringList signedInSites();

} // namespace site_cookies
