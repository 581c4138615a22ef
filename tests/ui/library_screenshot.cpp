// Writes a screenshot of the Download folder with a row in every status (scripts/screenshot):
// the real window and shared states, with a library seeded after start-up (start-up marks
// unfinished downloads paused). TARNWICK_SCREENSHOT names the PNG; the theme and language come
// from the settings file in the data folder, as for the program itself. TARNWICK_SCREENSHOT_SCENE
// opens something over the page: "fileMenu", "deleteFolder", "picker", "errorNotice",
// "loginRequired", "loginSuccess" or "recent".
#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/library_actions.h"
#include "library_fixtures.h"
#include "router.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/playlist_picker_model.h"
#include "screens/setting_page/media_extras_state.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A playlist as a site lists it: titles in several scripts, some without a duration.
QList<VideoInfo> playlistEntries() {
    // Eight titles are cycled over 24 entries, so each title appears three times.
    const QStringList titles{
        QStringLiteral("Morning walk through the old town, part one"),
        QStringLiteral("Οδηγός μαγειρικής: ψωμί στο σπίτι"),
        QStringLiteral("جولة في السوق القديم"),
        QStringLiteral("東京の夜景 — 4K"),
        QStringLiteral("<b>Live</b> session (acoustic)"),
        QStringLiteral("Interview with the makers"),
        QStringLiteral("Top 10 moments of the season that everyone is still talking about today"),
        QStringLiteral("Behind the scenes"),
    };
    QList<VideoInfo> entries;
    for (int i = 0; i < 24; ++i) {
        VideoInfo entry;
        entry.title = titles[i % titles.size()];
        // Indexes 3, 8, 13, 18 and 23 have no duration. The rest grow by 613 per index, so index 1
        // has 708 seconds.
        entry.duration = i % 5 == 3 ? 0 : 95 + 613 * i;
        // Indexes 1, 5, 9 and so on up to 21 list two artists.
        if (i % 4 == 1)
            entry.artists = {QStringLiteral("Ana"), QStringLiteral("Bo")};
        entries.append(entry);
    }
    return entries;
}

// Opens the scene named `scene` over the page shown in `window`.
void openScene(const QString &scene, QObject *window, QQmlEngine &engine, TarnwickApp &tarnwick,
               qint64 fileId, qint64 folderId) {
    // The page's dialogs and menus are made when first asked for, through their holders.
    const auto made = [window](const QString &name) {
        // When a holder named <name>Holder is present, its popup method is invoked so the item is
        // made. The lookup by name then finds the item, or gives null when neither exists.
        if (QObject *holder = window->findChild<QObject *>(name + QStringLiteral("Holder")))
            QMetaObject::invokeMethod(holder, "popup");
        return window->findChild<QObject *>(name);
    };
    // A missing item is reported on standard error and the program goes on.
    const auto call = [made](const char *name, const char *method, auto... args) {
        if (QObject *item = made(QString::fromLatin1(name)))
            QMetaObject::invokeMethod(item, method, args...);
        else
            std::fprintf(stderr, "no %s in the window\n", name);
    };
    if (scene == QLatin1String("fileMenu")) {
        // Arguments are wrapped in QVariant, as QML functions with untyped parameters take them.
        // This menu gets the last seeded file, the Download root and two numbers.
        call("fileMenu", "openFor", Q_ARG(QVariant, fileId),
             Q_ARG(QVariant, root_folder_id::download), Q_ARG(QVariant, 700.0),
             Q_ARG(QVariant, 360.0));
    } else if (scene == QLatin1String("deleteFolder")) {
        call("deleteFolderDialog", "openFor", Q_ARG(QVariant, folderId));
    } else if (scene == QLatin1String("picker")) {
        // The entries and toggles are applied to the playlist state before the picker opens.
        tarnwick.explorerPage()->playlist()->setEntries(playlistEntries());
        tarnwick.explorerPage()->playlist()->toggle(1);
        tarnwick.explorerPage()->playlist()->toggle(4, true);
        call("playlistPicker", "open");
    } else if (scene == QLatin1String("errorNotice")) {
        call("errorPathNotice", "open");
    } else if (scene == QLatin1String("loginRequired")) {
        call("loginRequiredNotice", "open");
    } else if (scene == QLatin1String("loginSuccess")) {
        // This notice has no holder, so it is built from its QML file with the folder page as its
        // parent. A load error is printed instead.
        auto *page = window->findChild<QQuickItem *>(QStringLiteral("folderPage"));
        QQmlComponent component(
            &engine,
            QUrl(QStringLiteral("qrc:/qt/qml/Tarnwick/Notices/ContentDialogLoginSuccess.qml")));
        QObject *notice = component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue(page)}});
        if (notice)
            QMetaObject::invokeMethod(notice, "open");
        else
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    } else if (scene == QLatin1String("recent")) {
        call("downloadPopup", "open");
    } else if (scene == QLatin1String("alreadyDownloaded")) {
        // The dialog is asked about the last seeded record, with a fixed title and link.
        call("alreadyDownloadedDialog", "ask", Q_ARG(QVariant, fileId),
             Q_ARG(QVariant, QStringLiteral("Behind the scenes")),
             Q_ARG(QVariant, QStringLiteral("https://www.example.com/watch?v=abc")));
    } else if (scene == QLatin1String("moreSettings")) {
        // The download's extras are changed before the flyout opens, so the flyout shows these
        // values.
        MediaExtrasState *extras = tarnwick.downloadExtras();
        extras->setSubtitleLanguages(QStringLiteral("en, de"));
        extras->setAutoSubtitles(true);
        extras->setSponsorBlock(int(MediaExtras::SponsorBlock::remove));
        extras->setSpeedLimit(QStringLiteral("2M"));
        call("moreSettingFlyout", "open");
    } else if (scene == QLatin1String("settingsExtras")) {
        // These settings go to the defaults object, not the download's extras, before the router
        // switches to the settings page.
        MediaExtrasState *extras = tarnwick.extrasDefaults();
        extras->setSubtitleLanguages(QStringLiteral("en, de"));
        extras->setSubtitlesBeside(true);
        extras->setSponsorBlock(int(MediaExtras::SponsorBlock::mark));
        extras->setSponsorCategory(QStringLiteral("intro"), true);
        tarnwick.router()->go(QStringLiteral("/zir/settings"));
        // The page shows its media extras at the top.
        QTimer::singleShot(300, window, [window] {
            auto *flickable = window->findChild<QQuickItem *>(QStringLiteral("settingsFlickable"));
            auto *card = window->findChild<QQuickItem *>(QStringLiteral("mediaExtrasCard"));
            if (flickable && card)
                flickable->setProperty("contentY", card->y() - 20);
            else
                std::fprintf(stderr, "no settings page in the window\n");
        });
    } else if (scene == QLatin1String("linkImport")) {
        // Each line is a map of a line number and its text, passed with the file name as a
        // QVariantList.
        const QVariantList lines{
            QVariantMap{{QStringLiteral("number"), 3}, {QStringLiteral("text"), "see below"}},
            QVariantMap{{QStringLiteral("number"), 7},
                        {QStringLiteral("text"), "ftp://files.example.org/clip.mp4"}}};
        call("linkImportNotice", "showLines", Q_ARG(QVariant, QStringLiteral("links.txt")),
             Q_ARG(QVariant, QVariant(lines)));
    }
}

} // namespace

