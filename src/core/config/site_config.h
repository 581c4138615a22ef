#pragma once

#include <QList>
#include <QString>

// One tile of the grid of popular sites: its start page opens in the built-in browser.
struct SiteShortcut {
    QString name;   // "YouTube"
    QString domain; // the caption under the name
    QString url;    // the start page
    unsigned color; // 0xAARRGGBB
    QString icon;   // file name under assets/images/
};

// Every host name and service address the application uses, in one place. A JSON file named
// by the environment variable TARNWICK_CONFIG may override any of them by key, e.g.
// {"updateService": "https://127.0.0.1:8443/"}; a site tile's address and caption by its name,
// e.g. {"shortcutSites": {"TikTok": {"url": "...", "domain": "..."}}}.
struct SiteConfig {
    QString videoSiteDomain = QStringLiteral("youtube.com"); // cookies, sign-in, link tests
    QString videoSiteName = QStringLiteral("youtube");       // the sign-in dialog's test
    // The browser's first page; the sign-in address is made from it too.
    QString videoSiteHome = QStringLiteral("https://www.youtube.com");
    QString shortLinkDomain = QStringLiteral("youtu.be");
    QString socialSiteHost = QStringLiteral("www.facebook.com");
    // The domain of the video site's account provider, whose cookies a sign-in needs too.
    QString accountProviderDomain = QStringLiteral("google.com");
    QString thumbnailHost = QStringLiteral("i.ytimg.com");
    // Typed words are appended to this address, percent-encoded.
    QString searchEngine = QStringLiteral("https://www.google.com/search?q=");
    QString cookieSpecUrl = QStringLiteral("https://curl.se/docs/http-cookies.html");
    // The maker's version service ("version.php" is asked below it). Empty: no such service is
    // asked, and the tools come from their own releases (below) where that is possible.
    QString updateService;
    QString makerWebsite = QStringLiteral("https://morvane.app");
    // The latest releases of yt-dlp and of its JavaScript runtime, as GitHub describes them.
    QString ytDlpLatestRelease =
        QStringLiteral("https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest");
    QString denoLatestRelease =
        QStringLiteral("https://api.github.com/repos/denoland/deno/releases/latest");
    QList<SiteShortcut> shortcutSites = defaultShortcutSites();

    // The configuration in force: defaults, overridden by TARNWICK_CONFIG when it is set.
    static const SiteConfig &instance();
    // Re-reads the override file (tests change TARNWICK_CONFIG between cases).
    static void reload();
    static QList<SiteShortcut> defaultShortcutSites();
};
