// Runs the Qt Quick tests of the library page (tests/ui/qml_library) against the real main
// window and shared states, a fresh data folder with a download folder that works, the real
// yt-dlp and ffmpeg, and the media fixture server on 127.0.0.1. QML reaches the server and the
// clipboard through the "Fixtures" singleton.
#include "data/store.h"
#include "e2e_support.h"
#include "tarnwick_app.h"
#include "tray_app/tray_manager_service.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

class Fixtures final : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString url(const QString &path) const {
        return FixtureServer::instance().url(path);
    }
    Q_INVOKABLE void setClipboard(const QString &text) const {
        QGuiApplication::clipboard()->setText(text);
    }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    // Writes a file of that name and text into a folder of the test's own; gives its address.
    Q_INVOKABLE QUrl writeTextFile(const QString &name, const QString &text) const {
        QFile file(m_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return {};
        return QUrl::fromLocalFile(file.fileName());
    }
    // The requests the server answered whose line holds `text` ("GET /path Range").
    Q_INVOKABLE QStringList requests(const QString &text) const {
        return FixtureServer::instance().requestsMatching(text);
    }
    // Removes the media file of library item `fileId` from the disk, as a user might outside
    // Tarnwick; the item stays in the library.
    Q_INVOKABLE bool removeMediaFile(qint64 fileId) const {
        const std::optional<ZirFile> file = objectbox()->getFileRow(fileId);
        return file && !file->path.isEmpty() && QFile::remove(file->path);
    }

private:
    QTemporaryDir m_files;
};

class Setup : public QObject {
    Q_OBJECT
public:
    Setup() {
        const QString home = m_home.path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
        if (!FixtureServer::instance().start())
            qFatal("The media fixture server did not start");
        m_app = std::make_unique<TarnwickApp>(TarnwickApp::Options{.webEngine = false});
        m_app->start();
        if (m_app->tray())
            m_app->tray()->setAvailable(true);
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->registerQmlTypes(*engine);
        qmlRegisterSingletonInstance("Tarnwick.Fixtures", 1, 0, "Fixtures", &m_fixtures);
    }
    void cleanupTestCase() { m_app.reset(); }

private:
    QTemporaryDir m_home;
    Fixtures m_fixtures;
    std::unique_ptr<TarnwickApp> m_app;
};

int main(int argc, char **argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, "tarnwick_library_ui", LIBRARY_TEST_SOURCE_DIR,
                                      &setup);
}

#include "library_quick_test_main.moc"
