/*
 * Builds, owns and wires every service and QML-facing state of the program, in a fixed start-up
 * order. start() opens the library first; the services and shared states are made only when it
 * opened, while makeRoot always runs so the window can still show the error. The services are
 * registered with the ServiceRegistry singleton as shared pointers, and the page states get raw
 * pointers to them. Start-up problems gather in m_problems and become notices only after the main
 * window has started. quit() pauses the downloads before asking main() to end the loop, and the
 * destructor tears the states down in a set order.
 */
#include "tarnwick_app.h"

#include "app_log_categories.h"
#include "data/library_startup.h"
#include "data/media_extras_settings.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "domain/services/foreign_runs.h"
#include "domain/services/live_progress.h"
#include "domain/services/proxy_setting.h"
#include "domain/services/queue_download_services.h"
#include "domain/services/services_shutdown.h"
#include "l10n/translation_manager.h"
#include "library_view.h"
#include "notifications/finish_notices.h"
#include "platform/platform.h"
#include "player/players.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "provider/music_player_provider.h"
#include "provider/video_player_provider.h"
#include "qml_registration.h"
#include "router.h"
#include "run_hooks.h"
#include "screens/about/about_view_state.h"
#include "screens/about/site_grid.h"
#include "screens/browser_page/browser_page_controller.h"
#include "screens/browser_page/browser_paint_report.h"
#include "screens/browser_page/sign_in_alternatives.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/file_opener.h"
#include "screens/explorer_page/library_menus.h"
#include "screens/explorer_page/recent_downloads.h"
#include "screens/home_page/main_window_state.h"
#include "screens/home_page/update_prompt.h"
#include "screens/setting_page/media_extras_state.h"
#include "screens/setting_page/network_settings_state.h"
#include "screens/setting_page/settings_view_state.h"
#include "screens/splash/tool_screen_state.h"
#include "shell/tool_installer.h"
#include "shell/tool_lookup.h"
#include "shell/update_check.h"
#include "startup_notices.h"
#include "theme/app_theme.h"
#include "theme/system_color_scheme.h"
#include "tray_app/tray_manager_service.h"
#include "utils/resource_paths.h"
#include "utils/service_registry.h"
#include "webview_manager.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

TarnwickApp::TarnwickApp(Options options, QObject *parent) : QObject(parent), m_options(options) {}

// The states that keep raw pointers into the shared services are reset here first, and
// releaseSharedServices runs last, after them. Reset on a null pointer does nothing, so this also
// works after a failed start.
TarnwickApp::~TarnwickApp() {
    m_foreignRuns.reset();
    m_finishNotices.reset();
    m_explorerPage.reset();
    m_libraryMenus.reset();
    m_recentDownloads.reset();
    m_requests.reset();
    m_mainWindow.reset();
    // Without an opened library makeSharedStates never ran, so m_players is null. The players are
    // disposed here; the object itself goes with the other members.
    if (m_players)
        m_players->dispose();
    m_toolScreen.reset();
    m_about.reset();
    m_updatePrompt.reset();
    m_toolInstaller.reset();
    m_updateCheck.reset();
    releaseSharedServices();
}

void TarnwickApp::start() {
    // A failed initialization is only logged, and start-up goes on.
    if (m_options.webEngine) {
        if (Status web = WebViewManager::instance().initialize(); !web)
            qCDebug(lcUi).noquote()
                << web.error(); // the browser goes without; nothing else is affected
    }
    // The media player library reads numbers with the C locale only.
    setlocale(LC_NUMERIC, "C");
    initResourcePath();
    openLibrary();
    // m_startupError is set only by openLibrary, so after a library failure neither makeServices
    // nor makeSharedStates runs, and every member they fill stays null.
    if (m_startupError.isEmpty())
        makeServices();
    if (m_startupError.isEmpty())
        makeSharedStates();
    // This runs in both cases: it returns early on its own when the library failed.
    makeRoot();
}

