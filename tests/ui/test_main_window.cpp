// The main window's behaviour: the pane, closing, the clipboard notification, the tool screen
// takeover and the settings page, without a display.
#include "data/media_extras_settings.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "l10n/translation_manager.h"
#include "notifications/desktop_notification.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/home_page/main_window_state.h"
#include "screens/setting_page/media_extras_state.h"
#include "screens/setting_page/settings_view_state.h"
#include "test_support.h"
#include "theme/app_theme.h"
#include "theme/system_color_scheme.h"
#include "tray_app/tray_manager_service.h"
#include "ui_fixture.h"
#include "utils/resource_paths.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A root folder the user made; the pane lists it after the fixed ones.
void addUserRootFolder(const QString &name) {
    // A parentFolderId of 0 makes the folder a root, so the next getSideBar lists it. A failed
    // QVERIFY here returns only from this helper: the test is marked failed, but the caller goes
    // on to its own next check.
    ZirFolder folder{.name = name,
                     .imageUrl = QStringLiteral("assets/svg/ic_folder.svg"),
                     .type = enumCode(ZirFolderType::defaultFolder),
                     .parentFolderId = 0};
    QVERIFY(objectbox()->addFolder(folder));
}

// Counts showings instead of talking to the desktop.
class FakeNotification final : public DesktopNotification {
public:
    using DesktopNotification::DesktopNotification;
    // Besides counting, it emits shown, so anything connected to that signal still runs as it
    // would with a real desktop notification.
    void show() override {
        ++shows;
        emit shown();
    }
    // Only counted; nothing is hidden, and the test reads the count to see whether the window
    // dismissed the notification.
    void close() override { ++closes; }
    // Public so that tests can read them through notification() after the window has shown or
    // closed it.
    int shows = 0;
    int closes = 0;
};
} // namespace

// Each private slot is one test function, and QtTest runs init before it and cleanup after it.
// Every test therefore starts from a new library, new providers and a new window. The _data slots
// feed rows to the slot of the same name without the suffix.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pane_sortsRootFoldersAndAddsSystemPages();
    void close_data();
    void close();
    void clipboard_data();
    void clipboard();
    void notificationClick_bringsTheLinkToTheDownloadFolder();
    void toolScreen_waitsForRunningDownloads();
    void rebuild_followsHomeThemeAndDownloadStates_data();
    void rebuild_followsHomeThemeAndDownloadStates();
    void paneClick_goesOnlyWhereTheLocationDiffers_data();
    void paneClick_goesOnlyWhereTheLocationDiffers();
    void paneItems_changeOnlyWithThePanesFolders();
    void linkFromAnotherStart_goesIntoTheLinkBox();
    void notices_stayUntilSolvedOrDismissed();
    void settings_storeAtOnceAndTakeEffect();
    void settings_languageRetranslates();
    void settings_downloadLimits_data();
    void settings_downloadLimits();
    void settings_downloadFolder_data();
    void settings_downloadFolder();
    void settings_unusableFolderIsRefused_data();
    void settings_unusableFolderIsRefused();
    void settings_folderNotSavedIsSaid();
    void mediaExtras_textsAreCheckedThenStored_data();
    void mediaExtras_textsAreCheckedThenStored();
    void mediaExtras_choicesAreStoredAndReadBack();

private:
    // The cast holds because init makes notificationFactory build only FakeNotification objects.
    // The tests call _initNotify before they use this, so the window has a notification to return.
    FakeNotification *notification() const {
        return static_cast<FakeNotification *>(m_window->notification());
    }
    // Owns the library, the settings, the providers, the router and the temporary folder that the
    // window and views are given raw pointers to.
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<TrayManagerService> m_tray;
    std::unique_ptr<SystemColorScheme> m_desktop;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<MainWindowState> m_window;
};

// Opens the library before the states, because the providers read their folders from it.
void TestMainWindow::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    QVERIFY_OK(m_ui->openStates(true));
    m_tray = std::make_unique<TrayManagerService>();
    // Defaults to a desktop that has a tray, so only the close rows that clear it take the no-tray
    // path.
    m_tray->setAvailable(true);
    m_desktop = std::make_unique<SystemColorScheme>();
    // The theme keeps the settings and desktop-scheme pointers, so both must outlive it. cleanup
    // destroys it before either of them.
    m_theme = std::make_unique<AppTheme>(m_ui->settings.get(), m_desktop.get());
    // Every service is passed as a raw pointer, and m_window is reset before the objects it points
    // into.
    m_window = std::make_unique<MainWindowState>(MainWindowState::Services{
        m_ui->settings.get(), m_ui->home.get(), m_ui->downloads.get(), m_ui->queue.get(),
        m_ui->router.get(), m_tray.get(), m_theme.get()});
    // Replaces the desktop notification, so clipboard and click tests run without a display and
    // can count showings and closings.
    m_window->notificationFactory = [](const QString &id, const QString &title,
                                       const QString &body) {
        return std::make_unique<FakeNotification>(id, title, body);
    };
}

