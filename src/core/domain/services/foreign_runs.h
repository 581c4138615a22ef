#pragma once

#include "data/store.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

// Follows the items that other Tarnwick processes (another window, command lines) run on the
// same library. Their progress reaches this process's lists through the store's change
// signals, LiveProgress tells which items run elsewhere, and an item whose owner died (its
// record says running, its owner lock is free) is marked paused, so it can be resumed here.
class ForeignRuns final : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalMs = 1000;

    explicit ForeignRuns(ObjectBox *store, QObject *parent = nullptr);

    // Looks every `intervalMs` from now on.
    void start();
    // One look. An item found without an owner is paused only when the look before found it
    // so too: its maker may be about to take its lock.
    void check();

private:
    ObjectBox *m_store;
    QTimer m_timer;
    QHash<qint64, ObjectBox::RunningFile> m_followed; // running elsewhere, as last seen
    QSet<qint64> m_ownerless;                         // found without an owner once
};

// Whether nobody runs the item any more, though its record may say it is running.
bool isOrphanedRun(qint64 fileId);