// On failure only the error text is kept, as m_startupError. On success the box goes to
// installObjectBox, and objectbox() returns it from then on.
void TarnwickApp::openLibrary() {
    auto box = openLibraryAtStartup();
    if (!box) {
        m_startupError = box.error();
        return;
    }
    installObjectBox(std::move(box).value());
}

// The settings come first because every later step reads them. A settings init failure does not
// stop start-up: its text goes to m_problems, and only a successful init reports a broken copy.
void TarnwickApp::makeServices() {
    ServiceRegistry &registry = ServiceRegistry::instance();
    m_settings = std::make_shared<StorageService>();
    registry.registerService(m_settings);
    if (Status s = m_settings->init(); !s) {
        qCWarning(lcUi).noquote() << s.error();
        m_problems.settingsError = s.error();
    } else {
        m_problems.brokenSettingsCopy = m_settings->brokenCopy();
    }
    // Before any page or tool download: Qt's connections and the browser follow the proxy.
    proxy_setting::applyToNetwork();
    // This needs the initialized settings, since it reads the stored folder from them.
    openDownloadFolder();
    m_queue = std::make_shared<QueueDownloadServices>();
    registry.registerService(m_queue);
    m_tray = std::make_shared<TrayManagerService>();
    registry.registerService(m_tray);
}

// The stored download folder, or the default one for this run when the stored one cannot
// take files (a drive that is gone, a folder without permission); the stored value is kept.
void TarnwickApp::openDownloadFolder() {
    // When the stored folder works, nothing is recorded and no notice is shown.
    FileService &files = FileService::instance();
    const Status stored = files.initFromSettings(*m_settings);
    if (stored)
        return;
    qCWarning(lcUi).noquote() << stored.error();
    m_problems.downloadFolderError = stored.error();
    // The fallback is tried only when a folder was stored. Its outcome is kept either as the
    // default folder's path or as its error, for startup_notices.
    if (!m_settings->pathDonwload().isEmpty()) {
        m_problems.storedFolderGiven = true;
        if (const Status fallback = files.init(QString()); fallback)
            m_problems.defaultFolder = files._baseDir();
        else
            m_problems.defaultFolderError = fallback.error();
    }
}

// The home state is initialized before it is registered. makeBrowser comes last because it needs
// the settings and the queue made earlier.
void TarnwickApp::makeSharedStates() {
    ServiceRegistry &registry = ServiceRegistry::instance();
    m_home = std::make_shared<HomeProvider>(objectbox());
    m_home->init();
    registry.registerService(m_home);
    m_foreignRuns = std::make_unique<ForeignRuns>(objectbox());
    m_foreignRuns->start();
    m_downloads = std::make_shared<DownloadProvider>(m_settings.get());
    registry.registerService(m_downloads);
    // libmpv itself is loaded by the first file that plays.
    m_players = std::make_unique<Players>(
        objectbox(), m_settings.get(), nullptr,
        Players::Options{.library = m_options.mpvLibrary, .nullAudio = m_options.silentPlayers});
    // The music and video providers are registered separately, as the shared pointers Players
    // hands out.
    registry.registerService(m_players->music());
    registry.registerService(m_players->video());
    makeBrowser();
}

// The browser's state is light: its web profile is made when the browser is first shown.
void TarnwickApp::makeBrowser() {
    m_browser = std::make_shared<BrowserPageController>(m_settings.get(), m_queue.get());
    ServiceRegistry::instance().registerService(m_browser);
    m_signInAlternatives = std::make_unique<SignInAlternatives>(QDir::homePath());
    // The paint report exists only when the run hook asks for it; otherwise the member stays null.
    if (run_hooks::reportsBrowserPaint())
        m_browserPaintReport = std::make_unique<BrowserPaintReport>(m_browser.get());
}

