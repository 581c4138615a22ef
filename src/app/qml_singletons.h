/*
 * Declares the application's shared objects to QML at build time. Each struct is a gadget that
 * names an existing class with QML_FOREIGN, gives it its QML name and marks it a singleton. The
 * engine calls its static create() the first time that engine needs the singleton. Every create()
 * ignores both engine arguments, reads the object from the application that app() returns, and
 * passes it through shared(), which calls keepOwnership before handing it back. So app() must be
 * set before any engine resolves one of these names, and each pointer must stay valid for as long
 * as the engines use it. The last three structs make types known to QML without giving them a
 * name.
 */
#pragma once

// The objects the application makes once and shares with every QML engine, declared as the
// module "Tarnwick"'s singletons. Each create() hands QML the application's own object.
#include "l10n/translation_manager.h"
#include "library_view.h"
#include "player/players.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "provider/media_player.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/playlist_model.h"
#include "provider/video_player_provider.h"
#include "qml_registration.h"
#include "router.h"
#include "screens/about/about_view_state.h"
#include "screens/about/site_grid.h"
#include "screens/browser_page/browser_page_controller.h"
#include "screens/browser_page/sign_in_alternatives.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/library_menus.h"
#include "screens/explorer_page/recent_downloads.h"
#include "screens/home_page/main_window_state.h"
#include "screens/home_page/update_prompt.h"
#include "screens/setting_page/media_extras_state.h"
#include "screens/setting_page/network_settings_state.h"
#include "screens/setting_page/settings_view_state.h"
#include "screens/splash/tool_screen_state.h"
#include "tarnwick_app.h"
#include "theme/app_theme.h"
#include "tray_app/tray_manager_service.h"

#include <QtQml/qqmlregistration.h>

