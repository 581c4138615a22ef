// Runs the Qt Quick test cases in tests/ui/qml against the real screens and shared states,
// with a fresh data folder.
#include "tarnwick_app.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public:
    Setup() {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toUtf8());
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
        m_app = std::make_unique<TarnwickApp>(TarnwickApp::Options{.webEngine = false});
        m_app->start();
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

QUICK_TEST_MAIN_WITH_SETUP(tarnwick_ui, Setup)
#include "quick_test_main.moc"
