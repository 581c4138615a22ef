// The notice of downloads that ended while the window was not looked at, on a private session
// bus that the test starts itself, with a stand-in notification service that records what it
// is asked to show and clicks the notice's buttons. The downloads are real (yt-dlp and ffmpeg
// against the fixture server).
#include "e2e_support.h"

#include "domain/services/download_limits.h"
#include "l10n/translation_manager.h"
#include "notifications/desktop_notification.h"
#include "notifications/finish_notices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QScopeGuard>

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The freedesktop notification service, as a desktop runs it.
class NotificationService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;
    uint lastId = 0;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &, int) {
        const uint id = replacesId != 0 ? replacesId : ++lastId;
        shown.append({id, summary, body, actions});
        return id;
    }
    void CloseNotification(uint) {}
};
} // namespace

class TestFinishNotices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void burst_makesOneNoticeThatCountsTheFailures();
    void oneDownload_itsButtonsOpenTheFileAndShowItInItsFolder();
    void oneFailure_saysWhy();
    void focusedWindow_isToldNothing();
    void noService_breaksNothing();

private:
    // Requests the links and waits until every run is over.
    void download(Engine &engine, const QStringList &paths);
    void click(uint id, const QString &key);

    QProcess m_daemon;
    QDBusConnection m_bus{QStringLiteral("none")};
    NotificationService m_service;
    std::unique_ptr<TranslationManager> m_texts;
    bool m_looking = false;
};

void TestFinishNotices::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
    // A bus of this test's own: nothing reaches the desktop's, and the service is ours.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon did not start");
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    const QByteArray address = m_daemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("service"));
    QVERIFY(m_bus.registerObject(kPath, &m_service, QDBusConnection::ExportAllSlots));
    m_texts = std::make_unique<TranslationManager>(); // English
}

void TestFinishNotices::init() {
    QVERIFY(m_bus.registerService(kInterface));
    m_service.shown.clear();
    m_looking = false;
}

void TestFinishNotices::cleanup() {
    m_bus.unregisterService(kInterface);
}

void TestFinishNotices::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TestFinishNotices::download(Engine &engine, const QStringList &paths) {
    engine.setOptions(SettingDownloadMapper());
    for (const QString &path : paths)
        engine.requests().onDowload(FixtureServer::instance().url(path));
    QVERIFY(engine.waitIdle(120000));
}

void TestFinishNotices::click(uint id, const QString &key) {
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
    signal << id << key;
    QVERIFY(m_bus.send(signal));
}

void TestFinishNotices::burst_makesOneNoticeThatCountsTheFailures() {
    Engine engine;
    FinishNotices notices(&engine.store());
    notices.windowActive = [this] { return m_looking; };
    connect(&engine.requests(), &DownloadRequests::informationFailed, &notices,
            &FinishNotices::onInformationFailed);
    QSignalSpy window(&notices, &FinishNotices::showWindowRequested);
    // One at a time, each taking longer than the quiet time: the burst is one while the queue
    // still holds downloads, as a playlist's entries are.
    download_limits::setDownloadsAtOnceOverride(1);
    const auto limits = qScopeGuard([] { download_limits::clearOverrides(); });
    download(engine,
             {QStringLiteral("/slow/clip.mp4?rate=200000"),
              QStringLiteral("/slow/audio.m4a?rate=50000"), QStringLiteral("/missing.mp4")});
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    const NotificationService::Shown notice = m_service.shown.first();
    QCOMPARE(notice.summary, QStringLiteral("3 downloads finished"));
    QCOMPARE(notice.body, QStringLiteral("1 of them failed"));
    QCOMPARE(notice.actions,
             (QStringList{"default", "Open", "open", "Open", "folder", "Show in Folder"}));
    // Several files: "Open" brings up the window rather than one of them.
    click(notice.id, QStringLiteral("open"));
    QTRY_COMPARE_WITH_TIMEOUT(window.count(), 1, 10000);
    QCOMPARE(m_service.shown.size(), 1);
}

