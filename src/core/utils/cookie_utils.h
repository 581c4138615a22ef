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

    // Writes the cookies when `url`'s host is the video site's domain or one of its
    // sub-domains.
    static bool saveCookies(const QList<BrowserCookie> &cookies, const QString &url);
    // Replaces the cookie file with these cookies (whatever page they came from).
    static bool writeCookieFile(const QList<BrowserCookie> &cookies);
    static bool ensureCookiesDirectoryExists();
    static std::optional<QString> getCookieContent();
    // Whether the file shows a sign-in: `showsSignIn` of its cookie lines, read by their name
    // column.
    static bool checkYouTubeLogin();
    static bool deleteCookieFile();

    // A cookie file the user imported (the sign-in of the user's own browser, or a file the
    // user chose) is kept until the next sign-in in the built-in browser: the browser's own
    // exports leave it alone. The mark is a file beside the cookie file, so it outlives the run.
    static bool setCookieFileImported(bool imported);
    static bool isCookieFileImported();

    // The file's text for these cookies: the header, then one line per cookie.
    static QString cookieFileText(const QList<BrowserCookie> &cookies);
    // The cookies of a Netscape cookie file's text (yt-dlp's "#HttpOnly_" lines included).
    // Lines that are neither cookies, comments nor blank are counted in `damaged`.
    static QList<BrowserCookie> parseCookieText(const QString &text, int *damaged = nullptr);

    // Whether `host` is `domain` or one of its sub-domains ("www.youtube.com" is in
    // "youtube.com"; "youtube.com.evil.example" and "notyoutube.com" are not).
    static bool hostInDomain(QString host, const QString &domain);
    // Whether a cookie of this domain belongs to the video site or its account provider; the
    // domain must be a plain host name.
    static bool isSiteCookieDomain(const QString &domain);
    // Whether the address's host is the video site's domain or one of its sub-domains.
    static bool isVideoSiteAddress(const QString &url);
    // The cookies the file takes: those of the video site and its account provider that have
    // not expired at `now` (seconds since the epoch), in the given order.
    static QList<BrowserCookie> selectSiteCookies(const QList<BrowserCookie> &cookies, qint64 now);
    // At least two cookies carry the name of a sign-in cookie ("SID", "LOGIN_INFO", ...).
    static bool showsSignIn(const QList<BrowserCookie> &cookies);
    // Copies the cookie file to `target` (mode 0600), or writes the header alone there when
    // there is no cookie file, so a command that names `target` still runs.
    static bool copyCookieFileTo(const QString &target);
};
