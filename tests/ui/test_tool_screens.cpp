// The tool download screen, the about page, the site grid and the update dialogs, without a
// display, against the local HTTPS tool server.
#include "test_support.h"
#include "tool_fixtures.h"
#include "tool_server.h"
#include "ui_fixture.h"

#include "config/site_config.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/about/about_view_state.h"
#include "screens/about/site_grid.h"
#include "screens/home_page/update_prompt.h"
#include "screens/splash/tool_screen_state.h"
#include "shell/tool_activity.h"
#include "shell/tool_installer.h"
#include "shell/tool_probe.h"
#include "shell/update_check.h"
#include "utils/resource_paths.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Outcome = UpdateCheck::Outcome;

class TestToolScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void progressShare_data();
    void progressShare();
    void toolScreen_fetchesAndGivesTheWindowBack();
    void toolScreen_failureShowsWhyAndRetryFetchesWhatIsLeft();
    void toolScreen_continueKeepsTheToolsAndIsNotOfferedAgain();
    void toolScreen_cancelGivesTheWindowBackAtOnce();
    void about_checkTellsWhenEverythingIsCurrent();
    void about_listsTheToolsAndTheMakersPages();
    void siteGrid_layout_data();
    void siteGrid_layout();
    void siteGrid_tileOpensTheBrowserFolder();
    void newApplication_opensOnlyHttps();

private:
    void serviceAnswer(const QString &ytdlpUrl, bool ytdlpUpdate, const QString &sha = {});
    QString toolPath(const QString &name) const {
        return FileService::toolDirectory() + QLatin1Char('/') + name;
    }

    QTemporaryDir m_serverRoot;
    std::unique_ptr<ToolServer> m_server;
    QTemporaryDir m_configDir;
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<UpdateCheck> m_check;
    std::unique_ptr<ToolInstaller> m_installer;
    std::unique_ptr<ToolScreenState> m_screen;
};

void TestToolScreens::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<ToolServer>(m_serverRoot.path());
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QFile config(m_configDir.filePath(QStringLiteral("config.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(QJsonObject{{QStringLiteral("updateService"),
                                            m_server->url(QStringLiteral("/"))}})
                     .toJson());
    config.close();
    qputenv("TARNWICK_CONFIG", config.fileName().toUtf8());
    SiteConfig::reload();
}

void TestToolScreens::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    QVERIFY_OK(m_ui->openStates(true));
    m_check = std::make_unique<UpdateCheck>(m_ui->settings.get());
    // Wired to the home state as the app wires it.
    connect(m_check.get(), &UpdateCheck::updateInfoFound, m_ui->home.get(),
            &HomeProvider::setUpdateInfo);
    connect(m_check.get(), &UpdateCheck::fetchPlanned, m_ui->home.get(),
            [home = m_ui->home.get()] { home->setNeedUpdate(true); });
    m_installer = std::make_unique<ToolInstaller>(m_ui->settings.get());
    m_screen =
        std::make_unique<ToolScreenState>(m_ui->home.get(), m_check.get(), m_installer.get());
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", "2020.01.01"));
    QVERIFY(tool_fixtures::writeStandIn(toolPath("ffmpeg"), "ffmpeg", "4.0"));
    m_server->clearRequests();
}

void TestToolScreens::cleanup() {
    // Cancelled installs end on their own a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(!ToolActivity::instance().isBusy(), 10000);
    m_screen.reset();
    m_installer.reset();
    m_check.reset();
    m_ui.reset();
}

void TestToolScreens::serviceAnswer(const QString &ytdlpUrl, bool ytdlpUpdate, const QString &sha) {
    QJsonObject ytdlp{{QStringLiteral("update"), ytdlpUpdate},
                      {QStringLiteral("ytdlp_version"), QStringLiteral("2099.01.01")},
                      {QStringLiteral("download_url"), ytdlpUrl}};
    if (!sha.isEmpty())
        ytdlp.insert(QStringLiteral("sha256"), sha);
    m_server->answer(QStringLiteral("version"),
                     {{QStringLiteral("update"), false},
                      {QStringLiteral("download_url"), m_server->url("/app")},
                      {QStringLiteral("ytdlp"), ytdlp},
                      {QStringLiteral("ffmpeg"), QJsonObject{{QStringLiteral("update"), false}}}});
}

void TestToolScreens::progressShare_data() {
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("share");
    QTest::newRow("start") << qint64(0) << qint64(1000) << 0.0;
    QTest::newRow("half") << qint64(500) << qint64(1000) << 0.5;
    QTest::newRow("98 %") << qint64(980) << qint64(1000) << 0.98;
    QTest::newRow("99 % counts as done") << qint64(990) << qint64(1000) << 1.0;
    QTest::newRow("no length: of 58809665")
        << qint64(58809665 / 4) << qint64(-1) << double(58809665 / 4) / 58809665;
    QTest::newRow("no length, past the guess") << qint64(70000000) << qint64(-1) << 1.0;
}