// Reverse order of dependence: the window goes first because it points at the tray, theme and
// fixture; the theme goes before the desktop scheme it reads; the fixture goes last because the
// others use its settings and providers.
void TestMainWindow::cleanup() {
    m_window.reset();
    m_tray.reset();
    m_theme.reset();
    m_desktop.reset();
    m_ui.reset();
}

// The six fixed folders come first in their own order, and a user root folder follows them even
// though "Mine" would sort earlier by name.
void TestMainWindow::pane_sortsRootFoldersAndAddsSystemPages() {
    addUserRootFolder(QStringLiteral("Mine"));
    m_ui->home->getSideBar();
    QStringList names;
    for (const ZirFolder &f : m_ui->home->sideBarFolders())
        names.append(f.name);
    QCOMPARE(names,
             (QStringList{"Download", "All", "Audio", "Video", "Playlist", "Browser", "Mine"}));
    // The Download folder ends up with id 6, and every home location below is built from it:
    // "/zir/sidebar/6".
    QCOMPARE(m_ui->home->downloadFolderId(), 6);

    // English is applied so that the pane titles can be compared as plain English text.
    TranslationManager translations;
    translations.apply({QStringLiteral("en"), {}});
    const QList<PaneEntry> pane = m_ui->home->generatePaneItem();
    // 11 entries = "MY FILES" header + 7 folders (Download..Mine) + "SYSTEM" header + Setting +
    // About.
    QCOMPARE(pane.size(), 11);
    QCOMPARE(pane[0], (PaneEntry{.header = true, .title = QStringLiteral("MY FILES")}));
    // The download folder is shown as "Home" and is keyed by its route rather than its folder
    // name.
    QCOMPARE(pane[1], (PaneEntry{.key = QStringLiteral("/zir/sidebar/6"),
                                 .icon = QStringLiteral("assets/svg/ic_download.svg"),
                                 .title = QStringLiteral("Home")}));
    QCOMPARE(pane[2].title, QStringLiteral("All Files"));
    QCOMPARE(pane[7].title, QStringLiteral("Mine"));
    QCOMPARE(pane[8], (PaneEntry{.header = true, .title = QStringLiteral("SYSTEM")}));
    QCOMPARE(pane[9], (PaneEntry{.key = QStringLiteral("/zir/settings"),
                                 .icon = QStringLiteral("assets/svg/ic_settings.svg"),
                                 .title = QStringLiteral("Setting")}));
    QCOMPARE(pane[10].key, QStringLiteral("/zir/about"));
    // The index counts selectable entries only. Setting is at view position 9, and with both
    // headers skipped it is preceded by 7 folders, so its index is 7.
    QCOMPARE(m_ui->home->paneItemsForView()[9].toMap().value(QStringLiteral("index")).toInt(), 7);
}

// Hiding to the tray needs all three: the setting on, a window not full screen, and a tray on the
// desktop. Each row clears one of them, so only the first row hides.
void TestMainWindow::close_data() {
    QTest::addColumn<bool>("minimizeToTray");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<int>("action");
    QTest::newRow("to the tray") << true << false << true << int(CloseAction::HiddenToTray);
    QTest::newRow("setting off asks") << false << false << true << int(CloseAction::AskToClose);
    QTest::newRow("full screen asks") << true << true << true << int(CloseAction::AskToClose);
    QTest::newRow("no tray on this desktop asks")
        << true << false << false << int(CloseAction::AskToClose);
}

// Before closing, the window is moved off home: a list page is pushed and the top index is set to
// 4. This shows whether hiding resets them.
void TestMainWindow::close() {
    QFETCH(bool, minimizeToTray);
    QFETCH(bool, fullScreen);
    QFETCH(bool, trayAvailable);
    QFETCH(int, action);
    m_ui->settings->isMinimizeToTray(minimizeToTray);
    m_tray->setAvailable(trayAvailable);
    m_ui->router->push(QStringLiteral("/zir/list/9"));
    m_ui->home->onTopIndexChanged(4);
    bool videoStopped = false;
    m_window->stopPlayingVideo = [&videoStopped] { videoStopped = true; };
    QSignalSpy hidden(m_window.get(), &MainWindowState::hideWindowRequested);

    // CloseAction is compared as int because the row stores it as int.
    QCOMPARE(int(m_window->onWindowClose(fullScreen)), action);
    const bool toTray = action == CloseAction::HiddenToTray;
    QCOMPARE(hidden.count(), toTray ? 1 : 0);
    QCOMPARE(videoStopped, toTray);
    // Hiding to the tray returns to home. The stack falls back to the download folder and the top
    // index to 0, while asking leaves the pushed page and index 4 untouched.
    QCOMPARE(m_ui->router->location(),
             toTray ? QStringLiteral("/zir/sidebar/6") : QStringLiteral("/zir/list/9"));
    QCOMPARE(m_ui->home->topIndex(), toTray ? 0 : 4);
    // A tray icon exists only where the window went to the tray; asking makes none.
    QCOMPARE(m_tray->isActive(), toTray);
    // The tray menu has four entries: two labelled actions, a separator and Exit. Triggering Exit
    // must reach exitRequested.
    if (toTray) {
        const QList<QAction *> entries = m_tray->menu()->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0]->text(), QStringLiteral("Show window"));
        QCOMPARE(entries[1]->text(), QStringLiteral("Hide"));
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3]->text(), QStringLiteral("Exit"));
        QSignalSpy exit(m_tray.get(), &TrayManagerService::exitRequested);
        entries[3]->trigger();
        QCOMPARE(exit.count(), 1);
    }
}

