// Start-up: what a first start makes, the one repair of a damaged library, and a library that
// cannot be opened at all.
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "l10n/translation_manager.h"
#include "provider/home_provider.h"
#include "screens/home_page/main_window_state.h"
#include "screens/setting_page/settings_view_state.h"
#include "shell/update_check.h"
#include "tarnwick_app.h"
#include "utils/resource_paths.h"
#include "webview_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Makes the parent folders first, so a file deep under the temporary home is written in one call;
// a failed open is recorded against the running test, and QVERIFY returns from this helper only,
// so the caller goes on.
void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

// Each test runs against a fresh, empty home; the organisation and application names set once here
// make the standard data location end in Morvane/Tarnwick, which is the folder dataDir() spells
// out.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    }
    void init();
    void firstStart_makesItsFoldersAndTheRootFolders();
    void damagedLibrary_isMovedAsideAndMadeAnewOnce();
    void unopenableLibrary_isReportedAndLeftAlone_data();
    void unopenableLibrary_isReportedAndLeftAlone();
    void unusableDownloadFolder_isNamedWithTheWayToTheSettings_data();
    void unusableDownloadFolder_isNamedWithTheWayToTheSettings();
    void damagedSettings_areSaid();
    void settingNotSaved_isSaid();
    void updateCheck_reachesTheHomeState();

private:
    // Written out by hand rather than asked of Qt, so the tests check the program's own choice of
    // folder (pathResource) against a fixed expectation.
    QString dataDir() const {
        return m_home->filePath(QStringLiteral(".local/share/Morvane/Tarnwick"));
    }
    std::unique_ptr<QTemporaryDir> m_home;
};

// Runs before every test function and every data row, so each row starts on an empty home;
// replacing the pointer deletes the previous temporary folder with everything in it. Both
// variables are set so the data folder and the Documents folder stay inside it.
void TestStartup::init() {
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", m_home->path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral(".local/share")).toUtf8());
}

// On an empty home a start must make the data folder, the library file and the download folder
// under Documents, without a startup error.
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
    // A fresh library is seeded with seven folders, the one with id 6 being the download folder,
    // and the home pane shows ten items; a change to the seeded folders has to change these
    // numbers too.
    QCOMPARE(objectbox()->getAllFolders().size(), 7);
    QCOMPARE(app.home()->downloadFolderId(), 6);
    QCOMPARE(app.home()->paneItems().size(), 10);
}