void TestToolScreens::progressShare() {
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(double, share);
    QCOMPARE(ToolScreenState::share(received, total), share);
}

void TestToolScreens::toolScreen_fetchesAndGivesTheWindowBack() {
    serviceAnswer(m_server->url("/slow/yt-dlp.zip?rate=1000"), true,
                  m_server->sha256("yt-dlp.zip"));
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(finished.wait(20000));
    QVERIFY(m_ui->home->needUpdate());
    m_screen->start();
    QCOMPARE(m_screen->phase(), ToolScreenState::Fetching);
    QCOMPARE(m_screen->total(), 1);
    QCOMPARE(m_screen->headline(), QStringLiteral("Morvane is downloading resources..."));
    // Bytes and percentage of the file are shown while it comes.
    QTRY_VERIFY_WITH_TIMEOUT(m_screen->files().value(0).toMap().value("received").toLongLong() > 0,
                             10000);
    const QVariantMap file = m_screen->files().value(0).toMap();
    QCOMPARE(file.value("name").toString(), QStringLiteral("yt-dlp"));
    QCOMPARE(file.value("total").toLongLong(), QFileInfo(m_server->file("yt-dlp.zip")).size());
    QVERIFY(file.value("percent").toInt() < 100);
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui->home->needUpdate(), 20000);
    QCOMPARE(m_screen->phase(), ToolScreenState::Idle);
    QCOMPARE(tool_probe::version(toolPath("yt-dlp"), "yt-dlp").valueOr({}), "2099.01.01");
    QCOMPARE(m_ui->settings->ytdlpVersion(), QStringLiteral("2099.01.01"));
}

void TestToolScreens::toolScreen_failureShowsWhyAndRetryFetchesWhatIsLeft() {
    QFile::remove(toolPath("ffmpeg"));
    const QString later = m_server->file("later.zip");
    QFile::remove(later);
    m_server->answer(QStringLiteral("version"),
                     {{QStringLiteral("ytdlp"),
                       QJsonObject{{"update", true},
                                   {"ytdlp_version", "2099.01.01"},
                                   {"download_url", m_server->url("/files/later.zip")}}},
                      {QStringLiteral("ffmpeg"),
                       QJsonObject{{"update", false},
                                   {"ffmpeg_version", "99.1"},
                                   {"download_url", m_server->url("/files/ffmpeg.zip")}}}});
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(finished.wait(20000));
    m_screen->start();
    QTRY_COMPARE_WITH_TIMEOUT(m_screen->phase(), ToolScreenState::Failed, 20000);
    QVERIFY2(m_screen->error().contains(QLatin1String("404")), qPrintable(m_screen->error()));
    QVERIFY(m_ui->home->needUpdate()); // the screen stays, with its two ways on
    QVERIFY(!QFile::exists(toolPath("ffmpeg")));

    // The archive is there now: a retry fetches it, and the window comes back.
    QVERIFY(QFile::copy(m_server->file("yt-dlp.zip"), later));
    m_server->clearRequests();
    m_screen->retry();
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui->home->needUpdate(), 20000);
    QCOMPARE(m_server->requests(), (QStringList{"/files/later.zip", "/files/ffmpeg.zip"}));
    QCOMPARE(tool_probe::version(toolPath("yt-dlp"), "yt-dlp").valueOr({}), "2099.01.01");
    QCOMPARE(tool_probe::version(toolPath("ffmpeg"), "ffmpeg").valueOr({}), "99.1");
}

void TestToolScreens::toolScreen_continueKeepsTheToolsAndIsNotOfferedAgain() {
    serviceAnswer(m_server->url("/files/yt-dlp.zip"), true, QString(64, QLatin1Char('0')));
    const auto before = tool_fixtures::snapshot(FileService::toolDirectory());
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(finished.wait(20000));
    m_screen->start();
    QTRY_COMPARE_WITH_TIMEOUT(m_screen->phase(), ToolScreenState::Failed, 20000);
    QVERIFY(m_screen->error().contains(QLatin1String("checksum")));
    m_screen->continueWithCurrentTools();
    QVERIFY(!m_ui->home->needUpdate());
    QCOMPARE(tool_fixtures::snapshot(FileService::toolDirectory()), before);
    QCOMPARE(m_ui->settings->ytdlpVersion(), QStringLiteral("0.0.0"));
    // The periodic check leaves the same offer alone; the user's own check makes it again.
    finished.clear();
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.last().at(1).value<Outcome>(), Outcome::nothing);
    QVERIFY(!m_ui->home->needUpdate());
    m_check->run(UpdateCheck::Caller::aboutPage, [] { return true; });
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.last().at(1).value<Outcome>(), Outcome::toolsNeeded);
    QVERIFY(m_ui->home->needUpdate());
}

