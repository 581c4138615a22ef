#pragma once

#include <QString>

// Every host name and service address the application uses, in one place. A JSON file named
// by the environment variable TARNWICK_CONFIG may override any of them by key, e.g.
// {"updateService": "http://127.0.0.1:8080/"}.
struct SiteConfig {
    QString videoSiteDomain = QStringLiteral("youtube.com"); // cookies, sign-in, link tests
    QString videoSiteName = QStringLiteral("youtube");       // the sign-in dialog's test
    QString shortLinkDomain = QStringLiteral("youtu.be");
    QString socialSiteHost = QStringLiteral("www.facebook.com");
    QString accountProvider = QStringLiteral("accounts.google.com");
    QString thumbnailHost = QStringLiteral("i.ytimg.com");
    QString searchEngine = QStringLiteral("https://www.google.com/search?q=");
    QString cookieSpecUrl = QStringLiteral("https://curl.se/docs/http-cookies.html");
    QString updateService = QStringLiteral("https://update.morvane.app/");
    QString makerWebsite = QStringLiteral("https://morvane.app");

    // The configuration in force: defaults, overridden by TARNWICK_CONFIG when it is set.
    static const SiteConfig &instance();
    // Re-reads the override file (tests change TARNWICK_CONFIG between cases).
    static void reload();
};
