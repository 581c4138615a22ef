#pragma once

#include "utils/cookie_utils.h"
#include "utils/result.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ProcessRunner;

// A browser profile of this user whose cookies yt-dlp can read.
struct BrowserProfile {
    QString browser; // yt-dlp's name: "firefox", "chromium" or "chrome"
    QString name;    // the profile's folder name ("x1y2.default-release", "Default")
    QString path;    // the profile's folder

    // "Firefox (x1y2.default-release)"
    QString label() const;
    // The value of yt-dlp's --cookies-from-browser: "firefox:/home/u/.mozilla/firefox/x1y2..."
    QString ytDlpSpec() const;
    bool operator==(const BrowserProfile &) const = default;
};

// The profiles under `home` that hold a cookie database: Firefox's (also as a snap or a
// flatpak), Chromium's and Google Chrome's.
QList<BrowserProfile> findBrowserProfiles(const QString &home);

// The other ways to the sign-in that downloads use, for when the site refuses a sign-in inside
// the built-in browser: the cookies of the user's own browser (read by yt-dlp) or a cookie file
// the user exported. Either way only the video site's and its account provider's cookies that
// have not expired are kept, and they replace the cookie file only when there are some, so a
// failed import leaves the file as it was. An imported file stays until the next sign-in in the
// built-in browser.
class BrowserCookieImport final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const Status &)>;
    using QObject::QObject;
    ~BrowserCookieImport() override;

    // Reads a Netscape cookie file; at most `kMaxFileSize` bytes are read.
    static Status importCookieFile(const QString &path);
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;
    // Replaces the cookie file with the site's cookies among `cookies`; `source` names where
    // they came from in the error.
    static Status replaceCookieFileWith(const QList<BrowserCookie> &cookies, const QString &source);

    // Runs yt-dlp to read the profile's cookies; `done` is called once, on this thread.
    void importFromBrowser(const BrowserProfile &profile, Done done);
    bool isRunning() const;
    void stop();

private:
    QPointer<ProcessRunner> m_runner;
};