void TestMainWindow::clipboard_data() {
    // Each row: the clipboard texts in order, whether the window has the focus for each, and
    // how many notifications were shown after the last one.
    QTest::addColumn<QStringList>("texts");
    // One flag per text, taken in the same order, so a row's two lists must be the same length.
    QTest::addColumn<QList<bool>>("focused");
    QTest::addColumn<int>("shows");
    // The link the window keeps after the last text, or empty if none was taken.
    QTest::addColumn<QString>("remembered");
    const QString yt = QStringLiteral("https://www.youtube.com/watch?v=abc");
    const QString yt2 = QStringLiteral("https://youtu.be/shorts/xyz");
    // yt is a long watch link and yt2 a short link with a path, so the rows can show that the site
    // and the path both matter.
    QTest::newRow("video link") << QStringList{yt} << QList<bool>{false} << 1 << yt;
    QTest::newRow("same link twice shows once")
        << QStringList{yt, yt} << QList<bool>{false, false} << 1 << yt;
    QTest::newRow("other text between does not reset")
        << QStringList{yt, "hello", yt} << QList<bool>{false, false, false} << 1 << yt;
    // The first copy, made with the window focused, is remembered without a popup. The second,
    // unfocused copy of the same link then shows nothing either, because it matches what is
    // remembered.
    QTest::newRow("focused window remembers silently")
        << QStringList{yt, yt} << QList<bool>{true, false} << 0 << yt;
    // A second, different link replaces the remembered one and shows again, so the count is 2 and
    // the title is yt2.
    QTest::newRow("two different links")
        << QStringList{yt, yt2} << QList<bool>{false, false} << 2 << yt2;
    // This row and the rows below are not taken, so nothing is shown and nothing is remembered.
    QTest::newRow("short link without a video path")
        << QStringList{"https://youtu.be/abc"} << QList<bool>{false} << 0 << "";
    QTest::newRow("not a web link")
        << QStringList{"youtube.com/watch?v=1"} << QList<bool>{false} << 0 << "";
    QTest::newRow("facebook watch")
        << QStringList{"https://www.facebook.com/watch?v=7"} << QList<bool>{false} << 1
        << "https://www.facebook.com/watch?v=7";
    QTest::newRow("other site") << QStringList{"https://vimeo.com/1"} << QList<bool>{false} << 0
                                << "";
    QTest::newRow("empty clipboard") << QStringList{""} << QList<bool>{false} << 0 << "";
}

// _initNotify must come first: it creates the notification that onClipboardChanged shows and that
// notification() casts.
void TestMainWindow::clipboard() {
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, focused);
    QFETCH(int, shows);
    QFETCH(QString, remembered);
    m_window->_initNotify();
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_window->onClipboardChanged(texts[i], focused[i]);
    QCOMPARE(notification()->shows, shows);
    QCOMPARE(m_window->lastClipboardLink(), remembered);
    // A shown notification carries the link as its title, so the user sees which link was caught.
    if (shows > 0)
        QCOMPARE(notification()->title(), remembered);
}

// With the popup switched off, the link is still remembered: a click on the notification, emitted
// by hand here, still delivers it.
void TestMainWindow::notificationClick_bringsTheLinkToTheDownloadFolder() {
    m_ui->settings->isShowPopup(false);
    m_window->_initNotify();
    // Before any link is caught, the notification carries this fixed title.
    QCOMPARE(notification()->title(), QStringLiteral("Morvane"));
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=zz");
    m_window->onClipboardChanged(link, false);
    QCOMPARE(notification()->shows, 0); // the popup is switched off
    // The window is put on a pushed video page with top index 3 and a full-size video playing, so
    // the click has everything to undo.
    m_ui->router->push(QStringLiteral("/zir/video/6/1"));
    m_ui->home->onTopIndexChanged(3);
    // Because a full-size video is reported as playing, the click must ask the view once to pop
    // that page.
    m_window->isPlayingFullSizeVideo = [] { return true; };
    QSignalSpy pop(m_window.get(), &MainWindowState::popPageRequested);
    QSignalSpy shown(m_window.get(), &MainWindowState::showWindowRequested);
    emit notification()->clicked();
    QCOMPARE(m_ui->downloads->linkText(), link);
    QCOMPARE(pop.count(), 1);
    QCOMPARE(m_ui->home->topIndex(), 0);
    // The click leaves only the home folder on the stack and top index 0. It also raises the
    // window and closes the notification once.
    QCOMPARE(m_ui->router->stack(), QStringList{QStringLiteral("/zir/sidebar/6")});
    QCOMPARE(shown.count(), 1);
    QCOMPARE(notification()->closes, 1);
}

