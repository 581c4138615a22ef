// What a start costs beyond the window itself: the web engine is a library of its own, loaded
// with the browser only, and the file dialogs come with the first one asked for; and once the
// window is up it draws no more frames until something on it changes (an animation left running
// would redraw the whole window at every frame).
#include "loaded_library.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/browser_page/browser_page_controller.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

namespace {
// The program's window as main() makes it, with the frames it draws counted from the first.
struct StartedWindow {
    TarnwickApp app{{.webEngine = true}};
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    int frames = 0;

    bool show() {
        app.start();
        if (!app.load(engine))
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return false;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++frames; });
        return QTest::qWaitForWindowExposed(window);
    }
};
} // namespace

class TestStartCosts : public QObject {
    Q_OBJECT
private slots:
    void webEngine_isLoadedWithTheBrowserOnly();
    void fileDialogs_areLoadedWhenAsked();
    void windowAtRest_drawsNoFrames();
    void browserFirst_leavesTheFolderContentForLater();
};

void TestStartCosts::webEngine_isLoadedWithTheBrowserOnly() {
    StartedWindow started;
    QVERIFY(started.show());
    TarnwickApp &app = started.app;
    QVERIFY2(!libraryLoaded("libQt6WebEngineCore.so.6"), "the window started with the web engine");
    QVERIFY(!libraryLoaded("libtarnwick_web.so"));

    app.router()->go(QStringLiteral("/zir/sidebar/7"));
    QTRY_VERIFY2(app.browser()->webViewController(), "the Browser folder shows no web view");
    QVERIFY(libraryLoaded("libtarnwick_web.so"));
    QVERIFY(libraryLoaded("libQt6WebEngineCore.so.6"));
    QVERIFY(app.browser()->profile());
}

// Qt Quick's dialogs (a library and the QML of their own) come with the first file dialog.
void TestStartCosts::fileDialogs_areLoadedWhenAsked() {
    StartedWindow started;
    QVERIFY(started.show());
    QVERIFY2(!libraryLoaded("libQt6QuickDialogs2.so.6"), "the window started with the dialogs");
    QObject *importLinks =
        started.window->findChild<QObject *>(QStringLiteral("importLinksButton"));
    QVERIFY(importLinks);
    QMetaObject::invokeMethod(importLinks, "clicked");
    QObject *dialog = started.window->findChild<QObject *>(QStringLiteral("linkFileDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QVERIFY(libraryLoaded("libQt6QuickDialogs2.so.6"));
}

void TestStartCosts::windowAtRest_drawsNoFrames() {
    StartedWindow started;
    QVERIFY(started.show());
    // The start's own frames (the window, then the site grid's pictures as they come) are a
    // handful; an animation running meanwhile draws one every few milliseconds. Nothing is
    // waited for here: the test counts what happens in a span of time.
    QTest::qWait(1500);
    QVERIFY2(started.frames < 20,
             qPrintable(QStringLiteral("%1 frames in the first 1.5 s").arg(started.frames)));
    // Then at rest: a picture that comes late on a loaded machine may still draw one frame, an
    // animation that never ends draws dozens.
    const int settled = started.frames;
    QTest::qWait(500);
    QVERIFY2(started.frames - settled <= 2,
             qPrintable(QStringLiteral("%1 frames at rest").arg(started.frames - settled)));
}

// Started on the Browser folder, the page does not make the folder content the browser covers;
// it is made when another folder first shows.
void TestStartCosts::browserFirst_leavesTheFolderContentForLater() {
    qputenv("TARNWICK_START_LOCATION", "/zir/sidebar/7");
    StartedWindow started;
    const bool shown = started.show();
    qunsetenv("TARNWICK_START_LOCATION");
    QVERIFY(shown);
    TarnwickApp &app = started.app;
    QQuickWindow *window = started.window;
    QTRY_VERIFY(app.browser()->webViewController());
    QVERIFY2(!window->findChild<QObject *>(QStringLiteral("fileList")),
             "the folder content was made under the browser");
    app.router()->go(app.home()->downloadLocation());
    QTRY_VERIFY(window->findChild<QObject *>(QStringLiteral("fileList")));
}

int main(int argc, char **argv) {
    TarnwickApp::prepareGraphics(); // as the program does
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TestStartCosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_start_costs.moc"