void TestToolScreens::toolScreen_cancelGivesTheWindowBackAtOnce() {
    serviceAnswer(m_server->url("/slow/yt-dlp.zip?rate=20"), true, m_server->sha256("yt-dlp.zip"));
    const auto before = tool_fixtures::snapshot(FileService::toolDirectory());
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(finished.wait(20000));
    m_screen->start();
    QCOMPARE(m_screen->phase(), ToolScreenState::Fetching);
    QSignalSpy installed(m_installer.get(), &ToolInstaller::finished);
    m_screen->cancel();
    QVERIFY(!m_ui->home->needUpdate());
    QCOMPARE(m_screen->phase(), ToolScreenState::Idle);
    QVERIFY(installed.wait(5000));
    QCOMPARE(installed.first().at(0).toString(), QStringLiteral("Cancelled"));
    QCOMPARE(m_screen->phase(), ToolScreenState::Idle); // the late end shows nothing
    QCOMPARE(tool_fixtures::snapshot(FileService::toolDirectory()), before);
}

void TestToolScreens::about_checkTellsWhenEverythingIsCurrent() {
    serviceAnswer(m_server->url("/files/yt-dlp.zip"), false);
    AboutViewState about(m_check.get());
    QSignalSpy notices(&about, &AboutViewState::notice);
    about.opened();
    about.checkAppVersion();
    QVERIFY(about.checking());
    QTRY_VERIFY_WITH_TIMEOUT(!about.checking(), 20000);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), QStringLiteral("Last version installed"));
    QVERIFY(notices.first().at(1).toBool());
    QVERIFY(!m_ui->home->needUpdate());
    // A page closed before the answer came shows nothing.
    about.checkAppVersion();
    about.closed();
    QTRY_VERIFY_WITH_TIMEOUT(!about.checking(), 20000);
    QCOMPARE(notices.size(), 1);
    // A check that fails says why.
    about.opened();
    m_server->answerText(QStringLiteral("version"), "<html>portal</html>");
    about.checkAppVersion();
    QTRY_VERIFY_WITH_TIMEOUT(!about.checking(), 20000);
    QCOMPARE(notices.size(), 2);
    QVERIFY(!notices.last().at(1).toBool());
    QVERIFY(notices.last().at(0).toString().contains(QLatin1String("not a JSON object")));
}

void TestToolScreens::about_listsTheToolsAndTheMakersPages() {
    AboutViewState about(m_check.get());
    QSignalSpy changed(&about, &AboutViewState::toolsChanged);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    about.opened();
    QVERIFY(changed.wait(20000));
    qputenv("PATH", path);
    const QVariantList tools = about.tools();
    QCOMPARE(tools.size(), 3);
    const QVariantMap yt = tools[0].toMap(), deno = tools[2].toMap();
    QCOMPARE(yt.value("name").toString(), QStringLiteral("yt-dlp"));
    QCOMPARE(yt.value("version").toString(), QStringLiteral("2020.01.01"));
    QCOMPARE(yt.value("source").toString(), QStringLiteral("Tarnwick's tool folder"));
    QCOMPARE(yt.value("path").toString(), toolPath("yt-dlp"));
    QCOMPARE(deno.value("source").toString(), QStringLiteral("Missing"));
    QVERIFY(deno.value("message").toString().contains(QLatin1String("deno was not found")));

    QStringList opened;
    about.openUrl = [&opened](const QUrl &url) {
        opened.append(url.toString());
        return true;
    };
    const QVariantList links = about.makerLinks();
    QCOMPARE(links.size(), 4);
    QStringList paths;
    for (const QVariant &link : links) {
        QVERIFY(about.openLink(link.toMap().value("url").toString()));
        paths.append(QUrl(opened.last()).path());
    }
    QCOMPARE(paths, (QStringList{"/termService", "/privatePolicy", "/refundPolicy", "/contactUs"}));
    QVERIFY(!about.openLink(QStringLiteral("http://morvane.app/contactUs")));
    QCOMPARE(opened.size(), 4);
}

