// Writes a screenshot of the Download folder with a row in every status (scripts/screenshot):
// the real window and shared states, with a library seeded after start-up (start-up marks
// unfinished downloads paused). TARNWICK_SCREENSHOT names the PNG; the theme and language come
// from the settings file in the data folder, as for the program itself.
#include "data/store.h"
#include "domain/services/files_services.h"
#include "library_fixtures.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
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
    if (!tarnwick.startupError().isEmpty() || !objectbox()) {
        std::fprintf(stderr, "%s\n", qPrintable(tarnwick.startupError()));
        return 1;
    }
    QTemporaryDir pictures;
    const auto seeded =
        seedEveryStatus(*objectbox(), FileService::instance()._baseDir(), pictures.path());
    if (!seeded) {
        std::fprintf(stderr, "%s\n", qPrintable(seeded.error()));
        return 1;
    }
    QQmlApplicationEngine engine;
    if (!tarnwick.load(engine))
        return 1;
    // The rows, rather than the site grid above them, fill the picture.
    QTimer::singleShot(700, &app, [&engine] {
        QObject *window = engine.rootObjects().value(0);
        QObject *list = window ? window->findChild<QObject *>(QStringLiteral("fileList")) : nullptr;
        if (!list)
            return;
        list->setProperty("scrolledByUser", true);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 0));
    });
    return app.exec();
}