// The theme, router, translations and library view are made even after a library failure, because
// the error view needs them. Everything after the early return is made only with an opened
// library, so those members may be null.
void TarnwickApp::makeRoot() {
    m_systemScheme = std::make_unique<SystemColorScheme>();
    m_theme = std::make_unique<AppTheme>(m_settings.get(), m_systemScheme.get());
    const QString startLocation = run_hooks::startLocation();
    // The run hook's location wins. Without it the home state's download location is used, and
    // when the library failed (m_home null) the literal sidebar path is used.
    m_router = std::make_unique<Router>(!startLocation.isEmpty() ? startLocation
                                        : m_home                 ? m_home->downloadLocation()
                                                 : QStringLiteral("/zir/sidebar/0"));
    m_translations = std::make_unique<TranslationManager>();
    // Applied before any page state exists, so texts built later are already in the chosen
    // language.
    m_translations->apply(m_theme->locale());
    m_library = std::make_unique<LibraryView>();
    if (!m_startupError.isEmpty())
        return;
    m_home->generatePaneItem();
    connect(m_translations.get(), &TranslationManager::changed, m_home.get(),
            &HomeProvider::generatePaneItem);
    // A change in the library's folders refreshes the sidebar before the pane items are rebuilt
    // from it.
    connect(objectbox(), &ObjectBox::foldersChanged, m_home.get(), [this] {
        m_home->getSideBar();
        m_home->generatePaneItem();
    });
    // The main window must exist before makeUpdates, connectPlayers, makeFinishNotices and
    // reportStartupProblems, since each of them connects to it or sets its callbacks.
    m_mainWindow = std::make_unique<MainWindowState>(
        MainWindowState::Services{m_settings.get(), m_home.get(), m_downloads.get(), m_queue.get(),
                                  m_router.get(), m_tray.get(), m_theme.get()});
    m_settingsView = std::make_unique<SettingsViewState>(m_settings.get(), m_theme.get(),
                                                         m_tray.get(), m_translations.get());
    m_networkSettings = std::make_unique<NetworkSettingsState>(m_settings.get(), m_browser.get());
    // m_requests is needed by the explorer page below and by makeFinishNotices and
    // makeMediaExtras.
    m_requests = std::make_unique<DownloadRequests>(m_queue.get(), m_settings.get());
    m_fileOpener = std::make_unique<FileOpener>(m_settings.get());
    m_explorerPage = std::make_unique<ExplorerPageState>(
        ExplorerPageState::Services{objectbox(), m_requests.get(), m_downloads.get(), m_home.get(),
                                    m_router.get(), m_fileOpener.get(), &LiveProgress::instance()});
    m_libraryMenus = std::make_unique<LibraryMenus>(objectbox());
    m_recentDownloads = std::make_unique<RecentDownloads>(RecentDownloads::Services{
        objectbox(), &LiveProgress::instance(), m_home.get(), m_router.get(), m_fileOpener.get()});
    // The browser's downloads are queued like a link pasted on the library page.
    connect(m_browser.get(), &BrowserPageController::downloadRequested, m_requests.get(),
            &DownloadRequests::onDowload);
    connect(m_requests.get(), &DownloadRequests::signInDialogRequested, m_browser.get(),
            &BrowserPageController::signInRequired);
    connect(m_tray.get(), &TrayManagerService::exitRequested, this, &TarnwickApp::quit);
    makeUpdates();
    connectPlayers();
    makeFinishNotices();
    makeMediaExtras();
    // The window state starts and rebuilds before the notices are set on it. The clipboard is
    // watched only once the window can take pasted links.
    m_mainWindow->start();
    m_mainWindow->rebuild();
    reportStartupProblems();
    watchClipboard();
}

// The texts are made here, once the language tables are loaded.
void TarnwickApp::reportStartupProblems() {
    // One key is used to set the notice and to remove it, so choosing a folder in the settings
    // clears the notice.
    const QString folderKey = QStringLiteral("downloadFolder");
    if (const QString notice = startup_notices::downloadFolderNotice(m_problems); !notice.isEmpty())
        m_mainWindow->setNotice(folderKey, notice, true);
    if (const QString notice = startup_notices::settingsNotice(m_problems); !notice.isEmpty())
        m_mainWindow->setNotice(QStringLiteral("settingsFile"), notice);
    connect(m_settingsView.get(), &SettingsViewState::downloadFolderChosen, m_mainWindow.get(),
            [this, folderKey] { m_mainWindow->removeNotice(folderKey); });
    // Each later failed write shows a notice under the single "settingsSave" key.
    connect(m_settings.get(), &StorageService::writeFailed, m_mainWindow.get(),
            [this](const QString &, const QString &error) {
                m_mainWindow->setNotice(QStringLiteral("settingsSave"),
                                        startup_notices::settingNotSaved(error));
            });
}

