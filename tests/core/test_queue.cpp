// The download queue: three at a time unless the settings say otherwise, first in first out,
// an honest running count; and the runners it runs: one stopped before its turn never starts,
// one that goes away mid-run still frees its slot.
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/download_limits.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "shell/shell_runner.h"
#include "test_support.h"
#include "utils/service_registry.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

class TestQueue : public QObject {
    Q_OBJECT
private slots:
    void fiveTasks_runThreeAtATimeInOrder();
    void failingTask_lowersTheCountAndReportsTheFailure();
    void taskEndingAtOnce_letsTheNextStart();
    void doubleReport_countsOnce();
    void limit_isReadWhenTheNextTaskMayStart();
    void taskEndingAfterTheQueueIsGone_isSafe();
    void runnerStoppedBeforeItsTurn_neverStarts();
    void runnerDeletedMidRun_freesItsSlot();
};

namespace {
// A library with one item, and a stand-in download tool that only waits: these tests are about
// who runs when, not about downloading.
struct RunnerFixture {
    TempResourceDirs dirs;
    ZirFile file;
    RunnerFixture() {
        auto box = ObjectBox::create();
        QVERIFY_OK(box);
        installObjectBox(std::move(box).value());
        file.url = QStringLiteral("https://example.org/a");
        QVERIFY_OK(objectbox()->addFile(file, {}));
        QVERIFY(QDir().mkpath(FileService::toolDirectory()));
        const QString tool = FileService::toolDirectory() + QStringLiteral("/yt-dlp");
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$1\" = --version ] && echo 2023.03.04 && exit 0\n"
                     "exec sleep 30\n");
        script.close();
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY_OK(FileService::instance().init(dirs.path(QStringLiteral("downloads"))));
    }
    ~RunnerFixture() { installObjectBox(nullptr); }
    std::unique_ptr<ShellRunner> runner() const {
        return std::make_unique<ShellRunner>(file.id, SettingDownloadMapper(), file.url,
                                             FileService::instance()._baseDir());
    }
    ShellRunner::OnUpdate store() const {
        return [](const ZirFile &f) { warnIfFailed(objectbox()->updateFile(f)); };
    }
};
} // namespace

void TestQueue::fiveTasks_runThreeAtATimeInOrder() {
    QueueDownloadServices queue;
    QSignalSpy counts(&queue, &QueueDownloadServices::runningCountChanged);
    QList<int> started;
    QList<QueueDownloadServices::Done> running;
    for (int i = 0; i < 5; ++i)
        queue.enqueueRequest([i, &started, &running](QueueDownloadServices::Done done) {
            started.append(i);
            running.append(std::move(done));
        });
    QCOMPARE(started, (QList<int>{0, 1, 2}));
    QCOMPARE(queue.runningCount(), 3);
    QCOMPARE(queue.waitingCount(), 2);

    running.takeAt(1)({}); // the second ends first
    QCOMPARE(started, (QList<int>{0, 1, 2, 3}));
    running.takeFirst()({});
    QCOMPARE(started, (QList<int>{0, 1, 2, 3, 4}));
    while (!running.isEmpty())
        running.takeFirst()({});
    QCOMPARE(queue.runningCount(), 0);

    QList<int> seen;
    for (const QList<QVariant> &signal : counts)
        seen.append(signal.first().toInt());
    QCOMPARE(seen, (QList<int>{1, 2, 3, 2, 3, 2, 3, 2, 1, 0}));
}

void TestQueue::failingTask_lowersTheCountAndReportsTheFailure() {
    QueueDownloadServices queue;
    QString reported;
    QueueDownloadServices::Done finish;
    queue.enqueueRequest([&finish](QueueDownloadServices::Done done) { finish = std::move(done); },
                         [&reported](const Status &outcome) { reported = outcome.error(); });
    QCOMPARE(queue.runningCount(), 1);
    finish(Status::failure(QStringLiteral("tool failed")));
    QCOMPARE(queue.runningCount(), 0);
    QCOMPARE(reported, QStringLiteral("tool failed"));
}

void TestQueue::taskEndingAtOnce_letsTheNextStart() {
    QueueDownloadServices queue;
    int completed = 0;
    for (int i = 0; i < 7; ++i)
        queue.enqueueRequest([](QueueDownloadServices::Done done) { done({}); },
                             [&completed](const Status &) { ++completed; });
    QCOMPARE(completed, 7);
    QCOMPARE(queue.runningCount(), 0);
    QCOMPARE(queue.waitingCount(), 0);
}