// Holding finish keeps one queued download running until the test calls it, so the window sees a
// busy queue.
void TestMainWindow::toolScreen_waitsForRunningDownloads() {
    QueueDownloadServices::Done finish;
    m_ui->queue->enqueueRequest([&finish](QueueDownloadServices::Done done) { finish = done; });
    QSignalSpy takeover(m_window.get(), &MainWindowState::toolScreenChanged);
    m_ui->home->setNeedUpdate(true);
    // An update is needed, but a download is still running, so the tool screen is withheld.
    QVERIFY(!m_window->showToolScreen());
    // Ending the download lets the pending update take over at once, with one toolScreenChanged.
    // Clearing needUpdate gives the screen back with a second one.
    finish({});
    QVERIFY(m_window->showToolScreen());
    QCOMPARE(takeover.count(), 1);
    m_ui->home->setNeedUpdate(false);
    QVERIFY(!m_window->showToolScreen());
    QCOMPARE(takeover.count(), 2);

    QSignalSpy checks(m_window.get(), &MainWindowState::updateCheckRequested);
    // start arms the update timer: 300 * 1000 ms, which is 300 seconds. The first check waits for
    // afterFirstFrame rather than for the first tick.
    m_window->start();
    QCOMPARE(m_window->updateTimer().interval(), 300 * 1000);
    QVERIFY(m_window->updateTimer().isActive());
    m_window->afterFirstFrame();
    QCOMPARE(checks.count(), 1);
    m_window->_checkAppVersion(); // what the timer runs every 300 seconds
    QCOMPARE(checks.count(), 2);
}

// Each row changes one of the three states the window follows.
void TestMainWindow::rebuild_followsHomeThemeAndDownloadStates_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("home") << "home";
    QTest::newRow("theme") << "theme";
    QTest::newRow("download") << "download";
}

// Each row makes exactly one change, so exactly one rebuild, and therefore one video stop, is
// expected.
void TestMainWindow::rebuild_followsHomeThemeAndDownloadStates() {
    QFETCH(QString, state);
    // A download runs while the tools must be fetched: the window stays, and each rebuild
    // stops the video again.
    QueueDownloadServices::Done finish;
    // As in the tool screen test, the download runs until finish is called.
    m_ui->queue->enqueueRequest([&finish](QueueDownloadServices::Done done) { finish = done; });
    m_ui->home->setNeedUpdate(true);
    int videoStops = 0;
    m_window->stopPlayingVideo = [&videoStops] { ++videoStops; };
    if (state == QLatin1String("home"))
        m_ui->home->onTopIndexChanged(2);
    else if (state == QLatin1String("theme"))
        m_theme->setMode(AppTheme::Dark);
    else
        m_ui->downloads->setLinkText(QStringLiteral("https://www.youtube.com/watch?v=a"));
    // One change gives one stop. The rebuild still withholds the tool screen while the download
    // runs, and shows it once finish ends the download.
    QCOMPARE(videoStops, 1);
    QVERIFY(!m_window->showToolScreen());
    finish({});
    QVERIFY(m_window->showToolScreen());
}

// Each row gives the stack before, the key clicked and the stack after.
void TestMainWindow::paneClick_goesOnlyWhereTheLocationDiffers_data() {
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("after");
    const QString home = QStringLiteral("/zir/sidebar/6");
    QTest::newRow("another folder")
        << QStringList{home} << "/zir/sidebar/1" << QStringList{"/zir/sidebar/1"};
    QTest::newRow("the page shown stays as it is")
        << QStringList{home, "/zir/list/9"} << "/zir/list/9" << QStringList{home, "/zir/list/9"};
    QTest::newRow("below a pushed page replaces the stack")
        << QStringList{home, "/zir/list/9"} << home << QStringList{home};
}

// The router starts at home, which is the first entry of stack, so only the later entries are
// pushed.
void TestMainWindow::paneClick_goesOnlyWhereTheLocationDiffers() {
    QFETCH(QStringList, stack);
    QFETCH(QString, key);
    QFETCH(QStringList, after);
    for (const QString &location : stack.mid(1))
        m_ui->router->push(location);
    QSignalSpy routed(m_ui->router.get(), &Router::changed);
    // The top index follows the click even where the route stays unchanged.
    m_window->onPaneItemClicked(key, 3);
    QCOMPARE(m_ui->home->topIndex(), 3);
    QCOMPARE(m_ui->router->stack(), after);
    // Router::changed fires once when the stack differs and never when the click lands on the page
    // already shown.
    QCOMPARE(routed.count(), stack == after ? 0 : 1);
}

// Top index, needUpdate and update info do not touch the folder list, so regenerating the pane
// with them changed must not signal.
void TestMainWindow::paneItems_changeOnlyWithThePanesFolders() {
    QSignalSpy pane(m_ui->home.get(), &HomeProvider::paneItemsChanged);
    m_ui->home->onTopIndexChanged(3);
    m_ui->home->setNeedUpdate(true);
    m_ui->home->setUpdateInfo(std::nullopt);
    // These are the same entries again, so paneItemsChanged stays silent.
    m_ui->home->generatePaneItem(); // the same entries again
    QCOMPARE(pane.count(), 0);
    // A new root folder changes the pane's folders, so one paneItemsChanged is expected.
    addUserRootFolder(QStringLiteral("Mine"));
    m_ui->home->getSideBar();
    m_ui->home->generatePaneItem();
    QCOMPARE(pane.count(), 1);
    // With Mine added there are 7 folders before Setting, so its index is 7, and home stays at 0.
    QCOMPARE(m_ui->home->paneIndexOf(QStringLiteral("/zir/settings")), 7);
    QCOMPARE(m_ui->home->paneIndexOf(QStringLiteral("/zir/sidebar/6")), 0);
}

