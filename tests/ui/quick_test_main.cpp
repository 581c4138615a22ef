// Runs the Qt Quick test cases against the real main window and shared states, with a fresh
// data folder. The cases in tests/ui/qml start with a stored download folder that cannot be
// made; with TARNWICK_TEST_UNOPENABLE_LIBRARY set (tests/ui/qml_startup_error) the library
// cannot be opened at all.
#include "tarnwick_app.h"
#include "tray_app/tray_manager_service.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {
bool writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

class Setup : public QObject {
    Q_OBJECT
public:
    Setup() {
        const QString home = m_home.path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        const QString data = home + QStringLiteral("/.local/share/Morvane/Tarnwick");
        if (qEnvironmentVariableIsSet("TARNWICK_TEST_UNOPENABLE_LIBRARY")) {
            writeFile(data + QStringLiteral("/objectbox1"),
                      "a file where the library's folder goes");
        } else {
            writeFile(home + QStringLiteral("/not-a-folder"), "x");
            writeFile(data + QStringLiteral("/settings.ini"),
                      "[General]\npathDonwload=" + home.toUtf8() + "/not-a-folder/Downloads\n");
        }
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
        m_app = std::make_unique<TarnwickApp>(TarnwickApp::Options{.webEngine = false});
        m_app->start();
        if (m_app->tray())
            m_app->tray()->setAvailable(true); // the offscreen platform reports no tray
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->registerQmlTypes(*engine);
    }
    void cleanupTestCase() { m_app.reset(); }

private:
    QTemporaryDir m_home;
    std::unique_ptr<TarnwickApp> m_app;
};

int main(int argc, char **argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    QApplication app(argc, argv); // the tray's menu is a widget, as in the program
    return quick_test_main_with_setup(argc, argv, "tarnwick_ui", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "quick_test_main.moc"