void TestStartup::damagedLibrary_isMovedAsideAndMadeAnewOnce() {
    QVERIFY(QDir().mkpath(dataDir() + QStringLiteral("/objectbox1")));
    QFile garbage(dataDir() + QStringLiteral("/objectbox1/library.db"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes of one repeated value lack SQLite's file header, so opening it is reported as a
    // damaged database rather than as some other failure.
    garbage.write(QByteArray(4096, '\x7f'));
    garbage.close();
    // An ignored message that never comes fails the test, so these three lines also prove that the
    // error was logged, that the damaged file was kept and that creation was retried.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Error creating ObjectBox: ")));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^The damaged library was kept as ")));
    QTest::ignoreMessage(QtDebugMsg, "Retrying ObjectBox creation after directory cleanup");
    TarnwickApp app({.webEngine = false});
    app.start();
    QCOMPARE(app.startupError(), QString());
    // The retried library is seeded exactly as on a first start, seven folders ending with id 7.
    QCOMPARE(objectbox()->getAllFolders().size(), 7);
    QCOMPARE(objectbox()->getAllFolders().last().id, 7);
    // The damaged file is kept beside the new library, byte for byte.
    const QStringList aside = QDir(dataDir()).entryList({QStringLiteral("objectbox1.damaged-*")});
    // Exactly one aside copy: the repair ran once and did not loop.
    QCOMPARE(aside.size(), 1);
    QFile kept(dataDir() + QLatin1Char('/') + aside.first() + QStringLiteral("/library.db"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray(4096, '\x7f'));
}

// Whatever keeps a library from opening, unless SQLite calls it damaged, is shown to the user
// and the library stays exactly as it was.
void TestStartup::unopenableLibrary_isReportedAndLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where the folder goes") << "file"
                                                  << "is a file";
    QTest::newRow("written by a newer version") << "newer"
                                                << "newer version";
    QTest::newRow("a database of another program") << "foreign"
                                                   << "not a Tarnwick library";
}

// Three ways to block the library: a plain file named like the library folder, so the folder
// cannot be made; an SQLite file whose user_version is raised to 99; and an SQLite file holding
// only a table of its own.
void TestStartup::unopenableLibrary_isReportedAndLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString folder = dataDir() + QStringLiteral("/objectbox1");
    QString file = folder + QStringLiteral("/library.db");
    if (kind == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(dataDir()));
        file = folder;
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("mine");
    } else {
        QVERIFY(QDir().mkpath(folder));
        // The connection lives in an inner scope because every QSqlDatabase handle must be gone
        // before removeDatabase, or Qt warns that the connection is still in use.
        const QString name = QStringLiteral("make");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE notes(text TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO notes VALUES('keep me')")));
            if (kind == QLatin1String("newer"))
                QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=99")));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // The bytes of whatever stands in the way are read before the start, to prove afterwards that
    // the start changed nothing.
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    // Only the creation error is expected here; unlike a damaged library, no copy is kept and no
    // retry is logged.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Error creating ObjectBox: ")));
    TarnwickApp app({.webEngine = false});
    app.start();
    QVERIFY2(app.startupError().contains(reason), qPrintable(app.startupError()));
    // A failed start leaves no home state.
    QVERIFY(!app.home());
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), bytes); // nothing of the user's is changed or removed
    // No aside copy either: only a library SQLite calls damaged is moved away.
    QCOMPARE(QDir(dataDir()).entryList({QStringLiteral("objectbox1.damaged-*")}), QStringList());
    // Nothing keeps the program in the tray then: closing the window ends it.
    QSignalSpy quit(&app, &TarnwickApp::quitRequested);
    // With no library there is nothing to keep in the tray, so closing the window asks to quit
    // exactly once.
    QCOMPARE(app.onWindowClose(false), int(CloseAction::Quit));
    QCOMPARE(quit.count(), 1);
}

void TestStartup::unusableDownloadFolder_isNamedWithTheWayToTheSettings_data() {
    QTest::addColumn<bool>("defaultUsable");
    QTest::newRow("the default folder is used meanwhile") << true;
    QTest::newRow("the default folder fails too") << false;
}

// A file named usb-stick sits where the stored folder's parent would be, so the stored download
// folder cannot be created; the settings key is written with the same spelling the program reads.
// Without defaultUsable, a file named Documents blocks the fallback folder as well.
void TestStartup::unusableDownloadFolder_isNamedWithTheWayToTheSettings() {
    QFETCH(bool, defaultUsable);
    const QString stored = m_home->filePath(QStringLiteral("usb-stick/Videos"));
    writeFile(m_home->filePath(QStringLiteral("usb-stick")), "not a folder");
    writeFile(dataDir() + QStringLiteral("/settings.ini"),
              "[General]\npathDonwload=" + stored.toUtf8() + "\n");
    if (!defaultUsable)
        writeFile(m_home->filePath(QStringLiteral("Documents")), "not a folder");
    TarnwickApp app({.webEngine = false});
    app.start();
    QCOMPARE(app.startupError(), QString());
    const QString notice = app.mainWindow()->notice();
    // The notice always begins with the stored folder and why it failed; how it ends depends on
    // whether the fallback could be made.
    QVERIFY2(notice.startsWith(QStringLiteral("The download folder cannot be used. Cannot create "
                                              "the folder ") +
                               stored),
             qPrintable(notice));
    const QString fallback = m_home->filePath(QStringLiteral("Documents/Morvane"));
    if (defaultUsable) {
        QVERIFY2(notice.endsWith(QStringLiteral("Downloads go to ") + fallback +
                                 QStringLiteral(" until you choose another folder.")),
                 qPrintable(notice));
        QCOMPARE(FileService::instance()._baseDir(), fallback);
    } else {
        QVERIFY2(notice.contains(QStringLiteral("The default folder cannot be used either.")),
                 qPrintable(notice));
    }
    QVERIFY(app.mainWindow()->noticeOffersSettings());
    // The fallback is used for the session only: the stored choice is not overwritten by it.
    QCOMPARE(app.settings()->pathDonwload(), stored); // the stored choice is kept

    // A folder chosen on the settings page solves it.
    QVERIFY(app.settingsView()->chooseDownloadFolder(m_home->filePath(QStringLiteral("Films"))));
    QCOMPARE(app.mainWindow()->notice(), QString());
}

