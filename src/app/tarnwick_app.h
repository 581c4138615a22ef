#pragma once

#include "startup_notices.h"

#include <QObject>
#include <QString>

#include <memory>

class AboutViewState;
class AppTheme;
class BrowserPageController;
class BrowserPaintReport;
class DownloadRequests;
class DownloadProvider;
class DownloadRequests;
class ExplorerPageState;
class FileOpener;
class ForeignRuns;
class HomeProvider;
class LibraryMenus;
class RecentDownloads;
class LibraryView;
class FinishNotices;
class MainWindowState;
class Players;
class QQmlApplicationEngine;
class QQmlEngine;
class QueueDownloadServices;
class Router;
class SettingsViewState;
class NetworkSettingsState;
class MediaExtrasState;
class DownloadExtrasState;
class SignInAlternatives;
class SiteGrid;
class StorageService;
class SystemColorScheme;
class ToolInstaller;
class ToolScreenState;
class TranslationManager;
class TrayManagerService;
class UpdateCheck;
class UpdatePrompt;

// Everything start-up makes, in its fixed order, held for the whole run: the library, the
// settings, the download queue, the tray, the shared states and the application root.
class TarnwickApp final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString startupError READ startupError CONSTANT)
public:
    struct Options {
        bool webEngine = true;      // the built-in browser's environment (off in tests)
        QString mpvLibrary;         // another libmpv file name (tests of a missing library)
        bool silentPlayers = false; // players without a sound device (tests, benchmarks)
    };
    explicit TarnwickApp(Options options, QObject *parent = nullptr);
    ~TarnwickApp() override;

    // Before the application object: the windows draw with OpenGL (the web engine and the
    // video player need it), and every window's context is shared with the one the web engine
    // takes when the browser loads it; the small pictures' shared texture stays small.
    static void prepareGraphics();

    // Runs the start-up steps after the application object exists. A library that cannot be
    // opened even after one repair leaves `startupError` set; the window then says so.
    void start();
    // Makes the shared states known to QML as singletons of the module "Tarnwick"
    // (qml_registration).
    void registerQmlTypes(QQmlEngine &engine);
    // Loads the main window.
    bool load(QQmlApplicationEngine &engine);

    QString startupError() const { return m_startupError; }
    // The window's close request. With the library unopened the program ends (nothing keeps
    // it in the tray then); otherwise the main window decides (CloseAction).
    Q_INVOKABLE int onWindowClose(bool fullScreen);
    // Ends the program (the confirmation dialog, the tray's "Exit", the start-up error view).
    Q_INVOKABLE void quit();
    // A link given on the command line or handed over by another start (or none): the window
    // comes up, with the link in the link box.
    void openLink(const QString &link);
    // Called by the window once its first frame is on screen (the start-up benchmark waits
    // for the line this prints when TARNWICK_REPORT_FIRST_FRAME is set).
    Q_INVOKABLE void firstFrameShown();
    // For scripts/screenshot: TARNWICK_SCREENSHOT names a PNG to write once the window has
    // settled, after which the program ends; TARNWICK_START_LOCATION opens another page first
    // (run_hooks).
    Q_INVOKABLE QString screenshotPath() const;
    Q_INVOKABLE void saveScreenshot(QObject *window);
    AppTheme *theme() const { return m_theme.get(); }
    Router *router() const { return m_router.get(); }
    MediaExtrasState *extrasDefaults() const { return m_extrasDefaults.get(); }
    DownloadExtrasState *downloadExtras() const { return m_downloadExtras.get(); }
    HomeProvider *home() const { return m_home.get(); }
    MainWindowState *mainWindow() const { return m_mainWindow.get(); }
    SettingsViewState *settingsView() const { return m_settingsView.get(); }
    TranslationManager *translations() const { return m_translations.get(); }
    Players *players() const { return m_players.get(); }
    StorageService *settings() const { return m_settings.get(); }
    TrayManagerService *tray() const { return m_tray.get(); }

    UpdateCheck *updateCheck() const { return m_updateCheck.get(); }
    ToolInstaller *toolInstaller() const { return m_toolInstaller.get(); }
    ToolScreenState *toolScreen() const { return m_toolScreen.get(); }
    AboutViewState *about() const { return m_about.get(); }
    SiteGrid *siteGrid() const { return m_siteGrid.get(); }
    UpdatePrompt *updatePrompt() const { return m_updatePrompt.get(); }
    BrowserPageController *browser() const { return m_browser.get(); }
    SignInAlternatives *signInAlternatives() const { return m_signInAlternatives.get(); }
    DownloadRequests *requests() const { return m_requests.get(); }
    ExplorerPageState *explorerPage() const { return m_explorerPage.get(); }
    FileOpener *fileOpener() const { return m_fileOpener.get(); }
    LibraryMenus *libraryMenus() const { return m_libraryMenus.get(); }
    LibraryView *library() const { return m_library.get(); }
    DownloadProvider *downloads() const { return m_downloads.get(); }
    NetworkSettingsState *networkSettings() const { return m_networkSettings.get(); }
    RecentDownloads *recentDownloads() const { return m_recentDownloads.get(); }

