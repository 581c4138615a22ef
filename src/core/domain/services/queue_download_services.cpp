#include "domain/services/queue_download_services.h"

#include "data/storage_services.h"
#include "domain/services/download_limits.h"
#include "shell/tool_activity.h"
#include "utils/service_registry.h"

#include <QPointer>

#include <memory>

QueueDownloadServices::QueueDownloadServices(QObject *parent) : QObject(parent) {
    // Waiting downloads start once the tools have been replaced.
    connect(&ToolActivity::instance(), &ToolActivity::changed, this,
            &QueueDownloadServices::startWaiting);
    // A limit raised in the settings lets waiting downloads start without waiting for an end.
    if (const auto settings = ServiceRegistry::instance().find<StorageService>())
        connect(settings.get(), &StorageService::changed, this, [this](const QString &key) {
            if (key == QLatin1String("downloadsAtOnce"))
                startWaiting();
        });
}

void QueueDownloadServices::enqueueRequest(Task task, Done completed) {
    m_waiting.push_back({std::move(task), std::move(completed)});
    startWaiting();
}

void QueueDownloadServices::setRunning(int count) {
    m_running = count;
    emit runningCountChanged(m_running);
}

void QueueDownloadServices::startWaiting() {
    if (m_starting) // a task that ended at once re-enters here; the loop below picks up its slot
        return;
    m_starting = true;
    while (m_running < download_limits::downloadsAtOnce() && !m_waiting.empty() &&
           !ToolActivity::instance().isReplacingTools()) {
        Entry entry = std::move(m_waiting.front());
        m_waiting.pop_front();
        setRunning(m_running + 1);
        auto finished = std::make_shared<bool>(false);
        // A task may end after the queue is gone (its runner deleted at quit).
        const QPointer<QueueDownloadServices> self(this);
        entry.task([self, finished, completed = std::move(entry.completed)](const Status &outcome) {
            if (std::exchange(*finished, true) || !self) // a task that reports twice counts once
                return;
            QueueDownloadServices *const queue = self;
            queue->setRunning(queue->m_running - 1);
            if (completed)
                completed(outcome);
            queue->startWaiting();
        });
    }
    m_starting = false;
}