// Exits with 2 when no PNG is named, and with 1 when start-up, seeding, the folder or loading
// fails; otherwise the event loop runs.
int main(int argc, char **argv) {
    // The graphics API is set before the application and any window exist, as Qt requires.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // Closing the last window does not end the loop. Quitting comes through quitRequested, queued
    // so it runs from the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariable("TARNWICK_SCREENSHOT").isEmpty()) {
        std::fprintf(stderr, "TARNWICK_SCREENSHOT must name the PNG to write\n");
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TarnwickApp tarnwick(TarnwickApp::Options{.webEngine = false});
    QObject::connect(&tarnwick, &TarnwickApp::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    tarnwick.start();
    // Seeding needs the installed store, so a start-up error or a missing store ends the program
    // here.
    if (!tarnwick.startupError().isEmpty() || !objectbox()) {
        std::fprintf(stderr, "%s\n", qPrintable(tarnwick.startupError()));
        return 1;
    }
    QTemporaryDir pictures;
    // Media goes into the file service's download folder. Thumbnails go into a temporary folder
    // that lives until main returns.
    const auto seeded =
        seedEveryStatus(*objectbox(), FileService::instance()._baseDir(), pictures.path());
    if (!seeded) {
        std::fprintf(stderr, "%s\n", qPrintable(seeded.error()));
        return 1;
    }
    // The folder under Collections holds the last seeded record, which is the fetching entry
    // marked queued.
    const Result<ZirFolder> trips =
        library_actions::createFolder(QStringLiteral("Trips — رحلات"), root_folder_id::collections);
    if (!trips || !library_actions::addFileToFolder(seeded->last(), trips->id)) {
        std::fprintf(stderr, "cannot make the folder of the screenshots\n");
        return 1;
    }
    QQmlApplicationEngine engine;
    if (!tarnwick.load(engine))
        return 1;
    const QString scene = qEnvironmentVariable("TARNWICK_SCREENSHOT_SCENE");
    if (!scene.isEmpty()) {
        // The scene opens at 900 ms, after the list has been positioned at 700 ms. The scene name
        // is copied into the lambda, while everything else is captured by reference and outlives
        // exec().
        QTimer::singleShot(900, &app, [&, scene] {
            if (QObject *window = engine.rootObjects().value(0))
                openScene(scene, window, engine, tarnwick, seeded->last(), trips ? trips->id : 0);
        });
    }
    // The rows, rather than the site grid above them, fill the picture.
    QTimer::singleShot(700, &app, [&engine] {
        QObject *window = engine.rootObjects().value(0);
        QObject *list = window ? window->findChild<QObject *>(QStringLiteral("fileList")) : nullptr;
        if (!list)
            return;
        // Row 0 is placed at the start of the view after scrolledByUser is set.
        list->setProperty("scrolledByUser", true);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 0));
    });
    return app.exec();
}
