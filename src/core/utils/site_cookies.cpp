/*
 * Stores one sign-in cookie file per site. filePath maps a registrable domain to a .txt file in
 * the sites folder. save picks the site's unexpired cookies and writes them atomically, readable
 * by the owner only. load, copyTo, signOut and signedInSites read, copy, remove and list those
 * files. Every path goes through filePath, which refuses any text that is not its own registrable
 * domain, so a site name cannot point outside the folder.
 */
#include "utils/site_cookies.h"

#include "config/site_config.h"
#include "platform/platform.h"
#include "utils/log_categories.h"
#include "utils/registrable_domain.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace site_cookies {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QString kSuffix = QStringLiteral(".txt");

bool ensureDirectory() {
    // The shared cookie folder is made first, since the sites folder lives inside it.
    if (!CookieUtils::ensureCookiesDirectoryExists())
        return false;
    const QString dir = directory();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        return false;
    // The mode is set even when the folder already existed, so a wider earlier mode is narrowed to
    // 0700.
    QFile::setPermissions(dir, kOwnerOnlyFolder);
    return true;
}

Status writePrivate(const QString &path, const QByteArray &content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    // The mode is set on the temporary file before any content goes in, so the values never sit in
    // a wider-mode file. commit then renames it over the target; on failure the old file stays
    // whole.
    file.setPermissions(kOwnerOnlyFile);
    file.write(content);
    if (!file.commit())
        return Status::failure(file.errorString());
    return {};
}

} // namespace

QString directory() {
    return CookieUtils::cookieDirectory() + platform::pathSeparator() + QStringLiteral("sites");
}

QString filePath(const QString &site) {
    // Only a name that is its own registrable domain names a file: no separators, no "..".
    if (site.isEmpty() || registrable_domain::of(site) != site)
        return {};
    return directory() + platform::pathSeparator() + site + kSuffix;
}

bool isVideoSiteLink(const QString &url) {
    const QString host = QUrl(url.trimmed()).host();
    const SiteConfig &site = SiteConfig::instance();
    return CookieUtils::hostInDomain(host, site.videoSiteDomain) ||
           CookieUtils::hostInDomain(host, site.shortLinkDomain);
}

QString siteOfLink(const QString &url) {
    return registrable_domain::ofUrl(url);
}

std::optional<QString> fileForLink(const QString &url) {
    const QString path = filePath(siteOfLink(url));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QList<BrowserCookie> selectSite(const QList<BrowserCookie> &cookies, const QString &site,
                                qint64 now) {
    QList<BrowserCookie> kept;
    if (site.isEmpty())
        return kept;
    for (const BrowserCookie &cookie : cookies) {
        QString domain = cookie.domain;
        // A leading dot marks a domain cookie. It is dropped so that ".example.org" and
        // "example.org" reduce to the same registrable domain.
        if (domain.startsWith(QLatin1Char('.')))
            domain.remove(0, 1);
        // A cookie with no expiry is a session cookie and is kept. One expiring exactly at now is
        // dropped: expiry 1000 with now 1000 fails the > test.
        if (registrable_domain::of(domain) == site && (!cookie.expiry || *cookie.expiry > now))
            kept.append(cookie);
    }
    return kept;
}

QList<BrowserCookie> merged(const QList<BrowserCookie> &kept, const QList<BrowserCookie> &newer) {
    const auto same = [](const BrowserCookie &a, const BrowserCookie &b) {
        return a.name == b.name && a.domain.compare(b.domain, Qt::CaseInsensitive) == 0 &&
               a.path == b.path;
    };
    QList<BrowserCookie> result;
    // The result holds the old cookies that survive, in their order, followed by all of newer. For
    // example, kept {A, B} with newer {B'}, where B' has B's name, domain and path, gives {A, B'}.
    // Domains compare case-insensitively; path and name compare exactly.
    for (const BrowserCookie &old : kept) {
        if (std::none_of(newer.cbegin(), newer.cend(),
                         [&](const BrowserCookie &n) { return same(old, n); }))
            result.append(old);
    }
    return result + newer;
}

Status save(const QString &site, const QList<BrowserCookie> &cookies, qint64 now) {
    const QString path = filePath(site);
    if (path.isEmpty())
        return Status::failure(QStringLiteral("Not a site: ") + site);
    const QList<BrowserCookie> kept = selectSite(cookies, site, now);
    if (kept.isEmpty())
        return Status::failure(QStringLiteral("No cookies of ") + site);
    if (!ensureDirectory())
        return Status::failure(QStringLiteral("Cannot create ") + directory());
    if (Status s = writePrivate(path, CookieUtils::cookieFileText(kept).toUtf8()); !s)
        return s;
    qCDebug(lcEngine).noquote()
        << QStringLiteral("Saved %1 cookies of %2").arg(kept.size()).arg(site);
    return {};
}

QList<BrowserCookie> load(const QString &site) {
    QFile file(filePath(site));
    if (filePath(site).isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return CookieUtils::parseCookieText(QString::fromUtf8(file.readAll()));
}

bool copyTo(const QString &site, const QString &target) {
    QFile file(filePath(site));
    // Signed out since the command was made: the header alone, so the stored command still runs.
    const QByteArray content = !filePath(site).isEmpty() && file.open(QIODevice::ReadOnly)
                                   ? file.readAll()
                                   : CookieUtils::cookieFileText({}).toUtf8();
    const Status written = writePrivate(target, content);
    if (!written)
        qCDebug(lcEngine).noquote() << "Error copying the cookie file: " + written.error();
    return written.ok();
}

bool signOut(const QString &site) {
    const QString path = filePath(site);
    if (path.isEmpty())
        return false;
    // A missing file already counts as signed out, so a second call returns true as well.
    return !QFile::exists(path) || QFile::remove(path);
}

QStringList signedInSites() {
    QStringList sites;
    const QStringList names =
        QDir(directory()).entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // Each listed name is turned back into a site and checked again through filePath, so a
        // file not named after a registrable domain is left out. entryList has already sorted the
        // names.
        const QString site = name.chopped(kSuffix.size());
        if (!filePath(site).isEmpty())
            sites.append(site);
    }
    return sites;
}

} // namespace site_cookies
