#pragma once

#include "shell/download_yt_zir.h"
#include "shell/tool_fetch.h"
#include "utils/result.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class StorageService;

// Fetches the tools of a plan one after the other, then puts each in place (on a worker
// thread, so the window keeps drawing) and records the version of each tool whose install
// succeeded, and of no other. Holds the tools (ToolActivity) from start to end: one check or
// install at a time, and no download starts meanwhile; it does not start while downloads run.
class ToolInstaller final : public QObject {
    Q_OBJECT
public:
    struct FileState {
        QString tool;
        qint64 received = 0;
        qint64 total = -1; // unknown
        bool fetched = false;
        bool installed = false;
        QString version; // as the new tool reports it
    };

    explicit ToolInstaller(StorageService *settings, QObject *parent = nullptr);
    ~ToolInstaller() override;

    DownloadYtZir::Limits limits;
    // Whether downloads are running (the download queue's running count, in the application).
    std::function<bool()> downloadsRunning;

    // Starts the plan; a failure (and nothing done) when it cannot start now.
    Status start(const QList<ToolFetch> &plan);
    // Stops fetching at once; an install under way stops before it replaces anything more.
    void cancel();

    bool isRunning() const { return m_running; }
    bool isProcessing() const { return m_processing; }
    const QList<ToolFetch> &plan() const { return m_plan; }
    const QList<FileState> &files() const { return m_files; }
    int doneArchives() const;
    // The part of the plan that is not installed yet.
    QList<ToolFetch> remaining() const;

signals:
    void changed();
    // `error` is empty when every tool of the plan was installed.
    void finished(const QString &error);

private:
    void fetchNext(int index);
    void installAll();
    void afterInstall(const QList<Result<QString>> &results);
    void finish(const QString &error);
    void recordVersion(const ToolFetch &fetch);

    StorageService *m_settings;
    QList<ToolFetch> m_plan;
    QList<FileState> m_files;
    std::vector<std::unique_ptr<DownloadYtZir>> m_downloads;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_running = false;
    bool m_processing = false;
};