// A link handed over by another start of the app goes through the same path as a notification
// click: the page is popped, the app goes home, and the window is raised.
void TestMainWindow::linkFromAnotherStart_goesIntoTheLinkBox() {
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=second");
    m_ui->router->push(QStringLiteral("/zir/video/6/1"));
    m_ui->home->onTopIndexChanged(3);
    m_window->isPlayingFullSizeVideo = [] { return true; };
    QSignalSpy pop(m_window.get(), &MainWindowState::popPageRequested);
    QSignalSpy shown(m_window.get(), &MainWindowState::showWindowRequested);
    // Surrounding spaces and the newline are trimmed, so the link box gets the bare link.
    m_window->openLink(QStringLiteral("  ") + link + QStringLiteral("\n"));
    QCOMPARE(m_ui->downloads->linkText(), link);
    QCOMPARE(pop.count(), 1);
    QCOMPARE(m_ui->home->topIndex(), 0);
    QCOMPARE(m_ui->router->stack(), QStringList{QStringLiteral("/zir/sidebar/6")});
    QCOMPARE(shown.count(), 1);

    // A start without a link only brings the window up; the page and the link box stay.
    m_ui->router->go(QStringLiteral("/zir/about"));
    // An empty link only raises the window. The About page and the earlier link text remain.
    m_window->openLink(QString());
    QCOMPARE(m_ui->downloads->linkText(), link);
    QCOMPARE(m_ui->router->location(), QStringLiteral("/zir/about"));
    QCOMPARE(shown.count(), 2);
}

// Notices are kept by key and shown as one text, one line per key in the order the keys were first
// set.
void TestMainWindow::notices_stayUntilSolvedOrDismissed() {
    QSignalSpy changed(m_window.get(), &MainWindowState::noticeChanged);
    // The third argument makes this notice offer a way to the settings. Only the download-folder
    // notice is given it.
    m_window->setNotice(QStringLiteral("downloadFolder"), QStringLiteral("folder gone"), true);
    m_window->setNotice(QStringLiteral("settingsSave"), QStringLiteral("not saved"));
    QCOMPARE(m_window->notice(), QStringLiteral("folder gone\nnot saved"));
    QVERIFY(m_window->noticeOffersSettings());
    // Setting a key again replaces its text in place, so the folder line stays first.
    m_window->setNotice(QStringLiteral("settingsSave"), QStringLiteral("still not saved"));
    QCOMPARE(m_window->notice(), QStringLiteral("folder gone\nstill not saved"));

    // Opening settings from the notice changes the route and the top index but clears no notice,
    // and it emits no noticeChanged.
    m_window->openSettingsFromNotice();
    QCOMPARE(m_ui->router->location(), QStringLiteral("/zir/settings"));
    QCOMPARE(m_ui->home->topIndex(), m_ui->home->paneIndexOf(QStringLiteral("/zir/settings")));
    QVERIFY(!m_window->notice().isEmpty()); // going there solves nothing yet

    m_window->removeNotice(QStringLiteral("downloadFolder"));
    QCOMPARE(m_window->notice(), QStringLiteral("still not saved"));
    // The settings offer goes away with the only notice that made it.
    QVERIFY(!m_window->noticeOffersSettings());
    m_window->dismissNotice();
    QCOMPARE(m_window->notice(), QString());
    // 5 = three setNotice calls + one removeNotice + one dismissNotice.
    QCOMPARE(changed.count(), 5);
}

// Theme and translations are null because only the tray and the settings store are used here.
void TestMainWindow::settings_storeAtOnceAndTakeEffect() {
    SettingsViewState view(m_ui->settings.get(), nullptr, m_tray.get(), nullptr);
    // Defaults: popup on, external player off, minimize to tray on.
    QVERIFY(view.isShowPopup() && !view.isUseExternalPlayer() && view.isMinimizeToTray());
    view.setShowPopup(false);
    view.setUseExternalPlayer(true);
    QCOMPARE(m_ui->settings->isShowPopup(), false);
    QCOMPARE(m_ui->settings->isUseExternalPlayer(), true);
    // The tray icon follows this setting right away: it goes when the setting is cleared, and
    // comes back with its four-entry menu when the setting is set.
    view.setMinimizeToTray(false);
    QCOMPARE(m_ui->settings->isMinimizeToTray(), false);
    QVERIFY(!m_tray->isActive());
    view.setMinimizeToTray(true);
    QVERIFY(m_tray->isActive());
    QCOMPARE(m_tray->menu()->actions().size(), 4);
    // 1100 is the smallest width that gets the wide layout.
    QVERIFY(SettingsViewState::isWideLayout(1100));
    QVERIFY(!SettingsViewState::isWideLayout(1099));
}

