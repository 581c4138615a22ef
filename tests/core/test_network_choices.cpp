// The proxy choice and the per-site sign-ins: which addresses are taken, what reaches the
// tools' command lines and what stays out of them, and which links get which cookie file.
#include "data/storage_services.h"
#include "domain/services/proxy_setting.h"
#include "shell/command_line.h"
#include "shell/download_commands.h"
#include "test_support.h"
#include "utils/cookie_utils.h"
#include "utils/proxy_address.h"
#include "utils/registrable_domain.h"
#include "utils/service_registry.h"
#include "utils/site_cookies.h"

#include <QFile>
#include <QStandardPaths>

using command_line::splitCommandLine;

namespace {
constexpr qint64 kId = 12;
constexpr qint64 kNow = 1700000000;

BrowserCookie cookie(const QString &domain, const QString &name, const QString &value) {
    return {.name = name, .value = value, .domain = domain, .path = QStringLiteral("/")};
}
} // namespace

class TestNetworkChoices final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void proxyAddress_acceptsOnlyHttpHttpsSocks5_data();
    void proxyAddress_acceptsOnlyHttpHttpsSocks5();
    void proxyChoice_argumentsOfEveryYtDlpCommand_data();
    void proxyChoice_argumentsOfEveryYtDlpCommand();
    void proxyChoice_storedCommandFollowsTodaysChoice_data();
    void proxyChoice_storedCommandFollowsTodaysChoice();
    void proxyChoice_rangeGoesAroundNoProxy_data();
    void proxyChoice_rangeGoesAroundNoProxy();
    void proxyPassword_neverInSettingsOrCommands();
    void proxyPassword_reachesTheToolThroughItsEnvironment();
    void proxyPassword_maskedInToolOutput();

    void registrableDomain_byThePublicSuffixList_data();
    void registrableDomain_byThePublicSuffixList();
    void siteCookies_onlyForLinksOfTheSite_data();
    void siteCookies_onlyForLinksOfTheSite();
    void siteCookies_signOutRemovesTheFile();
    void siteCookies_signInAgainKeepsWhatTheBrowserDidNotSee();
    void siteCookies_hostileSiteTextsNameNoFile_data();
    void siteCookies_hostileSiteTextsNameNoFile();

private:
    std::unique_ptr<TempResourceDirs> m_dirs;
    std::shared_ptr<StorageService> m_settings;
};

void TestNetworkChoices::init() {
    QStandardPaths::setTestModeEnabled(true);
    m_dirs = std::make_unique<TempResourceDirs>();
    m_settings = std::make_shared<StorageService>(m_dirs->resource());
    QVERIFY_OK(m_settings->init());
    ServiceRegistry::instance().registerService(m_settings);
    proxy_setting::clearOverride();
}

void TestNetworkChoices::cleanup() {
    proxy_setting::clearOverride();
    ServiceRegistry::instance().remove<StorageService>();
    m_settings.reset();
    m_dirs.reset();
}

void TestNetworkChoices::proxyAddress_acceptsOnlyHttpHttpsSocks5_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // "" when refused
    QTest::newRow("http") << "http://127.0.0.1:8080"
                          << "http://127.0.0.1:8080";
    QTest::newRow("https, no port") << "https://proxy.example"
                                    << "https://proxy.example";
    QTest::newRow("socks5 with credentials") << "socks5://ann:s3cret@10.0.0.1:1080"
                                             << "socks5://ann@10.0.0.1:1080";
    QTest::newRow("scheme in capitals, blanks around") << "  HTTP://Proxy.Example:3128/ "
                                                       << "http://proxy.example:3128";
    QTest::newRow("encoded password") << "http://ann:p%40ss%20w@h:1"
                                      << "http://ann@h:1";
    QTest::newRow("ftp") << "ftp://h:21"
                         << "";
    QTest::newRow("socks4") << "socks4://h:1080"
                            << "";
    QTest::newRow("no scheme") << "proxy.example:8080"
                               << "";
    QTest::newRow("host only") << "proxy.example"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a path") << "http://h:1/path"
                            << "";
    QTest::newRow("a query") << "http://h:1/?x=1"
                             << "";
    QTest::newRow("a blank and --exec") << "http://h:1 --exec touch"
                                        << "";
    QTest::newRow("a quote") << "http://h\":1"
                             << "";
    QTest::newRow("no host") << "http://:8080"
                             << "";
}