namespace qml_singletons {
using qml_registration::app;
using qml_registration::shared;

// The application object itself, shown to QML under the name Startup.
struct StartupSingleton {
    Q_GADGET
    QML_FOREIGN(TarnwickApp)
    QML_NAMED_ELEMENT(Startup)
    QML_SINGLETON
public:
    // Two engines that ask both get this one object, not a copy each.
    static TarnwickApp *create(QQmlEngine *, QJSEngine *) { return shared(&app()); }
};

struct AppThemeSingleton {
    Q_GADGET
    QML_FOREIGN(AppTheme)
    QML_NAMED_ELEMENT(AppTheme)
    QML_SINGLETON
public:
    // The theme belongs to the application, so each engine sees the same colours and changes.
    static AppTheme *create(QQmlEngine *, QJSEngine *) { return shared(app().theme()); }
};

struct RouterSingleton {
    Q_GADGET
    QML_FOREIGN(Router)
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON
public:
    static Router *create(QQmlEngine *, QJSEngine *) { return shared(app().router()); }
};

struct TranslationsSingleton {
    Q_GADGET
    QML_FOREIGN(TranslationManager)
    QML_NAMED_ELEMENT(Translations)
    QML_SINGLETON
public:
    static TranslationManager *create(QQmlEngine *, QJSEngine *) {
        return shared(app().translations());
    }
};

struct LibrarySingleton {
    Q_GADGET
    QML_FOREIGN(LibraryView)
    QML_NAMED_ELEMENT(Library)
    QML_SINGLETON
public:
    static LibraryView *create(QQmlEngine *, QJSEngine *) { return shared(app().library()); }
};

struct HomeProviderSingleton {
    Q_GADGET
    QML_FOREIGN(HomeProvider)
    QML_NAMED_ELEMENT(HomeProvider)
    QML_SINGLETON
public:
    static HomeProvider *create(QQmlEngine *, QJSEngine *) { return shared(app().home()); }
};

struct DownloadProviderSingleton {
    Q_GADGET
    QML_FOREIGN(DownloadProvider)
    QML_NAMED_ELEMENT(DownloadProvider)
    QML_SINGLETON
public:
    // QML's DownloadProvider is the application's downloads() object; its name differs from the
    // accessor's.
    static DownloadProvider *create(QQmlEngine *, QJSEngine *) { return shared(app().downloads()); }
};

struct MainWindowSingleton {
    Q_GADGET
    QML_FOREIGN(MainWindowState)
    QML_NAMED_ELEMENT(MainWindow)
    QML_SINGLETON
public:
    static MainWindowState *create(QQmlEngine *, QJSEngine *) { return shared(app().mainWindow()); }
};

struct SettingsViewSingleton {
    Q_GADGET
    QML_FOREIGN(SettingsViewState)
    QML_NAMED_ELEMENT(SettingsView)
    QML_SINGLETON
public:
    static SettingsViewState *create(QQmlEngine *, QJSEngine *) {
        return shared(app().settingsView());
    }
};

struct NetworkSettingsSingleton {
    Q_GADGET
    QML_FOREIGN(NetworkSettingsState)
    QML_NAMED_ELEMENT(NetworkSettings)
    QML_SINGLETON
public:
    static NetworkSettingsState *create(QQmlEngine *, QJSEngine *) {
        return shared(app().networkSettings());
    }
};

// ExtrasDefaults and DownloadExtras are two separate objects: this one comes from extrasDefaults()
// as a MediaExtrasState, the next from downloadExtras() as a DownloadExtrasState.
struct ExtrasDefaultsSingleton {
    Q_GADGET
    QML_FOREIGN(MediaExtrasState)
    QML_NAMED_ELEMENT(ExtrasDefaults)
    QML_SINGLETON
public:
    static MediaExtrasState *create(QQmlEngine *, QJSEngine *) {
        return shared(app().extrasDefaults());
    }
};

struct DownloadExtrasSingleton {
    Q_GADGET
    QML_FOREIGN(DownloadExtrasState)
    QML_NAMED_ELEMENT(DownloadExtras)
    QML_SINGLETON
public:
    static DownloadExtrasState *create(QQmlEngine *, QJSEngine *) {
        return shared(app().downloadExtras());
    }
};

struct TraySingleton {
    Q_GADGET
    QML_FOREIGN(TrayManagerService)
    QML_NAMED_ELEMENT(Tray)
    QML_SINGLETON
public:
    static TrayManagerService *create(QQmlEngine *, QJSEngine *) { return shared(app().tray()); }
};

struct ToolScreenSingleton {
    Q_GADGET
    QML_FOREIGN(ToolScreenState)
    QML_NAMED_ELEMENT(ToolScreen)
    QML_SINGLETON
public:
    static ToolScreenState *create(QQmlEngine *, QJSEngine *) { return shared(app().toolScreen()); }
};

struct AboutSingleton {
    Q_GADGET
    QML_FOREIGN(AboutViewState)
    QML_NAMED_ELEMENT(About)
    QML_SINGLETON
public:
    static AboutViewState *create(QQmlEngine *, QJSEngine *) { return shared(app().about()); }
};

struct SiteGridSingleton {
    Q_GADGET
    QML_FOREIGN(SiteGrid)
    QML_NAMED_ELEMENT(SiteGrid)
    QML_SINGLETON
public:
    static SiteGrid *create(QQmlEngine *, QJSEngine *) { return shared(app().siteGrid()); }
};

struct UpdatesSingleton {
    Q_GADGET
    QML_FOREIGN(UpdatePrompt)
    QML_NAMED_ELEMENT(Updates)
    QML_SINGLETON
public:
    static UpdatePrompt *create(QQmlEngine *, QJSEngine *) { return shared(app().updatePrompt()); }
};

struct BrowserControllerSingleton {
    Q_GADGET
    QML_FOREIGN(BrowserPageController)
    QML_NAMED_ELEMENT(BrowserController)
    QML_SINGLETON
public:
    static BrowserPageController *create(QQmlEngine *, QJSEngine *) {
        return shared(app().browser());
    }
};

struct SignInAlternativesSingleton {
    Q_GADGET
    QML_FOREIGN(SignInAlternatives)
    QML_NAMED_ELEMENT(SignInAlternatives)
    QML_SINGLETON
public:
    static SignInAlternatives *create(QQmlEngine *, QJSEngine *) {
        return shared(app().signInAlternatives());
    }
};

struct ExplorerPageSingleton {
    Q_GADGET
    QML_FOREIGN(ExplorerPageState)
    QML_NAMED_ELEMENT(ExplorerPage)
    QML_SINGLETON
public:
    static ExplorerPageState *create(QQmlEngine *, QJSEngine *) {
        return shared(app().explorerPage());
    }
};

struct LibraryMenusSingleton {
    Q_GADGET
    QML_FOREIGN(LibraryMenus)
    QML_NAMED_ELEMENT(LibraryMenus)
    QML_SINGLETON
public:
    static LibraryMenus *create(QQmlEngine *, QJSEngine *) { return shared(app().libraryMenus()); }
};

struct RecentDownloadsSingleton {
    Q_GADGET
    QML_FOREIGN(RecentDownloads)
    QML_NAMED_ELEMENT(RecentDownloads)
    QML_SINGLETON
public:
    static RecentDownloads *create(QQmlEngine *, QJSEngine *) {
        return shared(app().recentDownloads());
    }
};

struct PlayersSingleton {
    Q_GADGET
    QML_FOREIGN(Players)
    QML_NAMED_ELEMENT(Players)
    QML_SINGLETON
public:
    // The Players object whose Q_INVOKABLE methods QML calls, such as openFinishedFile and
    // prepare.
    static Players *create(QQmlEngine *, QJSEngine *) { return shared(app().players()); }
};

struct MusicPlayerSingleton {
    Q_GADGET
    QML_FOREIGN(MusicPlayerProvider)
    QML_NAMED_ELEMENT(MusicPlayer)
    QML_SINGLETON
public:
    static MusicPlayerProvider *create(QQmlEngine *, QJSEngine *) {
        // Raw pointer out of the shared pointer Players keeps. Both providers are reached through
        // players(), so they exist only once Players has been made.
        return shared(app().players()->music().get());
    }
};

struct VideoPlayerSingleton {
    Q_GADGET
    QML_FOREIGN(VideoPlayerProvider)
    QML_NAMED_ELEMENT(VideoPlayer)
    QML_SINGLETON
public:
    static VideoPlayerProvider *create(QQmlEngine *, QJSEngine *) {
        return shared(app().players()->video().get());
    }
};

// Types QML reaches through the states' properties and never names.
struct PlaybackStateType {
    // QML_ANONYMOUS enters the type in QML's type system, so a property of this type can be read
    // and its members used, but QML can neither name nor create it.
    Q_GADGET
    QML_FOREIGN(PlaybackState)
    QML_ANONYMOUS
};

struct PlaylistModelType {
    // The same for the playlist model that the states' properties return.
    Q_GADGET
    QML_FOREIGN(PlaylistModel)
    QML_ANONYMOUS
};

struct MediaPlayerType {
    // The same for the media player, the base class the player factories hand out.
    Q_GADGET
    QML_FOREIGN(MediaPlayer)
    QML_ANONYMOUS
};

} // namespace qml_singletons