// Without a main window the library never opened, so closing always quits.
int TarnwickApp::onWindowClose(bool fullScreen) {
    if (!m_mainWindow) {
        quit();
        return CloseAction::Quit;
    }
    return m_mainWindow->onWindowClose(fullScreen);
}

// Without requests (library not opened) this only emits the signal.
void TarnwickApp::quit() {
    // Running downloads stop paused, with what they downloaded, to be resumed later.
    if (m_requests)
        m_requests->pauseAll();
    emit quitRequested();
}

// With no main window (error view) the window is only raised, and the link is dropped.
void TarnwickApp::openLink(const QString &link) {
    if (m_mainWindow)
        m_mainWindow->openLink(link);
    else
        emit showWindowRequested();
}

// The update check feeds the home state. When a fetch is planned, the home state is marked as
// needing an update.
void TarnwickApp::makeUpdates() {
    m_updateCheck = std::make_unique<UpdateCheck>(m_settings.get());
    connect(m_updateCheck.get(), &UpdateCheck::updateInfoFound, m_home.get(),
            &HomeProvider::setUpdateInfo);
    connect(m_updateCheck.get(), &UpdateCheck::fetchPlanned, m_home.get(),
            [home = m_home.get()] { home->setNeedUpdate(true); });
    m_toolInstaller = std::make_unique<ToolInstaller>(m_settings.get());
    // Captures the queue's shared pointer, so the check stays valid for as long as the installer
    // holds the function. It is true while at least one download runs.
    m_toolInstaller->downloadsRunning = [queue = m_queue] { return queue->runningCount() > 0; };
    m_toolScreen =
        std::make_unique<ToolScreenState>(m_home.get(), m_updateCheck.get(), m_toolInstaller.get());
    m_about = std::make_unique<AboutViewState>(m_updateCheck.get());
    m_siteGrid = std::make_unique<SiteGrid>(m_home.get(), m_router.get());
    m_siteGrid->loadUrl = [browser = m_browser](const QString &url) { browser->loadUrl(url); };
    m_updatePrompt = std::make_unique<UpdatePrompt>(m_updateCheck.get(), m_home.get());
    // With m_updateCheck as the context object, Qt drops this connection if the checker is
    // destroyed.
    connect(m_mainWindow.get(), &MainWindowState::updateCheckRequested, m_updateCheck.get(),
            [this] { m_updateCheck->run(UpdateCheck::Caller::mainWindow); });
}

// The main window's callbacks and the file opener keep raw pointers to the providers, which stay
// valid as long as m_players does.
void TarnwickApp::connectPlayers() {
    m_players->setRouter(m_router.get());
    VideoPlayerProvider *video = m_players->video().get();
    MusicPlayerProvider *music = m_players->music().get();
    m_mainWindow->stopPlayingVideo = [video] { video->stopPlayingVideo(); };
    m_mainWindow->isPlayingFullSizeVideo = [video] {
        return video->isPlayingVideo() && !video->isMiniSizePlayingVideo();
    };
    m_mainWindow->closeTrackList = [music] {
        // Toggling is done only when the list is shown, since toggling a hidden list would open
        // it.
        if (music->showTrackList())
            music->toggleShowTrackList();
    };
    connect(m_players.get(), &Players::raiseRequested, m_mainWindow.get(),
            &MainWindowState::showWindowRequested);
    // A finished row opens in Tarnwick's own players.
    const auto play = [players = m_players.get()](const ZirFile &file, qint64 folderId) {
        players->openFinishedFile(file.id, folderId);
        return true;
    };
    m_fileOpener->playAudio = play;
    m_fileOpener->playVideo = play;
}

