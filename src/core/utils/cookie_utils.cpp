#include "utils/cookie_utils.h"

#include "config/site_config.h"
#include "platform/platform.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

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
            c.domain.isEmpty() ? SiteConfig::instance().videoSiteDomain : c.domain;
        // The tool rejects the whole file when this flag does not match a leading dot.
        const QString subdomains =
            domain.startsWith(QLatin1Char('.')) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        const QString path = c.path.isEmpty() ? QStringLiteral("/") : c.path;
        text += field(domain) + QLatin1Char('\t') + subdomains + QLatin1Char('\t') + field(path) +
                QLatin1Char('\t') + (c.secure ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) +
                QLatin1Char('\t') + QString::number(c.expiry.value_or(0)) + QLatin1Char('\t') +
                field(c.name) + QLatin1Char('\t') + field(c.value) + QLatin1Char('\n');
    }
    return text;
}

bool CookieUtils::saveCookies(const QList<BrowserCookie> &cookies, const QString &url) {
    if (!url.contains(SiteConfig::instance().videoSiteDomain)) {
        qDebug() << "Not a YouTube URL, skipping cookie export";
        return false;
    }
    qDebug().noquote() << QStringLiteral("Saving %1 cookies").arg(cookies.size());
    if (!ensureCookiesDirectoryExists())
        return false;
    QString error;
    if (!writePrivateFile(cookieFilePath(), cookieFileText(cookies).toUtf8(), &error)) {
        qDebug().noquote() << "Error saving cookies: " + error;
        return false;
    }
    qDebug().noquote() << "YouTube cookies saved successfully to " + cookieFilePath();
    return true;
}

bool CookieUtils::ensureCookiesDirectoryExists() {
    const QString dir = cookieDirectory();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        qDebug().noquote() << "Error creating cookies directory: cannot create " + dir;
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
        qDebug().noquote() << "Error reading cookie file: " + file.errorString();
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

bool CookieUtils::checkYouTubeLogin() {
    static const QStringList signInNames = {
        QStringLiteral("LOGIN_INFO"),     QStringLiteral("SID"),  QStringLiteral("HSID"),
        QStringLiteral("__Secure-3PSID"), QStringLiteral("SSID"), QStringLiteral("APISID"),
        QStringLiteral("SAPISID")};
    const std::optional<QString> content = getCookieContent();
    if (!content)
        return false;
    int count = 0;
    for (const QString &line : content->split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        for (const QString &name : signInNames) {
            if (line.contains(name)) {
                ++count;
                break;
            }
        }
    }
    return count >= 2;
}

bool CookieUtils::deleteCookieFile() {
    QFile file(cookieFilePath());
    if (!file.exists())
        return false;
    if (!file.remove()) {
        qDebug().noquote() << "Error deleting cookie file: " + file.errorString();
        return false;
    }
    return true;
}

bool CookieUtils::copyCookieFileTo(const QString &target) {
    const std::optional<QString> content = getCookieContent();
    QString error;
    if (writePrivateFile(target, content ? content->toUtf8() : header().toUtf8(), &error))
        return true;
    qDebug().noquote() << "Error copying the cookie file: " + error;
    return false;
}