// Rows show the clamping: jobs 1..10 and fragments 1..16. 20 becomes 10, 30 becomes 16, and 0
// becomes 1 for both.
void TestMainWindow::settings_downloadLimits_data() {
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("fragments");
    QTest::addColumn<int>("storedJobs");
    QTest::addColumn<int>("storedFragments");
    QTest::newRow("in range") << 5 << 8 << 5 << 8;
    QTest::newRow("too many") << 20 << 30 << 10 << 16;
    QTest::newRow("none") << 0 << 0 << 1 << 1;
}

// Both limits are stored at once, as they can be: clamped to their ranges.
void TestMainWindow::settings_downloadLimits() {
    // The defaults are 3 jobs and 4 fragments, with 10 job choices and fragment choices up to
    // "16".
    QFETCH(int, jobs);
    QFETCH(int, fragments);
    QFETCH(int, storedJobs);
    QFETCH(int, storedFragments);
    SettingsViewState view(m_ui->settings.get(), nullptr, m_tray.get(), nullptr);
    QCOMPARE(view.downloadsAtOnce(), 3);
    QCOMPARE(view.concurrentFragments(), 4);
    QCOMPARE(view.downloadsAtOnceChoices().size(), 10);
    QCOMPARE(view.concurrentFragmentsChoices().last(), QStringLiteral("16"));
    QSignalSpy changed(&view, &SettingsViewState::changed);
    view.setDownloadsAtOnce(jobs);
    view.setConcurrentFragments(fragments);
    // Each setter emits changed once, even when it stored a clamped value.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_ui->settings->downloadsAtOnce(), storedJobs);
    QCOMPARE(m_ui->settings->concurrentFragments(), storedFragments);
    QCOMPARE(view.downloadsAtOnce(), storedJobs);
    QCOMPARE(view.concurrentFragments(), storedFragments);
    // A new view reads the clamped values back from the store, so the clamping is in what was
    // saved and not only in the view.
    SettingsViewState reopened(m_ui->settings.get(), nullptr, m_tray.get(), nullptr);
    QCOMPARE(reopened.downloadsAtOnce(), storedJobs);
    QCOMPARE(reopened.concurrentFragments(), storedFragments);
}

// A language is chosen by its index in languageNames, which lists each language under its own
// name.
void TestMainWindow::settings_languageRetranslates() {
    TranslationManager translations;
    translations.apply({QStringLiteral("en"), {}});
    SystemColorScheme desktop;
    AppTheme theme(m_ui->settings.get(), &desktop);
    SettingsViewState view(m_ui->settings.get(), &theme, m_tray.get(), &translations);
    QCOMPARE(view.languageName(), QStringLiteral("English"));
    QSignalSpy themeChanged(&theme, &AppTheme::changed);
    // The choice stores the zh_TW locale, swaps the translation table, and makes the theme emit
    // changed once so the texts drawn from it are redone.
    view.chooseLanguage(view.languageNames().indexOf(QStringLiteral("繁體中文")));
    QCOMPARE(m_ui->settings->locale().toString(), QStringLiteral("zh_TW"));
    QCOMPARE(themeChanged.count(), 1);
    QCOMPARE(translations.table(), QStringLiteral("zh_TW"));
    // The text looked up by id is no longer the English "Setting", which shows that the table is
    // in use.
    QVERIFY(qtTrId("setting") != QStringLiteral("Setting"));

    SettingsViewState reopened(m_ui->settings.get(), &theme, m_tray.get(), &translations);
    QCOMPARE(reopened.languageName(), QStringLiteral("繁體中文"));
    // An index outside the list is ignored, and the stored locale stays zh_TW.
    view.chooseLanguage(99); // not in the list: nothing changes
    QCOMPARE(m_ui->settings->locale().toString(), QStringLiteral("zh_TW"));
    // Translation lookups through qtTrId serve the whole process, so English is put back for the
    // test functions that follow.
    translations.apply({QStringLiteral("en"), {}});
}

// The names include characters that have a meaning in URLs and characters outside Latin, so the
// picker's URL must decode back to the same path.
void TestMainWindow::settings_downloadFolder_data() {
    QTest::addColumn<QString>("name"); // below the test's folder
    QTest::newRow("new folder") << "new/place";
    QTest::newRow("characters special in addresses") << "50% #1 ?x";
    QTest::newRow("non-Latin") << "Видео 動画";
}

// The "new/place" row is two levels that do not exist yet, so choosing the folder must create
// both.
void TestMainWindow::settings_downloadFolder() {
    QFETCH(QString, name);
    SettingsViewState view(m_ui->settings.get(), nullptr, m_tray.get(), nullptr);
    QSignalSpy chosen(&view, &SettingsViewState::downloadFolderChosen);
    const QString folder = m_ui->dir->filePath(name);
    // What the folder picker gives back, and where it starts next time.
    QVERIFY(view.chooseDownloadFolderUrl(QUrl::fromLocalFile(folder)));
    QCOMPARE(m_ui->settings->pathDonwload(), folder);
    QCOMPARE(view.downloadFolder(), folder);
    QCOMPARE(view.downloadFolderUrl().toLocalFile(), folder);
    QCOMPARE(view.downloadFolderError(), QString());
    QCOMPARE(chosen.count(), 1);
    // The folder exists on disk after the choice, not only in the settings.
    QVERIFY(QFileInfo(folder).isDir());
}

