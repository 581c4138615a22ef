#pragma once

#include "data/dto/file.h"
#include "domain/model/download_setting_mapper.h"
#include "shell/download_commands.h"
#include "shell/line_stream.h"
#include "shell/process_runner.h"
#include "shell/run_owner.h"

#include <QObject>

#include <functional>
#include <memory>

// Carries one library item through its three tool runs (information, download, cut), reports
// every change of the item through `onUpdate` and files the result in the download folder
// under the media's title. One runner per started item, registered under the item's id; a
// runner runs at most once, and one stopped before its turn never starts.
class ShellRunner final : public QObject {
    Q_OBJECT
public:
    using OnUpdate = std::function<void(const ZirFile &)>;
    using OnError = std::function<void(const QString &)>;
    using OnDone = std::function<void()>;
    using OnAlreadyDownloaded = std::function<void(const ZirFile &existing)>;

    ShellRunner(qint64 fileId, SettingDownloadMapper config, QString url, QString baseDir);
    // A runner that goes away during its run ends it first, so whoever waits hears `onDone`.
    ~ShellRunner() override;

    const qint64 fileId;
    const QString baseDir;
    const SettingDownloadMapper config;
    const QString url;
    LineStream lines;

    // Takes the item's owner lock for this process (see RunOwner); false when another process
    // runs the item. A run claims it itself; claiming earlier keeps a queued item owned.
    bool claimOwnership();
    bool ownsItem() const { return m_owner != nullptr; }

    // Makes this runner's process runner and registers it under the item's id.
    void initShell();
    std::shared_ptr<ProcessRunner> shell() const;
    // The item as stored now, or none once it was deleted.
    std::optional<ZirFile> item() const;

    // The whole run of a new request. When its information step fails the item leaves the
    // library and `onError` (optional) hears why; `onDone` (optional) hears when the run is
    // over, whatever its outcome.
    void run(OnUpdate onUpdate, OnError onError = {}, OnDone onDone = {});
    // The run of an item that was paused or failed: it continues what the last run downloaded,
    // and a failing information step leaves the item failed, with its files and folders.
    void resume(OnUpdate onUpdate, OnDone onDone = {});
    // Makes a new item's run look, as soon as the media's information is known, for a finished
    // item of the same media in the same form (already_downloaded); when there is one, the run
    // stops right there, the new item leaves the library and `onFound` hears of the finished
    // one. Set before `run`; a resume never looks.
    void stopWhenAlreadyDownloaded(OnAlreadyDownloaded onFound);
    // Stops the running tool and marks the item paused; what was downloaded is kept.
    void pause(const OnUpdate &onUpdate);
    // Stops the running tool with its whole process tree; the run ends without further changes.
    void close();

    QString buildCommandInfo() const { return m_commands.buildCommandInfo(); }
    QString buildCommandDowload() const { return m_commands.buildCommandDowload(m_range); }
    QString buildCommandFormatAndCut() const {
        return m_commands.buildCommandFormatAndCut(rangeLeftToCut(), downloadedInput());
    }

    bool isRunning() const { return m_running; }

private:
    enum class Step { idle, information, download, probe, cut };
    // Whether the work folder is still needed: a paused or failed item continues from it.
    enum class WorkFolder { keep, remove };

    void start(OnUpdate onUpdate, OnError onError, OnDone onDone, bool resuming);
    void begin();
    bool stopWaitingForTools(); // true for the one call that ends the wait
    QString tag() const { return QString::number(fileId); }
    bool report(const ZirFile::Changes &changes);
    // The item's stored command line, or a freshly built one that is stored first: for a new
    // item, or when a path the stored one names is gone. None when the item is gone.
    std::optional<QString> commandLine(QString ZirFile::*stored,
                                       std::optional<QString> ZirFile::Changes::*change,
                                       const std::function<QString()> &build);
    void fail(const QString &error, const QString &reason = {});
    void runTool(Step step, const QString &toolPath, const QString &arguments,
                 std::function<void(const RunResult &)> then);
    void startInformation();
    void afterInformation(const RunResult &result);
    // A new item whose information could not be read leaves the library; a resumed one fails.
    void informationFailed(const RunResult &result);
    void startInformationAndDownload();
    // Reads the information a first run wrote, once it is there; false when the run ended.
    bool readWrittenInformation();
    bool readInformation();
    // The finished item that makes this run needless, when one is asked for and there is one.
    std::optional<ZirFile> alreadyDownloaded(const ZirFile &file, const CutRange &range,
                                             qint64 kept) const;
    void leaveForDownloaded(const ZirFile &existing);
    void startDownload();
    void afterDownload(const RunResult &result);
    QString downloadedInput() const;
    // The range the cut step still has to cut: none when the download fetched only the range.
    CutRange rangeLeftToCut() const;
    void startCut();
    void cutWith(const QString &input, const container_fit::Streams &streams);
    void runCut(const QString &command);
    void afterCut(const RunResult &result);
    void fileResult();
    void onLine(const QString &line);
    // Stores a download's percentage in steps of more than ten points; false when the run ended.
    bool storeProgress(double percent);
    void finish(WorkFolder workFolder = WorkFolder::keep);

    DownloadCommands m_commands;
    std::unique_ptr<RunOwner> m_owner;
    std::shared_ptr<ProcessRunner> m_shell;
    OnUpdate m_onUpdate;
    OnError m_onError;
    OnDone m_onDone;
    OnAlreadyDownloaded m_onAlreadyDownloaded;
    Step m_step = Step::idle;
    CutRange m_range;
    QStringList m_probeLines; // what ffmpeg said about the downloaded file's streams
    QMetaObject::Connection m_waitForTools;
    bool m_started = false;
    bool m_resuming = false;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_failedByLine = false;
    bool m_informationRead = true; // false while a first run has not yet written it
    double m_storedPercent = 0;    // the item's percentage as this run last stored it
};
