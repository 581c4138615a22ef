#pragma once

#include <QList>
#include <QString>

#include <optional>

// A cookie as the web view reports it.
struct BrowserCookie {
    QString name;
    QString value;
    QString domain; // "" when the cookie has none
    QString path;   // "" when the cookie has none
    bool secure = false;
    std::optional<qint64> expiry; // seconds since the epoch; none for a session cookie
};

// The video site's cookies in the Netscape format that the download tool reads, kept in
// pathResource/cookies/youtube.txt. The file holds secrets: it is written with mode 0600 in a
// folder of mode 0700, and cookie values never reach a log.
class CookieUtils final {
public:
    static QString cookieDirectory();
    static QString cookieFilePath();

    static bool saveCookies(const QList<BrowserCookie> &cookies, const QString &url);
    static bool ensureCookiesDirectoryExists();
    static std::optional<QString> getCookieContent();
    static bool checkYouTubeLogin();
    static bool deleteCookieFile();

    // The file's text for these cookies: the header, then one line per cookie.
    static QString cookieFileText(const QList<BrowserCookie> &cookies);
    // Copies the cookie file to `target` (mode 0600), or writes the header alone there when
    // there is no cookie file, so a command that names `target` still runs.
    static bool copyCookieFileTo(const QString &target);
};