// Rows give a folder that cannot be made because a file lies in its path, and one that exists but
// takes no files. Only the start of the error is compared, because the system's reason follows it.
void TestMainWindow::settings_unusableFolderIsRefused_data() {
    QTest::addColumn<QString>("folder"); // "@" is the test's folder
    QTest::addColumn<QString>("error");
    QTest::newRow("below a file") << "@/file/below"
                                  << "Cannot create the folder @/file/below: ";
    QTest::newRow("takes no files") << "/proc"
                                    << "Cannot write to the folder /proc: ";
}

void TestMainWindow::settings_unusableFolderIsRefused() {
    QFETCH(QString, folder);
    QFETCH(QString, error);
    // "@" is replaced in both the folder and the error, so the expected text holds the same path
    // as the one reported.
    folder.replace(QLatin1Char('@'), m_ui->dir->path());
    error.replace(QLatin1Char('@'), m_ui->dir->path());
    // An empty file named "file" makes "@/file/below" lie under a regular file.
    QFile blocker(m_ui->dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsViewState view(m_ui->settings.get(), nullptr, m_tray.get(), nullptr);
    const QString before = view.downloadFolder();
    QSignalSpy failed(&view, &SettingsViewState::downloadFolderFailed);
    QSignalSpy chosen(&view, &SettingsViewState::downloadFolderChosen);
    // The refusal emits downloadFolderFailed once and downloadFolderChosen never, and it leaves
    // the error text set.
    QVERIFY(!view.chooseDownloadFolder(folder));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(chosen.count(), 0);
    // On failure the actual error text is printed.
    QVERIFY2(view.downloadFolderError().startsWith(error), qPrintable(view.downloadFolderError()));
    // Nothing stored, and the page shows the folder still in force.
    QCOMPARE(m_ui->settings->pathDonwload(), QString());
    QCOMPARE(view.downloadFolder(), before);
    // The file service keeps the base folder it had before the refused choice.
    QCOMPARE(FileService::instance()._baseDir(), before);
}

// A store of its own, at a path the test can break, and not the fixture's settings.
void TestMainWindow::settings_folderNotSavedIsSaid() {
    const QString conf = m_ui->dir->filePath(QStringLiteral("conf"));
    StorageService settings(conf);
    QVERIFY(settings.init());
    SettingsViewState view(&settings, nullptr, m_tray.get(), nullptr);
    const QString folder = m_ui->dir->filePath(QStringLiteral("taken"));
    // The settings folder turns into a file: the choice cannot be saved.
    QVERIFY(QDir(conf).removeRecursively());
    QFile blocker(conf);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The choice reports failure, and the error says that the settings file could not be saved.
    QVERIFY(!view.chooseDownloadFolder(folder));
    QVERIFY2(view.downloadFolderError().startsWith(QStringLiteral("Cannot save the settings file")),
             qPrintable(view.downloadFolderError()));
    // Unlike a refused folder, this one is taken for the running session even though it could not
    // be saved.
    QCOMPARE(view.downloadFolder(), folder); // in force for this run, and said so
}

namespace {
// The settings page's form of the media extras, backed by the settings as the window does.
std::unique_ptr<MediaExtrasState> extrasDefaults(StorageService &settings) {
    // Both lambdas capture settings by reference, so the store must outlive the returned state.
    // Each state made this way reads what the last one wrote.
    return std::make_unique<MediaExtrasState>(
        [&settings] { return media_extras_settings::read(settings); },
        [&settings](const MediaExtras &extras) { media_extras_settings::write(settings, extras); });
}
} // namespace

void TestMainWindow::mediaExtras_textsAreCheckedThenStored_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("shown"); // the value in force afterwards
    // Taken texts come back in their normal form: " en, pt-BR " loses its outer spaces, "de,all"
    // becomes "all", "2m" becomes "2M", and a blank speed means no limit.
    QTest::newRow("languages") << "languages"
                               << " en, pt-BR " << true << "en, pt-BR";
    QTest::newRow("all languages") << "languages"
                                   << "de,all" << true << "all";
    QTest::newRow("no languages") << "languages"
                                  << "" << true << "";
    // Refused: a language that looks like an option, languages split by spaces, a speed in words
    // or below zero, and a server that is not http(s).
    QTest::newRow("languages with an option") << "languages"
                                              << "en,--exec=x" << false << "fr";
    QTest::newRow("languages with spaces") << "languages"
                                           << "en de" << false << "fr";
    QTest::newRow("speed") << "speed"
                           << "2m" << true << "2M";
    QTest::newRow("fractional speed") << "speed"
                                      << "1.5K" << true << "1.5K";
    QTest::newRow("no limit") << "speed"
                              << " " << true << "";
    QTest::newRow("speed in words") << "speed"
                                    << "fast" << false << "300K";
    QTest::newRow("negative speed") << "speed"
                                    << "-1M" << false << "300K";
    QTest::newRow("server") << "api"
                            << "http://127.0.0.1:8/api" << true << "http://127.0.0.1:8/api";
    QTest::newRow("public server") << "api"
                                   << "" << true << "";
    QTest::newRow("server by ftp") << "api"
                                   << "ftp://host/x" << false << "https://sb.example";
}