void TestNetworkChoices::proxyAddress_acceptsOnlyHttpHttpsSocks5() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const Result<ProxyAddress> address = ProxyAddress::parse(text);
    if (shown.isEmpty()) {
        QVERIFY2(!address, qPrintable(text));
        QVERIFY(!address.error().isEmpty());
        QVERIFY(!proxy_setting::store(*m_settings, proxy_setting::Mode::address, text));
        QCOMPARE(m_settings->proxy(), QString()); // nothing stored
        return;
    }
    QVERIFY2(address, qPrintable(address.error()));
    QCOMPARE(address->shown(), shown);
}

void TestNetworkChoices::proxyChoice_argumentsOfEveryYtDlpCommand_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the system's: nothing, as before")
        << int(proxy_setting::Mode::system) << QString() << QStringList();
    QTest::newRow("none") << int(proxy_setting::Mode::none) << QString()
                          << QStringList{"--proxy", ""};
    QTest::newRow("an address") << int(proxy_setting::Mode::address) << "socks5://127.0.0.1:1080"
                                << QStringList{"--proxy", "socks5://127.0.0.1:1080"};
    QTest::newRow("an address with a password")
        << int(proxy_setting::Mode::address) << "http://ann:pa%22ss%20--exec@127.0.0.1:3128"
        << QStringList{"--proxy", "http://ann@127.0.0.1:3128"};
}

void TestNetworkChoices::proxyChoice_argumentsOfEveryYtDlpCommand() {
    QFETCH(int, mode);
    QFETCH(QString, address);
    QFETCH(QStringList, arguments);
    const DownloadCommands before(kId, SettingDownloadMapper{},
                                  QStringLiteral("https://example.org/v"));
    const QStringList infoBefore = splitCommandLine(before.buildCommandInfo());
    const QStringList downloadBefore = splitCommandLine(before.buildCommandDowload());
    const QStringList bothBefore = splitCommandLine(before.buildCommandInfoAndDownload());

    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode(mode), address));
    QCOMPARE(proxy_setting::ytDlpArguments(), arguments);
    const DownloadCommands after(kId, SettingDownloadMapper{},
                                 QStringLiteral("https://example.org/v"));
    // Each command gains the proxy's arguments, whole and right after the cookies' place, and
    // nothing else changes.
    const std::pair<QStringList, QStringList> commands[] = {
        {infoBefore, splitCommandLine(after.buildCommandInfo())},
        {downloadBefore, splitCommandLine(after.buildCommandDowload())},
        {bothBefore, splitCommandLine(after.buildCommandInfoAndDownload())},
    };
    for (const auto &[old, now] : commands) {
        QCOMPARE(now.size(), old.size() + arguments.size());
        const qsizetype at = arguments.isEmpty() ? 0 : now.indexOf(QStringLiteral("--proxy"));
        QVERIFY(at >= 0);
        QCOMPARE(now.mid(at, arguments.size()), arguments);
        QStringList without = now;
        without.remove(at, arguments.size());
        QCOMPARE(without, old);
    }
}

void TestNetworkChoices::proxyChoice_storedCommandFollowsTodaysChoice_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("run");
    const QStringList plain{"--ignore-config", "-f", "b", "https://example.org/v"};
    const QStringList proxied{
        "--ignore-config",      "--proxy", "http://ann@10.0.0.1:3128", "-f", "b",
        "https://example.org/v"};
    QTest::newRow("none stored, an address now")
        << plain << int(proxy_setting::Mode::address)
        << QStringList{"--proxy", "socks5://127.0.0.1:1080", "--ignore-config", "-f",
                       "b",       "https://example.org/v"};
    QTest::newRow("an address stored, the system's now")
        << proxied << int(proxy_setting::Mode::system) << plain;
    QTest::newRow("an address stored, none now")
        << proxied << int(proxy_setting::Mode::none)
        << QStringList{"--ignore-config", "--proxy", "", "-f", "b", "https://example.org/v"};
    QTest::newRow("another address stored")
        << proxied << int(proxy_setting::Mode::address)
        << QStringList{"--ignore-config",      "--proxy", "socks5://127.0.0.1:1080", "-f", "b",
                       "https://example.org/v"};
}

// A resumed run reuses its stored command, whose --proxy is the choice of its first run: the
// run goes through the choice in force instead.
void TestNetworkChoices::proxyChoice_storedCommandFollowsTodaysChoice() {
    QFETCH(QStringList, stored);
    QFETCH(int, mode);
    QFETCH(QStringList, run);
    const QString address = mode == int(proxy_setting::Mode::address)
                                ? QStringLiteral("socks5://127.0.0.1:1080")
                                : QString();
    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode(mode), address));
    QCOMPARE(proxy_setting::withCurrentProxy(stored), run);
}

