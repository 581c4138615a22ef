// Who runs an item: the owner lock that dies with its process, the guard that takes the tools
// along when their Tarnwick is killed, and how other processes treat an item whose owner lives
// or is gone (the start-up sweep, the following of foreign runs).
#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/foreign_runs.h"
#include "domain/services/live_progress.h"
#include "shell/process_runner.h"
#include "shell/run_owner.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {
// Processes whose command line holds `text`.
QStringList processesMentioning(const QString &text) {
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (pid.toLongLong() <= 0 || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll().replace('\0', ' ');
        if (line.contains(text.toUtf8()))
            found.append(pid + QLatin1Char(' ') + QString::fromUtf8(line));
    }
    return found;
}

QString uniqueMarker() {
    return QString::number(QRandomGenerator::global()->bounded(100000, 999999));
}
} // namespace

class TestRunOwner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void claim_isExclusiveInThisProcess();
    void killedOwner_freesTheItemAndTakesItsToolsAlong();
    void runnerDestroyedMidRun_endsItsToolsQuietly();
    void sweep_leavesALiveOwnersItemAloneAndPausesAnOrphan();
    void foreignRuns_followALiveOwnerAndPauseOnceItIsGone();

private:
    // Starts a process that owns `id` and runs a shell with two sleepers, one of them its own
    // background child; the digits of `marker` are in both sleepers' command lines.
    void startOwner(QProcess &owner, qint64 id, const QString &marker);
    qint64 addRunningItem(const QString &title);

    std::unique_ptr<TempResourceDirs> m_dirs;
    std::unique_ptr<ObjectBox> m_box;
};

void TestRunOwner::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
    auto box = ObjectBox::open(m_dirs->resource() + QStringLiteral("/objectbox1"));
    QVERIFY2(box, qPrintable(box.error()));
    m_box = std::move(box).value();
    QVERIFY_OK(createRootFolder(*m_box));
}

void TestRunOwner::cleanup() {
    m_box.reset();
    m_dirs.reset();
}

void TestRunOwner::startOwner(QProcess &owner, qint64 id, const QString &marker) {
    // Only the two sleepers' command lines hold the marker: the shell reads it from its
    // environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MARKER"), marker);
    owner.setProcessEnvironment(environment);
    owner.start(QStringLiteral(RUN_OWNER_HOLDER),
                {m_dirs->resource(), QString::number(id), QStringLiteral("/bin/sh"),
                 QStringLiteral("-c"),
                 QStringLiteral("sleep 600.$MARKER & sleep 601.$MARKER; wait")});
    QVERIFY(owner.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += owner.readAllStandardOutput()).contains("READY") ||
                                 owner.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(owner.state() == QProcess::Running, out + owner.readAllStandardError());
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(marker).size(), 2, 10000);
}

qint64 TestRunOwner::addRunningItem(const QString &title) {
    ZirFile file;
    file.title = title;
    file.url = QStringLiteral("https://example.org/") + title;
    file.status = enumCode(DownloadStatus::downloading);
    file.percentDownloaded = 40;
    if (!m_box->addFile(file, {*m_box->getFolderById(root_folder_id::all)}))
        return 0;
    return file.id;
}

void TestRunOwner::claim_isExclusiveInThisProcess() {
    QCOMPARE(RunOwner::holderOf(7), RunOwner::Holder::nobody);
    std::unique_ptr<RunOwner> owner = RunOwner::claim(7);
    QVERIFY(owner);
    QCOMPARE(RunOwner::holderOf(7), RunOwner::Holder::thisProcess);
    QVERIFY(!RunOwner::claim(7));
    owner.reset();
    QCOMPARE(RunOwner::holderOf(7), RunOwner::Holder::nobody);
    QVERIFY(RunOwner::claim(7));
}

void TestRunOwner::killedOwner_freesTheItemAndTakesItsToolsAlong() {
    const QString marker = uniqueMarker();
    QProcess owner;
    startOwner(owner, 3, marker);
    QCOMPARE(RunOwner::holderOf(3), RunOwner::Holder::otherProcess);
    QVERIFY(!RunOwner::claim(3));

    ::kill(pid_t(owner.processId()), SIGKILL);
    QVERIFY(owner.waitForFinished(5000));
    // The tool (the shell) and the helper it started itself (the background sleeper) end with
    // their owner, within two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(marker), QStringList(), 2000);
    QCOMPARE(RunOwner::holderOf(3), RunOwner::Holder::nobody);
    QVERIFY(RunOwner::claim(3));
}

// An engine torn down while a tool runs (the window quits mid-download) destroys its runner:
// the tool and its own helpers end, and the runner's end-of-run bookkeeping, which the stop
// triggers from inside the destructor, must not touch the process it just let go.
void TestRunOwner::runnerDestroyedMidRun_endsItsToolsQuietly() {
    const QString marker = uniqueMarker();
    bool told = false;
    auto runner = std::make_unique<ProcessRunner>(ProcessRunner::Options{});
    qputenv("MARKER", marker.toUtf8());
    runner->run(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 600.$MARKER & sleep 601.$MARKER; wait")},
        [&told](const RunResult &) { told = true; });
    qunsetenv("MARKER");
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(marker).size(), 2, 10000);

    runner.reset();
    QVERIFY(!told);
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(marker), QStringList(), 2000);
}

void TestRunOwner::sweep_leavesALiveOwnersItemAloneAndPausesAnOrphan() {
    const qint64 owned = addRunningItem(QStringLiteral("owned"));
    const qint64 orphan = addRunningItem(QStringLiteral("orphan"));
    QProcess owner;
    startOwner(owner, owned, uniqueMarker());

    QVERIFY_OK(m_box->updateAllFileInDatabaseToPaused(isOrphanedRun));
    QCOMPARE(m_box->getFileRow(owned)->downloadStatus(), DownloadStatus::downloading);
    QCOMPARE(m_box->getFileRow(orphan)->downloadStatus(), DownloadStatus::paused);
    owner.kill();
    owner.waitForFinished();
}

void TestRunOwner::foreignRuns_followALiveOwnerAndPauseOnceItIsGone() {
    const qint64 id = addRunningItem(QStringLiteral("elsewhere"));
    QProcess owner;
    startOwner(owner, id, uniqueMarker());
    ForeignRuns runs(m_box.get());
    QSignalSpy changed(m_box.get(), &ObjectBox::fileChanged);
    runs.check();
    QVERIFY(LiveProgress::instance().isRunningElsewhere(id));
    QCOMPARE(changed.count(), 1); // the lists learn of it

    // Its owner reports progress: the lists hear of it at the next look.
    ZirFile moved = *m_box->getFileRow(id);
    moved.percentDownloaded = 75;
    QVERIFY_OK(m_box->updateFile(moved));
    changed.clear();
    runs.check();
    QCOMPARE(changed.count(), 1);
    runs.check();
    QCOMPARE(changed.count(), 1); // nothing new

    ::kill(pid_t(owner.processId()), SIGKILL);
    QVERIFY(owner.waitForFinished(5000));
    runs.check(); // an owner may be about to take a new item's lock: one look is not enough
    QCOMPARE(m_box->getFileRow(id)->downloadStatus(), DownloadStatus::downloading);
    runs.check();
    QCOMPARE(m_box->getFileRow(id)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(!LiveProgress::instance().isRunningElsewhere(id));
}

QTEST_GUILESS_MAIN(TestRunOwner)
#include "test_run_owner.moc"
