// The reference for the start-up benchmark: a Qt Quick window that shows one label, built and
// started the way Tarnwick is (OpenGL, Basic style), reporting its first frame the same way.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char **argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 1250; height: 750; visible: true
            Label { anchors.centerIn: parent; text: "Hello" }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool reported = false;
        if (!std::exchange(reported, true)) {
            std::printf("FIRST_FRAME\n");
            std::fflush(stdout);
        }
    });
    return app.exec();
}
