// Start-up: what a first start makes, the one repair of a damaged library, and a library that
// cannot be opened at all.
#include "data/store.h"
#include "domain/services/files_services.h"
#include "provider/home_provider.h"
#include "tarnwick_app.h"
#include "utils/resource_paths.h"
#include "webview_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    }
    void init();
    void firstStart_makesItsFoldersAndTheRootFolders();
    void damagedLibrary_isMadeAnewOnce();
    void unopenableLibrary_isReportedInsteadOfAHalfBuiltWindow();

private:
    QString dataDir() const {
        return m_home->filePath(QStringLiteral(".local/share/Morvane/Tarnwick"));
    }
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestStartup::init() {
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", m_home->path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral(".local/share")).toUtf8());
}

void TestStartup::firstStart_makesItsFoldersAndTheRootFolders() {
    TarnwickApp app({.webEngine = true});
    app.start();
    QCOMPARE(app.startupError(), QString());
    QCOMPARE(pathResource(), dataDir());
    QVERIFY(
        QFileInfo(dataDir() + QStringLiteral("/Tarnwick_Youtube_Downloader.exe.WebView2")).isDir());
    QVERIFY(QFileInfo(dataDir() + QStringLiteral("/objectbox1/library.db")).isFile());
    QCOMPARE(FileService::instance()._baseDir(),
             m_home->filePath(QStringLiteral("Documents/Morvane")));
    QVERIFY(QFileInfo(FileService::instance()._baseDir()).isDir());
    QCOMPARE(objectbox()->getAllFolders().size(), 7);
    QCOMPARE(app.home()->downloadFolderId(), 6);
    QCOMPARE(app.home()->paneItems().size(), 10);
}

void TestStartup::damagedLibrary_isMadeAnewOnce() {
    QVERIFY(QDir().mkpath(dataDir() + QStringLiteral("/objectbox1")));
    QFile garbage(dataDir() + QStringLiteral("/objectbox1/library.db"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, '\x7f'));
    garbage.close();
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Error creating ObjectBox: ")));
    QTest::ignoreMessage(QtDebugMsg, "Retrying ObjectBox creation after directory cleanup");
    TarnwickApp app({.webEngine = false});
    app.start();
    QCOMPARE(app.startupError(), QString());
    QCOMPARE(objectbox()->getAllFolders().size(), 7);
    QCOMPARE(objectbox()->getAllFolders().last().id, 7);
}

void TestStartup::unopenableLibrary_isReportedInsteadOfAHalfBuiltWindow() {
    QVERIFY(QDir().mkpath(dataDir()));
    QFile blocker(dataDir() +
                  QStringLiteral("/objectbox1")); // a file where the library's folder goes
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                         "^Failed to create ObjectBox even after cleanup: ")));
    TarnwickApp app({.webEngine = false});
    app.start();
    QVERIFY(app.startupError().contains(QLatin1String("is a file")));
    QVERIFY(!app.home());
    QVERIFY(QFileInfo(blocker.fileName()).isFile()); // nothing of the user's is removed
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
