// The reference for the browser benchmark: a Qt Quick window with one WebEngineView loading the
// address given as the only argument, started the way Tarnwick is (web engine set up before
// the application object, OpenGL, Basic style). Prints "PAGE_PAINTED <ms>" at the window's
// first frame after the page finished loading (ms since the view was made), as Tarnwick does
// with TARNWICK_REPORT_BROWSER_PAINT.
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

int main(int argc, char **argv) {
    QtWebEngineQuick::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: minimal_web_window ADDRESS\n");
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("pageAddress"),
                                             QString::fromLocal8Bit(argv[1]));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        import QtWebEngine
        ApplicationWindow {
            id: root
            width: 1250; height: 750; visible: true
            property double shownAt: 0
            property bool loaded: false
            WebEngineView {
                anchors.fill: parent
                url: pageAddress
                Component.onCompleted: root.shownAt = Date.now()
                onLoadingChanged: info => {
                    if (info.status === WebEngineView.LoadSucceededStatus) {
                        root.loaded = true
                        root.update()
                    }
                }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool reported = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (reported || !window->property("loaded").toBool())
            return;
        reported = true;
        std::printf("PAGE_PAINTED %.1f\n", double(QDateTime::currentMSecsSinceEpoch()) -
                                               window->property("shownAt").toDouble());
        std::fflush(stdout);
    });
    return app.exec();
}