void TestNetworkChoices::proxyChoice_rangeGoesAroundNoProxy_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("onlyTheRange");
    QTest::newRow("the system's") << int(proxy_setting::Mode::system) << QString() << true;
    QTest::newRow("none") << int(proxy_setting::Mode::none) << QString() << true;
    QTest::newRow("http") << int(proxy_setting::Mode::address) << "http://127.0.0.1:3128" << true;
    QTest::newRow("https") << int(proxy_setting::Mode::address) << "https://127.0.0.1:3128"
                           << false;
    QTest::newRow("socks5") << int(proxy_setting::Mode::address) << "socks5://127.0.0.1:1080"
                            << false;
}

// ffmpeg fetches a kept range itself and speaks only to http proxies: through any other the
// whole media comes through yt-dlp (and the proxy), and the cut keeps the range.
void TestNetworkChoices::proxyChoice_rangeGoesAroundNoProxy() {
    QFETCH(int, mode);
    QFETCH(QString, address);
    QFETCH(bool, onlyTheRange);
    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode(mode), address));
    const DownloadCommands commands(kId, SettingDownloadMapper{},
                                    QStringLiteral("https://example.org/v"));
    const CutRange range{.start = 10, .length = 5};
    QCOMPARE(DownloadCommands::fetchesOnlyTheRange(commands.buildCommandInfoAndDownload(range)),
             onlyTheRange);
    QCOMPARE(DownloadCommands::fetchesOnlyTheRange(commands.buildCommandDowload(range)),
             onlyTheRange);
}

void TestNetworkChoices::proxyPassword_neverInSettingsOrCommands() {
    const QString secret = QStringLiteral("Zq9-secret");
    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode::address,
                                    QStringLiteral("http://ann:%1@127.0.0.1:3128").arg(secret)));
    QCOMPARE(m_settings->proxy(), QStringLiteral("http://ann@127.0.0.1:3128"));
    QFile settingsFile(m_settings->fileName());
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QVERIFY(!settingsFile.readAll().contains(secret.toUtf8()));
    QCOMPARE(QFile::permissions(proxy_setting::secretFilePath()) & 0x0077,
             QFileDevice::Permissions());
    QVERIFY(proxy_setting::current().full.contains(secret));

    const DownloadCommands commands(kId, SettingDownloadMapper{},
                                    QStringLiteral("https://example.org/v"));
    for (const QString &text : {commands.buildCommandInfo(), commands.buildCommandDowload(),
                                commands.buildCommandInfoAndDownload()})
        QVERIFY2(!text.contains(secret), qPrintable(text));

    // Given again as shown (the settings page shows it so), the password stays.
    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode::address,
                                    QStringLiteral("http://ann@127.0.0.1:3128")));
    QVERIFY(proxy_setting::current().full.contains(secret));
    // Another address drops it.
    QVERIFY_OK(proxy_setting::store(*m_settings, proxy_setting::Mode::address,
                                    QStringLiteral("http://127.0.0.1:3129")));
    QVERIFY(!QFile::exists(proxy_setting::secretFilePath()));
}

void TestNetworkChoices::proxyPassword_reachesTheToolThroughItsEnvironment() {
    QVERIFY_OK(proxy_setting::setOverride(QStringLiteral("socks5://ann:s%40t@127.0.0.1:1080")));
    QStringList arguments{"--ignore-config", "--proxy", "socks5://ann@127.0.0.1:1080", "LINK"};
    QProcessEnvironment environment;
    const QStringList secrets = proxy_setting::moveSecretToEnvironment(arguments, environment);
    QCOMPARE(arguments, (QStringList{"--ignore-config", "LINK"}));
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        QCOMPARE(environment.value(QLatin1String(name)),
                 QStringLiteral("socks5://ann:s%40t@127.0.0.1:1080"));
    QCOMPARE(secrets, (QStringList{"s@t", "s%40t"}));

    // A proxy without a password, or one whose password is not known here, stays as it is.
    for (const QString &stored : {QStringLiteral("socks5://127.0.0.1:1080"),
                                  QStringLiteral("socks5://bob@127.0.0.1:1080")}) {
        QStringList plain{"--proxy", stored};
        QProcessEnvironment untouched;
        QVERIFY(proxy_setting::moveSecretToEnvironment(plain, untouched).isEmpty());
        QCOMPARE(plain, (QStringList{"--proxy", stored}));
        QVERIFY(untouched.isEmpty());
    }
}

