/*
 * Registers what the running application shares with a QML engine: the tinted image provider, the
 * engine for the translations, the application's objects as singleton instances of module
 * "Tarnwick" 1.0, and the types QML may create or only receive. Registration comes in two steps.
 * The start-up screen's objects are registered first and always, and the rest only when the
 * application reports no start-up error. A singleton instance hands every engine that imports the
 * module that same object, so state set from QML stays with the application.
 */
#include "qml_registration.h"

#include "l10n/translation_manager.h"
#include "library_view.h"
#include "player/mpv_video_item.h"
#include "player/players.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "provider/music_player_provider.h"
#include "provider/video_player_provider.h"
#include "router.h"
#include "screens/about/about_view_state.h"
#include "screens/about/site_grid.h"
#include "screens/browser_page/browser_page_controller.h"
#include "screens/browser_page/download_settings_state.h"
#include "screens/browser_page/page_downloads.h"
#include "screens/browser_page/sign_in_alternatives.h"
#include "screens/browser_page/sign_in_session.h"
#include "screens/browser_page/web_view_requests.h"
#include "screens/explorer_page/download_options_state.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/library_menus.h"
#include "screens/explorer_page/playlist_picker_model.h"
#include "screens/explorer_page/recent_downloads.h"
#include "screens/explorer_page/row_status.h"
#include "screens/home_page/main_window_state.h"
#include "screens/home_page/update_prompt.h"
#include "screens/setting_page/media_extras_state.h"
#include "screens/setting_page/network_settings_state.h"
#include "screens/setting_page/settings_view_state.h"
#include "screens/splash/tool_screen_state.h"
#include "screens/video_play/video_player_view.h"
#include "tarnwick_app.h"
#include "theme/app_theme.h"
#include "tray_app/tray_manager_service.h"
#include "widgets/full_screen_switch.h"
#include "widgets/tinted_icon_provider.h"

#include <QQmlEngine>

namespace qml_registration {

void registerTypes(QQmlEngine &engine, TarnwickApp &app) {
    engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    // Given before any QML loads, so the translations know which engine they serve.
    app.translations()->setEngine(&engine);
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Startup", &app);
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "AppTheme", app.theme());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Router", app.router());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Translations", app.translations());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Library", app.library());
    // Only the enumeration's values reach QML, as CloseAction.<name>. The string is the error QML
    // reports if it tries to create one.
    qmlRegisterUncreatableMetaObject(CloseAction::staticMetaObject, "Tarnwick", 1, 0, "CloseAction",
                                     QStringLiteral("an enumeration"));
    // After a failed start only the six names above exist, so whatever QML then shows may use no
    // other name from the module.
    if (!app.startupError().isEmpty())
        return;
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "HomeProvider", app.home());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "DownloadProvider", app.downloads());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "MainWindow", app.mainWindow());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "SettingsView", app.settingsView());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "NetworkSettings", app.networkSettings());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "ExtrasDefaults", app.extrasDefaults());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "DownloadExtras", app.downloadExtras());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Tray", app.tray());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "ToolScreen", app.toolScreen());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "About", app.about());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "SiteGrid", app.siteGrid());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Updates", app.updatePrompt());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "BrowserController", app.browser());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "SignInAlternatives", app.signInAlternatives());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "ExplorerPage", app.explorerPage());
    // Instances reach QML only through the page's properties; creating one in QML fails with the
    // given message.
    qmlRegisterUncreatableType<FileListModel>("Tarnwick", 1, 0, "FileListModel",
                                              QStringLiteral("the page's own list"));
    qmlRegisterUncreatableType<PlaylistPickerModel>("Tarnwick", 1, 0, "PlaylistPickerModel",
                                                    QStringLiteral("the page's own list"));
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "LibraryMenus", app.libraryMenus());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "RecentDownloads", app.recentDownloads());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "Players", app.players());
    // Raw pointers taken from the shared pointers that Players keeps, so each object lives at
    // least as long as Players holds it.
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "MusicPlayer", app.players()->music().get());
    qmlRegisterSingletonInstance("Tarnwick", 1, 0, "VideoPlayer", app.players()->video().get());
    // Types QML creates itself, where each use in a QML file makes its own object.
    qmlRegisterType<MpvVideoItem>("Tarnwick", 1, 0, "MpvVideo");
    qmlRegisterType<VideoPlayerView>("Tarnwick", 1, 0, "VideoPlayerView");
    qmlRegisterType<RowStatus>("Tarnwick", 1, 0, "RowStatus");
    qmlRegisterType<FullScreenSwitch>("Tarnwick", 1, 0, "FullScreenSwitch");
    // The browser's types come last and, like everything after the early return, only after a
    // start without error.
    registerBrowserTypes();
}

void registerBrowserTypes() {
    // WebViewRequests and DownloadSettingsState can be made in QML. The three after them only
    // arrive from the objects that make them.
    qmlRegisterType<WebViewRequests>("Tarnwick", 1, 0, "WebViewRequests");
    qmlRegisterType<DownloadSettingsState>("Tarnwick", 1, 0, "DownloadSettingsState");
    // Also the library page's options (ExplorerPage.options).
    qmlRegisterUncreatableType<DownloadOptionsState>(
        "Tarnwick", 1, 0, "DownloadOptionsState",
        QStringLiteral("made by the library page and the download popup"));
    qmlRegisterUncreatableType<SignInSession>("Tarnwick", 1, 0, "SignInSession",
                                              QStringLiteral("made by BrowserController"));
    qmlRegisterUncreatableType<PageDownloads>("Tarnwick", 1, 0, "PageDownloads",
                                              QStringLiteral("made by BrowserController"));
}

} // namespace qml_registration