void TestQueue::doubleReport_countsOnce() {
    QueueDownloadServices queue;
    QueueDownloadServices::Done finish;
    queue.enqueueRequest([&finish](QueueDownloadServices::Done done) { finish = done; });
    queue.enqueueRequest([](QueueDownloadServices::Done) {});
    QCOMPARE(queue.runningCount(), 2);
    finish({});
    finish({});
    QCOMPARE(queue.runningCount(), 1);
}

// The limit of the settings, read at each start: raising it starts waiting tasks at once,
// lowering it stops none of the running ones and holds the next until fewer run.
void TestQueue::limit_isReadWhenTheNextTaskMayStart() {
    TempResourceDirs dirs;
    const auto cleanUp = qScopeGuard([] { ServiceRegistry::instance().clear(); });
    auto settings = std::make_shared<StorageService>();
    QVERIFY_OK(settings->init());
    settings->downloadsAtOnce(1);
    ServiceRegistry::instance().registerService(settings);
    QueueDownloadServices queue;
    QList<QueueDownloadServices::Done> running;
    for (int i = 0; i < 4; ++i)
        queue.enqueueRequest(
            [&running](QueueDownloadServices::Done done) { running.append(std::move(done)); });
    QCOMPARE(queue.runningCount(), 1);

    settings->downloadsAtOnce(3);
    QCOMPARE(queue.runningCount(), 3);
    QCOMPARE(queue.waitingCount(), 1);

    settings->downloadsAtOnce(1);
    QCOMPARE(queue.runningCount(), 3);
    running.takeFirst()({});
    running.takeFirst()({});
    QCOMPARE(queue.runningCount(), 1);
    QCOMPARE(queue.waitingCount(), 1);
    running.takeFirst()({});
    QCOMPARE(queue.runningCount(), 1); // the last one, in its turn
    QCOMPARE(queue.waitingCount(), 0);
    running.takeFirst()({});
    QCOMPARE(queue.runningCount(), 0);
}

void TestQueue::taskEndingAfterTheQueueIsGone_isSafe() {
    QueueDownloadServices::Done finish;
    int completed = 0;
    {
        QueueDownloadServices queue;
        queue.enqueueRequest([&finish](QueueDownloadServices::Done done) { finish = done; },
                             [&completed](const Status &) { ++completed; });
    }
    finish({}); // a runner deleted at quit reports after the queue
    // Nothing is left to hear it: the queue's outcome listener belonged to the queue.
    QCOMPARE(completed, 0);
}

// Paused while it waited: when its turn comes it ends at once, without touching the item.
void TestQueue::runnerStoppedBeforeItsTurn_neverStarts() {
    RunnerFixture fixture;
    QueueDownloadServices queue;
    auto runner = fixture.runner();
    runner->pause(fixture.store());
    QCOMPARE(objectbox()->getFile(fixture.file.id)->downloadStatus(), DownloadStatus::paused);
    int updates = 0;
    bool done = false;
    queue.enqueueRequest([&](QueueDownloadServices::Done finished) {
        runner->run([&updates](const ZirFile &) { ++updates; }, {},
                    [&done, finished] {
                        done = true;
                        finished({});
                    });
    });
    QVERIFY(done);
    QCOMPARE(updates, 0);
    QCOMPARE(queue.runningCount(), 0);
    QVERIFY(!runner->isRunning());
    QCOMPARE(objectbox()->getFile(fixture.file.id)->downloadStatus(), DownloadStatus::paused);
}

void TestQueue::runnerDeletedMidRun_freesItsSlot() {
    RunnerFixture fixture;
    QueueDownloadServices queue;
    auto runner = fixture.runner();
    queue.enqueueRequest([&](QueueDownloadServices::Done finished) {
        runner->run(fixture.store(), {}, [finished] { finished({}); });
    });
    QCOMPARE(queue.runningCount(), 1);
    QTRY_VERIFY(runner->shell() && runner->shell()->isRunning());
    runner.reset(); // replaced in the registry by a resume, say
    QCOMPARE(queue.runningCount(), 0);
}

QTEST_GUILESS_MAIN(TestQueue)
#include "test_queue.moc"