void TestNetworkChoices::proxyPassword_maskedInToolOutput() {
    const QStringList secrets{"s@t", "s%40t"};
    QCOMPARE(
        proxy_setting::masked(QStringLiteral("ERROR: via socks5://ann:s%40t@h:1 failed"), secrets),
        QStringLiteral("ERROR: via socks5://ann:***@h:1 failed"));
    QCOMPARE(proxy_setting::masked(QStringLiteral("as ann:s@t@h"), secrets),
             QStringLiteral("as ann:***@h"));
    QCOMPARE(proxy_setting::masked(QStringLiteral("[download]  42.0% of 1MiB"), secrets),
             QStringLiteral("[download]  42.0% of 1MiB"));
}

void TestNetworkChoices::registrableDomain_byThePublicSuffixList_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("site");
    QTest::newRow("sub-domain") << "www.example.org"
                                << "example.org";
    QTest::newRow("the domain itself") << "example.org"
                                       << "example.org";
    QTest::newRow("two-label suffix") << "www.bbc.co.uk"
                                      << "bbc.co.uk";
    QTest::newRow("a suffix alone") << "co.uk"
                                    << "";
    QTest::newRow("a private suffix") << "someone.github.io"
                                      << "someone.github.io";
    QTest::newRow("wildcard rule") << "a.b.ck"
                                   << "a.b.ck";
    QTest::newRow("exception rule") << "x.www.ck"
                                    << "www.ck";
    QTest::newRow("look-alike with a dash") << "evil-example.org"
                                            << "evil-example.org";
    QTest::newRow("the domain inside another") << "example.org.evil.test"
                                               << "evil.test";
    QTest::newRow("capitals and a final dot") << "WWW.Example.ORG."
                                              << "example.org";
    QTest::newRow("international name") << "www.b\u00fccher.de"
                                        << "xn--bcher-kva.de";
    QTest::newRow("IP address") << "127.0.0.1"
                                << "";
    QTest::newRow("single label") << "localhost"
                                  << "";
    QTest::newRow("slash") << "example.org/x"
                           << "";
    QTest::newRow("empty label") << "a..example.org"
                                 << "";
}

void TestNetworkChoices::registrableDomain_byThePublicSuffixList() {
    QFETCH(QString, host);
    QFETCH(QString, site);
    QCOMPARE(registrable_domain::of(host), site);
}

void TestNetworkChoices::siteCookies_onlyForLinksOfTheSite_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("gets");
    QTest::newRow("the site") << "https://example.org/watch?v=1" << true;
    QTest::newRow("a sub-domain") << "http://media.www.example.org/v" << true;
    QTest::newRow("look-alike") << "https://evil-example.org/watch?v=1" << false;
    QTest::newRow("the site's name inside another host")
        << "https://example.org.evil.test/v" << false;
    QTest::newRow("the site's name in the path") << "https://evil.test/example.org/v" << false;
    QTest::newRow("the site's name as user info") << "https://example.org@evil.test/v" << false;
    QTest::newRow("another site") << "https://example.com/v" << false;
    QTest::newRow("hostile text after the site")
        << "https://example.org/a\" --exec \"touch /tmp/x" << true;
}

void TestNetworkChoices::siteCookies_onlyForLinksOfTheSite() {
    QFETCH(QString, link);
    QFETCH(bool, gets);
    const QList<BrowserCookie> browser = {
        cookie(QStringLiteral(".example.org"), QStringLiteral("SID"), QStringLiteral("abc")),
        cookie(QStringLiteral("accounts.example.org"), QStringLiteral("A"), QStringLiteral("1")),
        cookie(QStringLiteral("evil-example.org"), QStringLiteral("X"), QStringLiteral("no")),
        cookie(QStringLiteral("example.com"), QStringLiteral("Y"), QStringLiteral("no"))};
    QVERIFY_OK(site_cookies::save(QStringLiteral("example.org"), browser, kNow));
    const QList<BrowserCookie> kept = site_cookies::load(QStringLiteral("example.org"));
    QCOMPARE(kept.size(), 2); // the look-alike's and the other site's are left out
    QCOMPARE(QFile::permissions(site_cookies::filePath(QStringLiteral("example.org"))) & 0x0077,
             QFileDevice::Permissions());

    const DownloadCommands commands(kId, SettingDownloadMapper{}, link);
    for (const QString &text : {commands.buildCommandInfo(), commands.buildCommandDowload(),
                                commands.buildCommandInfoAndDownload()}) {
        const QStringList arguments = splitCommandLine(text);
        const qsizetype at = arguments.indexOf(QStringLiteral("--cookies"));
        QCOMPARE(at >= 0, gets);
        QVERIFY(!arguments.contains(QStringLiteral("--exec")));
        if (gets) // the run's own copy, never the user's file
            QCOMPARE(arguments.value(at + 1), commands.siteRunCookieFile());
    }
}

