#pragma once

#include "shell/https_fetch.h"
#include "shell/tool_fetch.h"
#include "utils/result.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QTemporaryFile;

// Fetches one tool and puts it in place. The file streams into a temporary file in the tool
// folder while its SHA-256 is computed; a mismatch discards it. Putting it in place unpacks (or
// copies) the program beside the old one, makes it executable, runs it once and only then
// renames it over the old one, so any failure leaves the old tool as it was.
class DownloadYtZir final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxDownloadBytes = 512LL * 1024 * 1024;
        qint64 maxUnpackedBytes = 512LL * 1024 * 1024;
        int stallTimeoutMs = 30000;
        int versionTimeoutMs = 60000;
    };
    using OnProgress = std::function<void(qint64 received, qint64 total)>;

    explicit DownloadYtZir(Limits limits, QObject *parent = nullptr);
    ~DownloadYtZir() override;

    // Fetches `fetch` into a temporary file of the tool folder; `done` is called once.
    void download(const ToolFetch &fetch, OnProgress onProgress, std::function<void(Status)> done);
    void cancel();
    // The checked download, kept until this object goes or discard() is called.
    QString downloadedFile() const;
    void discard();

    // Puts a checked download in place and gives the version the new tool reports. Blocking
    // (it unpacks and runs the tool): for a worker thread. `cancelled` is looked at between
    // the steps; the old tool is only ever replaced by one rename.
    static Result<QString> putInPlace(const QString &downloaded, const ToolFetch &fetch,
                                      const Limits &limits, const std::atomic_bool &cancelled);
    // Removes what an install that was killed half-way left in the tool folder.
    static void removeLeftovers();

private:
    Limits m_limits;
    HttpsFetch m_fetch;
    std::unique_ptr<QTemporaryFile> m_file;
};