// A text is stored in its normal form when it is taken; a refused one leaves the value in force
// as it was, stored and shown, and says why in the user's language.
void TestMainWindow::mediaExtras_textsAreCheckedThenStored() {
    // The three valid starting values are set before the spy is made, so they do not add to the
    // count.
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QString, shown);
    std::unique_ptr<MediaExtrasState> form = extrasDefaults(*m_ui->settings);
    QVERIFY(form->setSubtitleLanguages(QStringLiteral("fr")));
    QVERIFY(form->setSpeedLimit(QStringLiteral("300K")));
    QVERIFY(form->setSponsorBlockApi(QStringLiteral("https://sb.example")));
    // Made after the starting values, so it counts only the setter under test.
    QSignalSpy changed(form.get(), &MediaExtrasState::changed);

    bool result = false;
    QString error;
    // Picks the getter of the field under test, so the same check can read both this form and a
    // new one.
    const auto value = [&field](const MediaExtrasState &f) {
        return field == QLatin1String("languages") ? f.subtitleLanguages()
               : field == QLatin1String("speed")   ? f.speedLimit()
                                                   : f.sponsorBlockApi();
    };
    if (field == QLatin1String("languages")) {
        result = form->setSubtitleLanguages(text);
        error = form->subtitleLanguagesError();
    } else if (field == QLatin1String("speed")) {
        result = form->setSpeedLimit(text);
        error = form->speedLimitError();
    } else {
        result = form->setSponsorBlockApi(text);
        error = form->sponsorBlockApiError();
    }
    QCOMPARE(result, taken);
    // A taken text leaves no error, and a refused one always leaves some.
    QCOMPARE(error.isEmpty(), taken);
    QCOMPARE(changed.count(), 1); // the field shows the outcome either way
    QCOMPARE(value(*form), shown);
    // A new form reads the store, so this checks what was saved and not only what is shown.
    // Refused rows still find the starting value.
    QCOMPARE(value(*extrasDefaults(*m_ui->settings)), shown); // as stored
    QCOMPARE(media_extras_settings::read(*m_ui->settings), form->extras());

    // open clears all three error texts.
    form->open(); // the page opened again forgets the refusal
    QVERIFY(form->subtitleLanguagesError().isEmpty() && form->speedLimitError().isEmpty() &&
            form->sponsorBlockApiError().isEmpty());
}

// The choices of menus and boxes are stored at once and read back by the next form, and the
// record they make is what the next download command is built from.
void TestMainWindow::mediaExtras_choicesAreStoredAndReadBack() {
    // Menu and box choices are given as indexes, and indexes with no choice are ignored. Format 1
    // gives "vtt", codec 2 gives small, and sponsor block 2 gives mark.
    std::unique_ptr<MediaExtrasState> form = extrasDefaults(*m_ui->settings);
    QCOMPARE(form->extras(), MediaExtras()); // nothing stored: the defaults
    form->setAutoSubtitles(true);
    form->setSubtitlesBeside(true);
    form->setSubtitleFileFormat(1);
    form->setCover(false);
    form->setMetadata(false);
    form->setChapters(false);
    form->setCodec(2);
    // Codec 7 has no choice, so codec stays small from the call before.
    form->setCodec(7); // no such choice: ignored
    form->setSponsorBlock(2);
    form->setSponsorCategory(QStringLiteral("intro"), true);
    form->setSponsorCategory(QStringLiteral("sponsor"), false);
    // An unknown category name is ignored, and "sponsor" was turned off, so only "intro" remains.
    form->setSponsorCategory(QStringLiteral("no-such"), true);

    MediaExtras expected;
    expected.autoSubtitles = true;
    expected.subtitlesBeside = true;
    expected.subtitleFileFormat = QStringLiteral("vtt");
    expected.cover = expected.metadata = expected.chapters = false;
    expected.codec = MediaExtras::Codec::small;
    expected.sponsorBlock = MediaExtras::SponsorBlock::mark;
    expected.sponsorCategories = QStringList{QStringLiteral("intro")};
    QCOMPARE(form->extras(), expected);
    // A new form reads the same record back, so every choice was stored as soon as it was made.
    QCOMPARE(extrasDefaults(*m_ui->settings)->extras(), expected);

    // A choice needs one category: the last one stays ticked.
    form->setSponsorCategory(QStringLiteral("intro"), false);
    QCOMPARE(form->sponsorCategories(), QStringList{QStringLiteral("intro")});
    // "all" is never offered as a category name.
    QVERIFY(!form->sponsorCategoryNames().contains(QStringLiteral("all")));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