// Downloads that end while the user is elsewhere are told by a desktop notification.
void TarnwickApp::makeFinishNotices() {
    // Both callbacks are evaluated at call time, so a folder changed later in the run is what gets
    // reported.
    m_finishNotices = std::make_unique<FinishNotices>(objectbox());
    m_finishNotices->windowActive = [] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    m_finishNotices->downloadFolder = [] { return FileService::instance()._baseDir(); };
    connect(m_requests.get(), &DownloadRequests::informationFailed, m_finishNotices.get(),
            &FinishNotices::onInformationFailed);
    // The file is opened against the home state's download folder id.
    connect(m_finishNotices.get(), &FinishNotices::openFileRequested, this, [this](qint64 id) {
        m_mainWindow->openLink({}); // the window comes up, on the page it had
        m_fileOpener->openFile(id, m_home->downloadFolderId());
    });
    connect(m_finishNotices.get(), &FinishNotices::showInFolderRequested, this,
            [](const QString &path) { platform::showInFileManager(path); });
    connect(m_finishNotices.get(), &FinishNotices::showWindowRequested, this,
            [this] { m_mainWindow->openLink({}); });
}

// The settings hold the defaults of the media extras; the library page's flyout changes them for
// the downloads it starts until the defaults change again.
void TarnwickApp::makeMediaExtras() {
    // setNextExtras reads the whole request config and writes it back with only the extras
    // replaced, so the other fields keep their values.
    DownloadRequests *requests = m_requests.get();
    const auto setNextExtras = [requests](const MediaExtras &extras) {
        SettingDownloadMapper config = requests->config();
        config.extras = extras;
        requests->setConfig(config);
    };
    m_downloadExtras = std::make_unique<DownloadExtrasState>(
        [requests] { return requests->config().extras; }, setNextExtras);
    // A new default is written to the settings and also becomes the next downloads' extras, which
    // replaces whatever the flyout had set.
    m_extrasDefaults = std::make_unique<MediaExtrasState>(
        [settings = m_settings] { return media_extras_settings::read(*settings); },
        [settings = m_settings, setNextExtras](const MediaExtras &extras) {
            media_extras_settings::write(*settings, extras);
            setNextExtras(extras);
        });
}

void TarnwickApp::watchClipboard() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Every clipboard change passes the text and whether the app is active to the main window,
    // which decides what to do with it.
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        m_mainWindow->onClipboardChanged(clipboard->text(), QGuiApplication::applicationState() ==
                                                                Qt::ApplicationActive);
    });
}

void TarnwickApp::prepareGraphics() {
    // These must be set before the application object exists, so this is static and called before
    // start().
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Qt Quick sizes the atlas its small pictures share to the window, rounded up to powers of
    // two: 2048 x 1024 pixels, 8 MB that software OpenGL keeps in memory, for the icons and
    // site logos of a page, which fill a corner of it. 256 x 256 holds them; a picture that
    // does not fit gets a texture of its own.
    for (const char *side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, "256");
}

void TarnwickApp::registerQmlTypes(QQmlEngine &engine) {
    qml_registration::registerTypes(engine, *this);
}

// The tool lookup is deferred until this call, and the report hook runs after it.
void TarnwickApp::firstFrameShown() {
    // Asked once the window is up, so the tools' answers do not hold up the first frame; the
    // first download then finds its tools at once.
    ToolLookup::instance().lookUpLater();
    run_hooks::reportFirstFrame();
}

QString TarnwickApp::screenshotPath() const {
    return run_hooks::screenshotPath();
}

void TarnwickApp::saveScreenshot(QObject *window) {
    run_hooks::saveScreenshot(window);
}

// The types are registered before loading, since Main.qml uses the singletons. The result is false
// when the load produced no root object.
bool TarnwickApp::load(QQmlApplicationEngine &engine) {
    registerQmlTypes(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarnwick/Home/Main.qml")));
    return !engine.rootObjects().isEmpty();
}
