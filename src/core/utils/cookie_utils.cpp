#include "utils/cookie_utils.h"

#include "config/site_config.h"
#include "platform/platform.h"
#include "utils/log_categories.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString header() {
    return QStringLiteral("# Netscape HTTP Cookie File\n# ") +
           SiteConfig::instance().cookieSpecUrl +
           QStringLiteral("\n# This is a generated file! Do not edit.\n\n");
}

// Tabs and line breaks inside a field would break the file's layout.
QString field(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .remove(QLatin1Char('\r'));
}

// Letters, digits, '-', '_' and dots: all a host name holds. A domain with anything else names
// no host of the site, and yt-dlp may not even read its line as a cookie ("#" and "$" start
// comments there).
bool isHostName(const QString &text) {
    for (const QChar c : text) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('-') || c == QLatin1Char('_') ||
                             c == QLatin1Char('.');
        if (!allowed)
            return false;
    }
    return true;
}

bool writePrivateFile(const QString &path, const QByteArray &content, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.setPermissions(kOwnerOnlyFile);
    file.write(content);
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    QFile::setPermissions(path, kOwnerOnlyFile);
    return true;
}

QString importMarkPath() {
    return CookieUtils::cookieDirectory() + platform::pathSeparator() +
           QStringLiteral("youtube.imported");
}

} // namespace

QString CookieUtils::cookieDirectory() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("cookies");
}

QString CookieUtils::cookieFilePath() {
    return cookieDirectory() + platform::pathSeparator() + QStringLiteral("youtube.txt");
}

QString CookieUtils::cookieFileText(const QList<BrowserCookie> &cookies) {
    QString text = header();
    for (const BrowserCookie &c : cookies) {
        const QString domain =
            field(c.domain.isEmpty() ? SiteConfig::instance().videoSiteDomain : c.domain);
        // The tool rejects the whole file when this flag does not match a leading dot of the
        // domain as written.
        const QString subdomains =
            domain.startsWith(QLatin1Char('.')) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        const QString path = c.path.isEmpty() ? QStringLiteral("/") : c.path;
        text += domain + QLatin1Char('\t') + subdomains + QLatin1Char('\t') + field(path) +
                QLatin1Char('\t') + (c.secure ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) +
                QLatin1Char('\t') + QString::number(c.expiry.value_or(0)) + QLatin1Char('\t') +
                field(c.name) + QLatin1Char('\t') + field(c.value) + QLatin1Char('\n');
    }
    return text;
}

bool CookieUtils::saveCookies(const QList<BrowserCookie> &cookies, const QString &url) {
    if (!isVideoSiteAddress(url)) {
        qCDebug(lcEngine) << "Not a YouTube URL, skipping cookie export";
        return false;
    }
    return writeCookieFile(cookies);
}

bool CookieUtils::writeCookieFile(const QList<BrowserCookie> &cookies) {
    qCDebug(lcEngine).noquote() << QStringLiteral("Saving %1 cookies").arg(cookies.size());
    if (!ensureCookiesDirectoryExists())
        return false;
    QString error;
    if (!writePrivateFile(cookieFilePath(), cookieFileText(cookies).toUtf8(), &error)) {
        qCDebug(lcEngine).noquote() << "Error saving cookies: " + error;
        return false;
    }
    qCDebug(lcEngine).noquote() << "YouTube cookies saved successfully to " + cookieFilePath();
    return true;
}

bool CookieUtils::ensureCookiesDirectoryExists() {
    const QString dir = cookieDirectory();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        qCDebug(lcEngine).noquote() << "Error creating cookies directory: cannot create " + dir;
        return false;
    }
    QFile::setPermissions(dir, kOwnerOnlyFolder);
    return true;
}

std::optional<QString> CookieUtils::getCookieContent() {
    QFile file(cookieFilePath());
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcEngine).noquote() << "Error reading cookie file: " + file.errorString();
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

