#pragma once

#include "utils/result.h"

#include <QObject>

#include <deque>
#include <functional>

// New and resumed downloads wait here and run at most download_limits::downloadsAtOnce() at a
// time, first in first out; none starts while the tools are being replaced (ToolActivity).
// The limit is read each time the queue decides whether to start the next task: lowering it
// never stops a running task, raising it starts waiting ones at once. The number of running
// tasks is observable: the browser's busy ring, the tool update takeover and the
// recent-downloads panel watch it.
class QueueDownloadServices final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int runningCount READ runningCount NOTIFY runningCountChanged)
public:
    // A task gets a `done` to call once, with the outcome, when its download is over.
    using Done = std::function<void(const Status &)>;
    using Task = std::function<void(Done done)>;

    explicit QueueDownloadServices(QObject *parent = nullptr);

    // Queues `task`; `completed` (optional) hears the task's outcome once it has run.
    void enqueueRequest(Task task, Done completed = {});

    int runningCount() const { return m_running; }
    int waitingCount() const { return int(m_waiting.size()); }

signals:
    void runningCountChanged(int runningCount);

private:
    struct Entry {
        Task task;
        Done completed;
    };
    void startWaiting();
    void setRunning(int count);

    std::deque<Entry> m_waiting;
    int m_running = 0;
    bool m_starting = false;
};