void TestFinishNotices::oneDownload_itsButtonsOpenTheFileAndShowItInItsFolder() {
    Engine engine;
    FinishNotices notices(&engine.store());
    notices.windowActive = [this] { return m_looking; };
    QSignalSpy open(&notices, &FinishNotices::openFileRequested);
    QSignalSpy folder(&notices, &FinishNotices::showInFolderRequested);
    download(engine, {QStringLiteral("/clip.mp4")});
    const QList<ZirFile> files = engine.allFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().downloadStatus(), DownloadStatus::successful);
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    const NotificationService::Shown notice = m_service.shown.first();
    QCOMPARE(notice.summary, QStringLiteral("Download finished"));
    QCOMPARE(notice.body, files.first().title);

    click(notice.id + 1, QStringLiteral("open")); // another program's notice
    click(notice.id, QStringLiteral("folder"));
    QTRY_COMPARE_WITH_TIMEOUT(folder.count(), 1, 10000);
    QCOMPARE(folder.first().first().toString(), files.first().path);
    QCOMPARE(open.count(), 0); // the other program's click, sent first, did nothing
    click(notice.id, QStringLiteral("open"));
    QTRY_COMPARE_WITH_TIMEOUT(open.count(), 1, 10000);
    QCOMPARE(open.first().first().toLongLong(), files.first().id);
}

void TestFinishNotices::oneFailure_saysWhy() {
    Engine engine;
    FinishNotices notices(&engine.store());
    notices.windowActive = [this] { return m_looking; };
    connect(&engine.requests(), &DownloadRequests::informationFailed, &notices,
            &FinishNotices::onInformationFailed);
    QSignalSpy folder(&notices, &FinishNotices::showInFolderRequested);
    const QString link = FixtureServer::instance().url(QStringLiteral("/missing.mp4"));
    download(engine, {QStringLiteral("/missing.mp4")});
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    const NotificationService::Shown notice = m_service.shown.first();
    QCOMPARE(notice.summary, QStringLiteral("Download failed"));
    QCOMPARE(notice.body, link + QStringLiteral("\nThe video was not found: it was removed, or "
                                                "the link is wrong. Check the link."));
    // No file came of it: its folder is the download folder.
    notices.downloadFolder = [&engine] { return engine.downloads(); };
    click(notice.id, QStringLiteral("folder"));
    QTRY_COMPARE_WITH_TIMEOUT(folder.count(), 1, 10000);
    QCOMPARE(folder.first().first().toString(), engine.downloads());
}

void TestFinishNotices::focusedWindow_isToldNothing() {
    Engine engine;
    FinishNotices notices(&engine.store());
    notices.windowActive = [this] { return m_looking; };
    m_looking = true;
    download(engine, {QStringLiteral("/clip.mp4")});
    // Looked away, the next end is told alone: the first one was never counted.
    m_looking = false;
    download(engine, {QStringLiteral("/audio.m4a")});
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    QCOMPARE(m_service.shown.first().summary, QStringLiteral("Download finished"));
    QCOMPARE(m_service.shown.first().body, engine.allFiles().last().title);
}

void TestFinishNotices::noService_breaksNothing() {
    m_bus.unregisterService(kInterface);
    Engine engine;
    FinishNotices notices(&engine.store());
    notices.windowActive = [this] { return m_looking; };
    QSignalSpy tried(notices.notification(), &DesktopNotification::shown);
    download(engine, {QStringLiteral("/clip.mp4")});
    QTRY_COMPARE_WITH_TIMEOUT(tried.count(), 1, 10000);
    QCOMPARE(engine.allFiles().first().downloadStatus(), DownloadStatus::successful);
    // A service that starts later is told about the next end alone.
    QVERIFY(m_bus.registerService(kInterface));
    download(engine, {QStringLiteral("/audio.m4a")});
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    QCOMPARE(m_service.shown.first().summary, QStringLiteral("Download finished"));
}

QTEST_GUILESS_MAIN(TestFinishNotices)
#include "test_finish_notices.moc"