void TestStartup::damagedSettings_areSaid() {
    // The explicit length keeps the bytes past the embedded zero byte, which a plain C string
    // would cut off.
    writeFile(dataDir() + QStringLiteral("/settings.ini"),
              QByteArray("[General\n\xff\xfe\x00x=\n[[[", 16));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Damaged settings file")));
    TarnwickApp app({.webEngine = false});
    app.start();
    // The damaged file is kept under the .broken name, and the notice gives that path so the user
    // can find it.
    QVERIFY2(
        app.mainWindow()->notice().contains(dataDir() + QStringLiteral("/settings.ini.broken")),
        qPrintable(app.mainWindow()->notice()));
    QVERIFY(QFileInfo(dataDir() + QStringLiteral("/settings.ini.broken")).isFile());
}

// Changing a setting triggers a save; a folder with the settings file's name makes that save fail,
// and the expected warning must appear each time.
void TestStartup::settingNotSaved_isSaid() {
    TarnwickApp app({.webEngine = false});
    app.start();
    QCOMPARE(app.mainWindow()->notice(), QString());
    // A folder takes the settings file's name: nothing can be written there.
    const QString file = app.settings()->fileName();
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Cannot save the settings file ") + file));
    app.settingsView()->setShowPopup(false);
    QCOMPARE(app.mainWindow()->notice(),
             QStringLiteral("Cannot save the settings file ") + file +
                 QStringLiteral(". The change applies until Tarnwick closes."));
    // The notice speaks the language in force when the change failed.
    app.translations()->apply({QStringLiteral("de"), {}});
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Cannot save the settings file ") + file));
    app.settingsView()->setShowPopup(true);
    QCOMPARE(app.mainWindow()->notice(),
             QStringLiteral("Cannot save the settings file ") + file +
                 QStringLiteral(". Die Änderung gilt, bis Tarnwick geschlossen wird."));
}

// The member defined below is declared in the class, so it is still run although its body follows
// the generated main.
QTEST_MAIN(TestStartup)
// The update check announces what it found; the app hands it to the home state, whose flag
// gives the window to the tool screen.
void TestStartup::updateCheck_reachesTheHomeState() {
    // The signals are emitted here by hand on the same thread, so the home state's connected
    // handlers have already run when the next line checks the result: updateInfo appears only
    // after updateInfoFound, and needUpdate turns true only after fetchPlanned.
    TarnwickApp app({.webEngine = true});
    app.start();
    QCOMPARE(app.startupError(), QString());
    QVERIFY(!app.home()->updateInfo());
    UpdateInfo info;
    info.releaseNotes = QStringLiteral("Better downloads");
    emit app.updateCheck()->updateInfoFound(info);
    QVERIFY(app.home()->updateInfo());
    QCOMPARE(app.home()->updateInfo()->releaseNotes, info.releaseNotes);
    QVERIFY(!app.home()->needUpdate());
    emit app.updateCheck()->fetchPlanned();
    QVERIFY(app.home()->needUpdate());
}

#include "test_startup.moc"