// The browser announces only the cookies it sets while the window is open: a sign-in saved
// again keeps the session cookie it read from its disk, and takes the new values of the others.
void TestNetworkChoices::siteCookies_signInAgainKeepsWhatTheBrowserDidNotSee() {
    const QString site = QStringLiteral("example.org");
    const BrowserCookie session = cookie(QStringLiteral(".example.org"), "SID", "signed-in");
    const BrowserCookie oldTracker = cookie(QStringLiteral(".example.org"), "T", "old");
    const BrowserCookie newTracker = cookie(QStringLiteral(".EXAMPLE.org"), "T", "new");
    const BrowserCookie other = cookie(QStringLiteral("www.example.org"), "T", "www");
    QVERIFY_OK(site_cookies::save(site, {session, oldTracker}, kNow));
    QVERIFY_OK(site_cookies::save(
        site, site_cookies::merged(site_cookies::load(site), {newTracker, other}), kNow));
    QStringList values;
    for (const BrowserCookie &c : site_cookies::load(site))
        values.append(c.name + QLatin1Char('=') + c.value);
    QCOMPARE(values, (QStringList{"SID=signed-in", "T=new", "T=www"}));
}

void TestNetworkChoices::siteCookies_signOutRemovesTheFile() {
    QVERIFY_OK(site_cookies::save(
        QStringLiteral("example.org"),
        {cookie(QStringLiteral(".example.org"), QStringLiteral("SID"), QStringLiteral("abc"))},
        kNow));
    QVERIFY_OK(site_cookies::save(
        QStringLiteral("evil.test"),
        {cookie(QStringLiteral("evil.test"), QStringLiteral("S"), QStringLiteral("1"))}, kNow));
    QCOMPARE(site_cookies::signedInSites(), (QStringList{"evil.test", "example.org"}));
    QVERIFY(site_cookies::signOut(QStringLiteral("example.org")));
    QCOMPARE(site_cookies::signedInSites(), QStringList{"evil.test"});
    const DownloadCommands commands(kId, SettingDownloadMapper{},
                                    QStringLiteral("https://www.example.org/v"));
    QVERIFY(!commands.buildCommandInfo().contains(QLatin1String("--cookies")));
    // A stored command made before the sign-out gets a copy without cookies.
    QVERIFY(site_cookies::copyTo(QStringLiteral("example.org"), m_dirs->path("copy.txt")));
    QFile copy(m_dirs->path("copy.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(CookieUtils::parseCookieText(QString::fromUtf8(copy.readAll())).isEmpty());
    // Expired cookies only: nothing to keep, so no file.
    BrowserCookie expired = cookie(QStringLiteral("example.org"), QStringLiteral("S"), "1");
    expired.expiry = kNow - 1;
    QVERIFY(!site_cookies::save(QStringLiteral("example.org"), {expired}, kNow));
    QVERIFY(!QFile::exists(site_cookies::filePath(QStringLiteral("example.org"))));
}

void TestNetworkChoices::siteCookies_hostileSiteTextsNameNoFile_data() {
    QTest::addColumn<QString>("site");
    QTest::newRow("parent folder") << "../../etc/passwd";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("a sub-domain, not a site") << "www.example.org";
    QTest::newRow("a public suffix") << "co.uk";
    QTest::newRow("blank and option") << "example.org --exec x";
    QTest::newRow("empty") << "";
}

void TestNetworkChoices::siteCookies_hostileSiteTextsNameNoFile() {
    QFETCH(QString, site);
    QCOMPARE(site_cookies::filePath(site), QString());
    QVERIFY(
        !site_cookies::save(site, {cookie(site, QStringLiteral("S"), QStringLiteral("1"))}, kNow));
    QVERIFY(!site_cookies::signOut(site));
}

QTEST_GUILESS_MAIN(TestNetworkChoices)
#include "test_network_choices.moc"
