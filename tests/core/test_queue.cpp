// The download queue: three at a time, first in first out, an honest running count.
#include "domain/services/queue_download_services.h"

#include <QSignalSpy>
#include <QTest>

class TestQueue : public QObject {
    Q_OBJECT
private slots:
    void fiveTasks_runThreeAtATimeInOrder();
    void failingTask_lowersTheCountAndReportsTheFailure();
    void taskEndingAtOnce_letsTheNextStart();
    void doubleReport_countsOnce();
};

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

QTEST_GUILESS_MAIN(TestQueue)
#include "test_queue.moc"
