// The web engine is a library of its own, loaded with the browser: the main window shows
// without it, and opening the Browser folder loads it.
#include "router.h"
#include "screens/browser_page/browser_page_controller.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <dlfcn.h>

namespace {
// Whether the process has the library loaded (asking does not load it).
bool loaded(const char *library) {
    void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}
} // namespace

class TestWebEngineOnDemand : public QObject {
    Q_OBJECT
private slots:
    void webEngine_isLoadedWithTheBrowserOnly();
};

void TestWebEngineOnDemand::webEngine_isLoadedWithTheBrowserOnly() {
    TarnwickApp app({.webEngine = true});
    app.start();
    QQmlApplicationEngine engine;
    QVERIFY(app.load(engine));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(!loaded("libQt6WebEngineCore.so.6"), "the window started with the web engine");
    QVERIFY(!loaded("libtarnwick_web.so"));

    app.router()->go(QStringLiteral("/zir/sidebar/7"));
    QTRY_VERIFY2(app.browser()->webViewController(), "the Browser folder shows no web view");
    QVERIFY(loaded("libtarnwick_web.so"));
    QVERIFY(loaded("libQt6WebEngineCore.so.6"));
    QVERIFY(app.browser()->profile());
}

int main(int argc, char **argv) {
    // As the program starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TestWebEngineOnDemand test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_web_engine_on_demand.moc"
