#pragma once

#include "cli_options.h"
#include "domain/model/metadata.h"
#include "progress_view.h"

#include <QObject>
#include <QSet>

#include <memory>

class DownloadRequests;
class QueueDownloadServices;
class StorageService;

// The commands of tarnwick-cli, on the same engine, library and settings as the application.
class CliApp final : public QObject {
    Q_OBJECT
public:
    explicit CliApp(CliOptions options, QObject *parent = nullptr);
    ~CliApp() override;

    // Runs the command. Returns the exit status when it is already known, or -1 when the work
    // goes on in the event loop and ends with QCoreApplication::exit(status).
    int start();
    // Ctrl+C: pauses the running items and ends.
    void interrupt();

private:
    Status setUp();
    int download();
    // The links of the --batch files, each bad line reported; none when a file cannot be read.
    std::optional<QStringList> batchLinks();
    int playlist();
    int list();
    int resume();
    int remove();
    void track(const ZirFile &file);
    void useCommandLineOptions();
    // --again, or the settings' default for it.
    bool downloadAgain() const;
    void printPlaylist(const QList<VideoInfo> &entries);
    void checkFinished();
    int outcome() const;

    CliOptions m_options;
    std::shared_ptr<StorageService> m_settings;
    std::shared_ptr<QueueDownloadServices> m_queue;
    std::unique_ptr<DownloadRequests> m_requests;
    ProgressView m_view;
    QSet<qint64> m_tracked;
    int m_listings = 0;
    int m_resumes = 0;
    bool m_interrupted = false;
    bool m_invalidLinks = false;
    bool m_failures = false; // a link, a listing or an entry that could not be downloaded
    bool m_done = false;
};