QList<BrowserCookie> CookieUtils::parseCookieText(const QString &text, int *damaged) {
    static const QString httpOnly = QStringLiteral("#HttpOnly_");
    QList<BrowserCookie> cookies;
    int bad = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(httpOnly))
            line.remove(0, httpOnly.size());
        else if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool expiryRead = true;
        const qint64 expiry =
            fields.size() == 7 && !fields[4].isEmpty() ? fields[4].toLongLong(&expiryRead) : 0;
        if (fields.size() != 7 || fields[0].isEmpty() || !expiryRead || expiry < 0) {
            ++bad;
            continue;
        }
        cookies.append(
            {.name = fields[5],
             .value = fields[6],
             .domain = fields[0],
             .path = fields[2],
             .secure = fields[3].compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0,
             .expiry = expiry > 0 ? std::optional<qint64>(expiry) : std::nullopt});
    }
    if (damaged)
        *damaged = bad;
    return cookies;
}

bool CookieUtils::hostInDomain(QString host, const QString &domain) {
    host = host.toLower();
    if (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    if (host.endsWith(QLatin1Char('.'))) // "youtube.com." names the same host
        host.chop(1);
    const QString want = domain.toLower();
    return !want.isEmpty() && (host == want || host.endsWith(QLatin1Char('.') + want));
}

bool CookieUtils::isSiteCookieDomain(const QString &domain) {
    const SiteConfig &site = SiteConfig::instance();
    return isHostName(domain) && (hostInDomain(domain, site.videoSiteDomain) ||
                                  hostInDomain(domain, site.accountProviderDomain));
}

bool CookieUtils::isVideoSiteAddress(const QString &url) {
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           hostInDomain(parsed.host(), SiteConfig::instance().videoSiteDomain);
}

QList<BrowserCookie> CookieUtils::selectSiteCookies(const QList<BrowserCookie> &cookies,
                                                    qint64 now) {
    QList<BrowserCookie> kept;
    for (const BrowserCookie &cookie : cookies) {
        if (isSiteCookieDomain(cookie.domain) && (!cookie.expiry || *cookie.expiry > now))
            kept.append(cookie);
    }
    return kept;
}

bool CookieUtils::showsSignIn(const QList<BrowserCookie> &cookies) {
    static const QStringList signInNames = {
        QStringLiteral("LOGIN_INFO"),     QStringLiteral("SID"),  QStringLiteral("HSID"),
        QStringLiteral("__Secure-3PSID"), QStringLiteral("SSID"), QStringLiteral("APISID"),
        QStringLiteral("SAPISID")};
    int count = 0;
    for (const BrowserCookie &cookie : cookies) {
        if (signInNames.contains(cookie.name))
            ++count;
    }
    return count >= 2;
}

bool CookieUtils::checkYouTubeLogin() {
    const std::optional<QString> content = getCookieContent();
    return content && showsSignIn(parseCookieText(*content));
}

bool CookieUtils::deleteCookieFile() {
    QFile file(cookieFilePath());
    if (!file.exists())
        return false;
    if (!file.remove()) {
        qCDebug(lcEngine).noquote() << "Error deleting cookie file: " + file.errorString();
        return false;
    }
    setCookieFileImported(false);
    return true;
}

bool CookieUtils::setCookieFileImported(bool imported) {
    if (!imported)
        return !QFile::exists(importMarkPath()) || QFile::remove(importMarkPath());
    QString error;
    if (ensureCookiesDirectoryExists() && writePrivateFile(importMarkPath(), {}, &error))
        return true;
    qCDebug(lcEngine).noquote() << "Error marking the cookie file as imported: " + error;
    return false;
}

bool CookieUtils::isCookieFileImported() {
    return QFile::exists(importMarkPath()) && QFile::exists(cookieFilePath());
}

bool CookieUtils::copyCookieFileTo(const QString &target) {
    const std::optional<QString> content = getCookieContent();
    QString error;
    if (writePrivateFile(target, content ? content->toUtf8() : header().toUtf8(), &error))
        return true;
    qCDebug(lcEngine).noquote() << "Error copying the cookie file: " + error;
    return false;
}