void TestToolScreens::siteGrid_layout_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("names");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("logo");
    QTest::newRow("359") << 359.0 << 2 << false << false << 1.5 << 30;
    QTest::newRow("360") << 360.0 << 3 << false << false << 1.5 << 35;
    QTest::newRow("399") << 399.0 << 3 << false << false << 1.5 << 35;
    QTest::newRow("400") << 400.0 << 3 << true << false << 1.5 << 35;
    QTest::newRow("480") << 480.0 << 4 << true << false << 1.5 << 40;
    QTest::newRow("720") << 720.0 << 5 << true << false << 1.5 << 40;
    QTest::newRow("849") << 849.0 << 5 << true << false << 1.5 << 40;
    QTest::newRow("850") << 850.0 << 5 << true << true << 16.0 / 11.0 << 40;
    QTest::newRow("1024") << 1024.0 << 6 << true << true << 16.0 / 11.0 << 40;
}

void TestToolScreens::siteGrid_layout() {
    QFETCH(double, width);
    QFETCH(int, columns);
    QFETCH(bool, header);
    QFETCH(bool, names);
    QFETCH(double, ratio);
    QFETCH(int, logo);
    const QVariantMap layout = SiteGrid::layoutFor(width);
    QCOMPARE(layout.value("columns").toInt(), columns);
    QCOMPARE(layout.value("showHeader").toBool(), header);
    QCOMPARE(layout.value("showNames").toBool(), names);
    QCOMPARE(layout.value("aspectRatio").toDouble(), ratio);
    QCOMPARE(layout.value("logoSize").toInt(), logo);
    QCOMPARE(layout.value("topSpace").toInt(), header ? 16 : 8);
}

void TestToolScreens::siteGrid_tileOpensTheBrowserFolder() {
    SiteGrid grid(m_ui->home.get(), m_ui->router.get());
    const QVariantList sites = grid.sites();
    QCOMPARE(sites.size(), 12);
    QCOMPARE(sites[1].toMap().value("name").toString(), QStringLiteral("TikTok"));
    QCOMPARE(QUrl(sites[1].toMap().value("url").toString()).path(), QStringLiteral("/explore"));
    QCOMPARE(QUrl(sites[4].toMap().value("url").toString()).path(), QStringLiteral("/watch"));
    QCOMPARE(sites[8].toMap().value("domain"), sites[8].toMap().value("url")); // Bilibili
    for (const QVariant &site : sites)
        QVERIFY(UpdateCheck::isSafeAddress(site.toMap().value("url").toString()));
    QCOMPARE(SiteGrid::tileBackground(QColor(0xFF, 0, 0), false).name(), QStringLiteral("#f6e2e4"));
    QCOMPARE(SiteGrid::tileBorder(QColor(0xFF, 0, 0), true).alpha(), 128);
    QCOMPARE(SiteGrid::tileBorder(QColor(0xFF, 0, 0), false).alpha(), 51);

    QStringList loaded;
    grid.loadUrl = [&loaded](const QString &url) { loaded.append(url); };
    grid._navigateToBrowser(sites[1].toMap().value("url").toString());
    QCOMPARE(loaded, QStringList{sites[1].toMap().value("url").toString()});
    QCOMPARE(m_ui->home->topIndex(), 5);
    const auto browser = findFolderByType(*objectbox(), ZirFolderType::browserFolder);
    QVERIFY(browser);
    QCOMPARE(m_ui->router->location(), QStringLiteral("/zir/sidebar/%1").arg(browser->id));
}

void TestToolScreens::newApplication_opensOnlyHttps() {
    UpdatePrompt prompt(m_check.get(), m_ui->home.get());
    QStringList opened;
    prompt.openUrl = [&opened](const QUrl &url) {
        opened.append(url.toString());
        return true;
    };
    UpdateInfo info;
    info.needUpdate = true;
    info.releaseNotes = QStringLiteral("<b>New</b>");
    info.downloadUrl = QStringLiteral("http://morvane.app/setup.exe");
    m_ui->home->setUpdateInfo(info);
    QCOMPARE(prompt.releaseNotes(), QStringLiteral("<b>New</b>"));
    QVERIFY(!prompt.openNewApplication());
    QVERIFY(opened.isEmpty());
    info.downloadUrl = QStringLiteral("https://morvane.app/setup.exe");
    m_ui->home->setUpdateInfo(info);
    QVERIFY(prompt.openNewApplication());
    QCOMPARE(opened, QStringList{info.downloadUrl});

    // The check's outcomes reach the window as questions.
    QSignalSpy found(&prompt, &UpdatePrompt::newApplicationFound);
    m_server->answer(QStringLiteral("version"),
                     {{QStringLiteral("update"), true},
                      {QStringLiteral("download_url"), m_server->url("/app")},
                      {QStringLiteral("ytdlp"), QJsonObject()},
                      {QStringLiteral("ffmpeg"), QJsonObject()}});
    m_check->run(UpdateCheck::Caller::mainWindow);
    QVERIFY(found.wait(20000));
}

QTEST_MAIN(TestToolScreens)
#include "test_tool_screens.moc"
