/*
 * Polls the store on a timer for items marked running and sorts each by the process holding its
 * run. For runs held by another process, LiveProgress is told they run elsewhere, and a changed
 * row, or one leaving that set, is announced so the lists read it again. An item held by nobody is
 * set to paused only after two checks in a row find it ownerless.
 */
#include "domain/services/foreign_runs.h"

#include "domain/services/live_progress.h"
#include "shell/run_owner.h"

bool isOrphanedRun(qint64 fileId) {
    return RunOwner::holderOf(fileId) == RunOwner::Holder::nobody;
}

ForeignRuns::ForeignRuns(ObjectBox *store, QObject *parent) : QObject(parent), m_store(store) {
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ForeignRuns::check);
}

void ForeignRuns::start() {
    m_timer.start();
}

void ForeignRuns::check() {
    if (!m_store)
        return;
    LiveProgress &live = LiveProgress::instance();
    QHash<qint64, ObjectBox::RunningFile> followed;
    QSet<qint64> ownerless;
    for (const ObjectBox::RunningFile &run : m_store->runningFiles()) {
        switch (RunOwner::holderOf(run.id)) {
        case RunOwner::Holder::thisProcess:
            break;
        case RunOwner::Holder::otherProcess:
            followed.insert(run.id, run);
            live.setRunningElsewhere(run.id, true);
            // m_followed keeps the previous check's rows, so only a changed row is announced, not
            // every row on every tick.
            if (m_followed.value(run.id) != run)
                m_store->announceOutsideChange(run.id);
            break;
        case RunOwner::Holder::nobody:
            ownerless.insert(run.id);
            break;
        }
    }
    // Finished, paused, failed or deleted over there: the lists read the record again.
    for (auto it = m_followed.cbegin(); it != m_followed.cend(); ++it) {
        if (followed.contains(it.key()))
            continue;
        live.setRunningElsewhere(it.key(), false);
        m_store->announceOutsideChange(it.key());
    }
    m_followed = followed;
    // Ownerless now and at the previous check: {4,7} then {7,9} gives {7}, and m_ownerless becomes
    // {9}.
    const QSet<qint64> orphaned = ownerless & m_ownerless;
    m_ownerless = ownerless - orphaned;
    if (!orphaned.isEmpty()) {
        for (qint64 id : orphaned)
            live.setRunningElsewhere(id, false);
        warnIfFailed(m_store->updateAllFileInDatabaseToPaused(
            [&orphaned](qint64 id) { return orphaned.contains(id) && isOrphanedRun(id); }));
    }
}
