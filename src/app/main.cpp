// Tarnwick: downloads video and audio and keeps them in a small library.
#include "platform/memory.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

int main(int argc, char **argv) {
    platform::limitAllocatorPools(); // before any other thread exists
    // The web engine and the video player both need OpenGL, set before the first window.
    QtWebEngineQuick::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv); // the tray's menu needs widgets
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral("1.3.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing may only hide the window
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    TarnwickApp tarnwick({});
    tarnwick.start();
    QQmlApplicationEngine engine;
    if (!tarnwick.load(engine))
        return 1;
    return app.exec();
}