signals:
    // The program is to end; main() ends the event loop.
    void quitRequested();
    // The window is to come to the front (a second start while the error view is shown).
    void showWindowRequested();

private:
    void openLibrary();
    void makeServices();
    void openDownloadFolder();
    void makeSharedStates();
    void makeBrowser();
    void makeRoot();
    void connectPlayers();
    void watchClipboard();
    void makeFinishNotices();
    void makeMediaExtras();
    void reportStartupProblems();
    void makeUpdates();

    Options m_options;
    QString m_startupError;
    StartupProblems m_problems; // the window shows them once it is up
    std::shared_ptr<StorageService> m_settings;
    std::shared_ptr<QueueDownloadServices> m_queue;
    std::shared_ptr<TrayManagerService> m_tray;
    std::shared_ptr<HomeProvider> m_home;
    std::unique_ptr<ForeignRuns> m_foreignRuns; // items other Tarnwicks run on this library
    std::shared_ptr<DownloadProvider> m_downloads;
    std::shared_ptr<BrowserPageController> m_browser;
    std::unique_ptr<SignInAlternatives> m_signInAlternatives;
    std::unique_ptr<BrowserPaintReport> m_browserPaintReport; // for the browser benchmark
    std::unique_ptr<DownloadRequests> m_requests;
    std::unique_ptr<FileOpener> m_fileOpener;
    std::unique_ptr<ExplorerPageState> m_explorerPage;
    std::unique_ptr<LibraryMenus> m_libraryMenus;
    std::unique_ptr<RecentDownloads> m_recentDownloads;
    std::unique_ptr<Players> m_players;
    std::unique_ptr<SystemColorScheme> m_systemScheme;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<TranslationManager> m_translations;
    std::unique_ptr<MainWindowState> m_mainWindow;
    std::unique_ptr<FinishNotices> m_finishNotices;
    std::unique_ptr<SettingsViewState> m_settingsView;
    std::unique_ptr<NetworkSettingsState> m_networkSettings;
    std::unique_ptr<MediaExtrasState> m_extrasDefaults;    // the settings page's
    std::unique_ptr<DownloadExtrasState> m_downloadExtras; // the library page's next downloads'
    std::unique_ptr<LibraryView> m_library;
    std::unique_ptr<UpdateCheck> m_updateCheck;
    std::unique_ptr<ToolInstaller> m_toolInstaller;
    std::unique_ptr<ToolScreenState> m_toolScreen;
    std::unique_ptr<AboutViewState> m_about;
    std::unique_ptr<SiteGrid> m_siteGrid;
    std::unique_ptr<UpdatePrompt> m_updatePrompt;
};
