#include "shell/shell_runner.h"

#include "data/store.h"
#include "domain/services/already_downloaded.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "domain/services/proxy_setting.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/failure_cause.h"
#include "shell/result_name.h"
#include "shell/subtitle_files.h"
#include "shell/tool_activity.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/convert_time.h"
#include "utils/cookie_utils.h"
#include "utils/log_categories.h"
#include "utils/log_error.h"
#include "utils/service_registry.h"
#include "utils/site_cookies.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

const QString kGenericError = QStringLiteral("Error! An error occurred. Please try again later");
const QString kRangeError = QStringLiteral("Download config start time >= duration!");

QString quoted(const QString &path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// Process runners are QObjects whose signals may still be on the stack when the registry lets
// go of them, so they are deleted from the event loop.
std::shared_ptr<ProcessRunner> makeProcessRunner(const QString &workingDirectory) {
    return std::shared_ptr<ProcessRunner>(new ProcessRunner({.workingDirectory = workingDirectory}),
                                          [](ProcessRunner *runner) { runner->deleteLater(); });
}

// The tool's own words for a failed run: its "ERROR:" line, else how it ended.
QString reasonOf(const RunResult &result) {
    return result.errorLine.isEmpty() ? result.error : result.errorLine;
}

// A stored command names paths of the run that made it. It is run again only while they are
// there (every absolute path's folder, and the converter it hands to the download tool), and
// never when an older Tarnwick made it with the tool's self-update switch.
bool storedCommandUsable(const QString &command) {
    const QStringList arguments = command_line::splitCommandLine(command);
    if (arguments.contains(QLatin1String("-U")))
        return false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i > 0 && arguments[i - 1] == QLatin1String("--ffmpeg-location")) {
            if (!QFileInfo(argument).isFile())
                return false;
        } else if (QDir::isAbsolutePath(argument) && !QFileInfo(argument).dir().exists()) {
            return false;
        }
    }
    return true;
}

} // namespace

ShellRunner::ShellRunner(qint64 fileId, SettingDownloadMapper config, QString url, QString baseDir)
    : fileId(fileId), baseDir(std::move(baseDir)), config(std::move(config)), url(std::move(url)),
      m_commands(fileId, this->config, this->url) {}

ShellRunner::~ShellRunner() {
    close();
    finish(); // a run between two steps has no process whose end would finish it
}

void ShellRunner::initShell() {
    auto runner = makeProcessRunner(WorkDirectory::root());
    connect(runner.get(), &ProcessRunner::line, this,
            [this](const QString &line) { lines.add(line); });
    ServiceRegistry::instance().registerService<ProcessRunner>(runner, tag());
    m_shell = runner;
}

std::shared_ptr<ProcessRunner> ShellRunner::shell() const {
    return ServiceRegistry::instance().find<ProcessRunner>(tag());
}

std::optional<ZirFile> ShellRunner::item() const {
    ObjectBox *box = objectbox();
    return box ? box->getFile(fileId) : std::nullopt;
}

bool ShellRunner::report(const ZirFile::Changes &changes) {
    ObjectBox *box = objectbox();
    std::optional<ZirFile> file = box ? box->getFileRow(fileId) : std::nullopt;
    if (!file) { // deleted while it ran: end quietly, store nothing
        finish(WorkFolder::remove);
        return false;
    }
    file->copyWith(changes);
    m_storedPercent = file->percentDownloaded;
    if (m_onUpdate)
        m_onUpdate(*file);
    return true;
}

void ShellRunner::fail(const QString &error, const QString &reason) {
    LiveProgress::instance().setReason(fileId, reason.isEmpty() ? error : reason);
    if (report({.status = enumCode(DownloadStatus::failed), .error = error}))
        finish();
}

void ShellRunner::run(OnUpdate onUpdate, OnError onError, OnDone onDone) {
    start(std::move(onUpdate), std::move(onError), std::move(onDone), false);
}

void ShellRunner::stopWhenAlreadyDownloaded(OnAlreadyDownloaded onFound) {
    m_onAlreadyDownloaded = std::move(onFound);
}

void ShellRunner::resume(OnUpdate onUpdate, OnDone onDone) {
    start(std::move(onUpdate), {}, std::move(onDone), true);
}

void ShellRunner::start(OnUpdate onUpdate, OnError onError, OnDone onDone, bool resuming) {
    LiveProgress::instance().setQueued(fileId, false);
    // Paused or replaced while it waited for its turn, or already run: it never starts (again).
    if (m_started || m_stopRequested) {
        if (onDone)
            onDone();
        return;
    }
    // Another process runs it: its record is that process's to change.
    if (!claimOwnership() && RunOwner::holderOf(fileId) == RunOwner::Holder::otherProcess) {
        qCWarning(lcEngine).noquote() << "Item" << fileId << "is running in another Tarnwick";
        m_started = true;
        if (onDone)
            onDone();
        return;
    }
    m_started = true;
    m_running = true;
    m_resuming = resuming;
    m_onUpdate = std::move(onUpdate);
    m_onError = std::move(onError);
    m_onDone = std::move(onDone);
    // No tool starts while the tools are being replaced; the run begins once they are in place.
    if (ToolActivity::instance().isReplacingTools()) {
        m_waitForTools = connect(&ToolActivity::instance(), &ToolActivity::changed, this, [this] {
            if (ToolActivity::instance().isReplacingTools() || !stopWaitingForTools())
                return;
            begin();
        });
        return;
    }
    begin();
}

void ShellRunner::begin() {
    LiveProgress::instance().forget(fileId);
    // Which programs to start, and which options they know, is asked off this thread (a tool
    // may take 30 seconds not to answer); the item waits in `fetching` until it is known.
    ToolLookup &tools = ToolLookup::instance();
    if (!tools.engineAnswersKnown()) {
        if (!report({.status = enumCode(DownloadStatus::fetching)}))
            return;
        m_waitForTools = connect(&tools, &ToolLookup::lookedUp, this, [this] {
            if (stopWaitingForTools())
                begin();
        });
        tools.lookUpLater();
        return;
    }
    initShell();
    if (!report({.status = enumCode(DownloadStatus::fetching)}))
        return;
    const WorkDirectory work(fileId);
    Status made = work.create();
    if (made && !claimOwnership())
        made = Status::failure(QStringLiteral("Cannot lock ") +
                               work.filePath(QStringLiteral(".owner")));
    if (!made) {
        logToErrorFile(made.error());
        fail(made.error());
        return;
    }
    qCDebug(lcEngine).noquote() << "Work directory: " + work.path();
    // An empty range is refused once the media's information is known, as ever.
    if (!m_resuming && m_commands.wantedRange(0))
        startInformationAndDownload();
    else
        startInformation();
}

void ShellRunner::pause(const OnUpdate &onUpdate) {
    close();
    ObjectBox *box = objectbox();
    if (std::optional<ZirFile> file = box ? box->getFileRow(fileId) : std::nullopt)
        onUpdate(file->copyWith({.status = enumCode(DownloadStatus::paused)}));
}

bool ShellRunner::stopWaitingForTools() {
    // The look-up answers from its own thread, so its signal comes queued, and Qt may still
    // deliver a queued call after the connection was cut: only the call that cuts it goes on.
    return disconnect(m_waitForTools);
}

bool ShellRunner::claimOwnership() {
    if (!m_owner)
        m_owner = RunOwner::claim(fileId);
    return m_owner != nullptr;
}

void ShellRunner::close() {
    m_stopRequested = true;
    if (!m_started) { // it will never start now
        LiveProgress::instance().setQueued(fileId, false);
        m_owner.reset();
    }
    if (m_shell)
        m_shell->stop(); // ends the running step at once; it then finishes the run quietly
    else if (stopWaitingForTools())
        finish(); // it was still waiting for the tools
}

void ShellRunner::runTool(Step step, const QString &toolPath, const QString &arguments,
                          std::function<void(const RunResult &)> then) {
    if (m_stopRequested) {
        finish();
        return;
    }
    // A command that names the run's cookie copy gets it made from the user's file the first
    // time; later steps keep what the tool wrote back into it.
    if (arguments.contains(m_commands.runCookieFile()) &&
        !QFile::exists(m_commands.runCookieFile()))
        CookieUtils::copyCookieFileTo(m_commands.runCookieFile());
    else if (arguments.contains(m_commands.siteRunCookieFile()) &&
             !QFile::exists(m_commands.siteRunCookieFile()))
        site_cookies::copyTo(site_cookies::siteOfLink(url), m_commands.siteRunCookieFile());
    m_step = step;
    QStringList toolArguments = command_line::splitCommandLine(arguments);
    // A resumed run goes through the proxy in force now, not the one of its first run.
    if (step == Step::information || step == Step::download)
        toolArguments = proxy_setting::withCurrentProxy(std::move(toolArguments));
    m_shell->run(toolPath, toolArguments, std::move(then));
}

std::optional<QString> ShellRunner::commandLine(QString ZirFile::*stored,
                                                std::optional<QString> ZirFile::Changes::*change,
                                                const std::function<QString()> &build) {
    const std::optional<ZirFile> file = objectbox()->getFileRow(fileId);
    if (file && !(*file.*stored).isEmpty() && storedCommandUsable(*file.*stored))
        return *file.*stored; // a resumed run reuses what the first run stored
    const QString built = build();
    ZirFile::Changes changes;
    changes.*change = built;
    if (!report(changes))
        return std::nullopt;
    return built;
}

void ShellRunner::startInformation() {
    const std::optional<QString> command =
        commandLine(&ZirFile::commandInfo, &ZirFile::Changes::commandInfo,
                    [this] { return buildCommandInfo(); });
    if (!command)
        return;
    const QString tool = FileService::instance().ytDlpWinexe();
    qCDebug(lcEngine).noquote() << "Executing info command: " + quoted(tool) + *command;
    runTool(Step::information, tool, *command, [this](const RunResult &r) { afterInformation(r); });
}

void ShellRunner::afterInformation(const RunResult &result) {
    if (!m_running)
        return;
    // An exit code of 100 means only that the tool could not update itself; the information it
    // wrote is good.
    const bool updateOnlyFailed =
        !result.killed && result.exitCode == 100 && QFile::exists(m_commands.informationFile());
    if (!result.ok && !updateOnlyFailed) {
        qCDebug(lcEngine).noquote() << "Error info shell command: " + result.error;
        if (result.killed && m_stopRequested) { // paused or deleted: left as its owner left it
            finish();
            return;
        }
        informationFailed(result);
        return;
    }
    if (readInformation())
        startDownload();
}

void ShellRunner::informationFailed(const RunResult &result) {
    logToErrorFile(QStringLiteral("Error info shell command: ") + result.error);
    if (m_resuming) { // a known item stays, with what it has, and says why it stopped
        fail(reasonOf(result));
        return;
    }
    if (m_onError)
        m_onError(result.error);
    warnIfFailed(objectbox()->deleteFile(fileId));
    finish(WorkFolder::remove);
}

// A new item runs the tool once: it writes the information file and goes on to download. Both
// commands are stored as for two runs, since a resume runs them.
void ShellRunner::startInformationAndDownload() {
    m_range = *m_commands.wantedRange(0); // the media's length is known only later
    if (!commandLine(&ZirFile::commandInfo, &ZirFile::Changes::commandInfo,
                     [this] { return buildCommandInfo(); }) ||
        !commandLine(&ZirFile::commandDownload, &ZirFile::Changes::commandDownload,
                     [this] { return buildCommandDowload(); }))
        return;
    m_informationRead = false;
    lines.clearPending();
    lines.listen([this](const QString &line) { onLine(line); });
    const QString command = m_commands.buildCommandInfoAndDownload(m_range);
    const QString tool = FileService::instance().ytDlpWinexe();
    qCDebug(lcEngine).noquote() << "Executing info and download command: " + quoted(tool) + command;
    runTool(Step::download, tool, command, [this](const RunResult &r) { afterDownload(r); });
}

bool ShellRunner::readWrittenInformation() {
    if (m_informationRead || !QFile::exists(m_commands.informationFile()))
        return true;
    m_informationRead = true;
    return readInformation();
}

// Stores the information, checks the wanted range against the media's length and keeps it.
bool ShellRunner::readInformation() {
    QFile information(m_commands.informationFile());
    if (information.open(QIODevice::ReadOnly)) {
        if (!report({.metaData = QString::fromUtf8(information.readAll())}))
            return false;
    }
    const std::optional<ZirFile> file = item();
    if (!file) {
        finish(WorkFolder::remove);
        return false;
    }
    const Result<VideoInfo> info = file->metadata();
    if (!info) {
        const QString error =
            QStringLiteral("The media information could not be read: ") + info.error();
        logToErrorFile(error);
        fail(error);
        return false;
    }
    // The title the media has from now on (a playlist's entry title was shown until here).
    const QString title = info->title.value_or(QString()).trimmed();
    // Without a known length (direct file links, many sites, live media) the range is taken as
    // asked, and a request for the whole media downloads it whole.
    const std::optional<CutRange> range = m_commands.wantedRange(info->duration);
    if (!range) {
        logToErrorFile(kRangeError);
        fail(kRangeError);
        return false;
    }
    m_range = *range;
    const qint64 kept = range->length > 0    ? range->length
                        : info->duration > 0 ? info->duration - range->start
                                             : 0;
    // Known now, before (or just as) the download begins: a repeat ends here.
    if (const std::optional<ZirFile> existing = alreadyDownloaded(*file, *range, kept)) {
        leaveForDownloaded(*existing);
        return false;
    }
    ZirFile::Changes changes{.duration = kept};
    if (!title.isEmpty())
        changes.title = title;
    return report(changes);
}

std::optional<ZirFile> ShellRunner::alreadyDownloaded(const ZirFile &file, const CutRange &range,
                                                      qint64 kept) const {
    // A clip is asked for on purpose, whatever else the library holds.
    if (m_resuming || !m_onAlreadyDownloaded || !range.isWholeMedia())
        return std::nullopt;
    const std::optional<MediaKey> key = objectbox()->mediaKeyOfFile(fileId);
    if (!key)
        return std::nullopt;
    return already_downloaded::find(*objectbox(), *key,
                                    {.format = file.format,
                                     .videoQuality = file.videoQuality,
                                     .duration = kept,
                                     .exceptId = fileId});
}

void ShellRunner::leaveForDownloaded(const ZirFile &existing) {
    qCDebug(lcEngine).noquote() << QStringLiteral("Already in the library as item %1: %2")
                                       .arg(existing.id)
                                       .arg(existing.path);
    const OnAlreadyDownloaded found = std::exchange(m_onAlreadyDownloaded, nullptr);
    warnIfFailed(objectbox()->deleteFile(fileId));
    finish(WorkFolder::remove); // stops the tool first, wherever it had got to
    found(existing);
}

void ShellRunner::startDownload() {
    const std::optional<QString> command =
        commandLine(&ZirFile::commandDownload, &ZirFile::Changes::commandDownload,
                    [this] { return buildCommandDowload(); });
    if (!command)
        return;
    // The listener judges the download tool's lines; what the information step printed (such
    // as its warnings) is no part of the download.
    lines.clearPending();
    lines.listen([this](const QString &line) { onLine(line); });
    const QString tool = FileService::instance().ytDlpWinexe();
    qCDebug(lcEngine).noquote() << "Executing download command: " + quoted(tool) + *command;
    runTool(Step::download, tool, *command, [this](const RunResult &r) { afterDownload(r); });
}

void ShellRunner::onLine(const QString &line) {
    if (m_running && m_step == Step::probe)
        m_probeLines.append(line);
    if (!m_running || m_step != Step::download)
        return;
    // The information is written (whole, under its final name) before the download starts:
    // the item shows its title and length from then on.
    if (!readWrittenInformation())
        return;
    qCDebug(lcEngine).noquote() << "Download event: " + line;
    if (const std::optional<QString> language = subtitle_files::languageOfLine(line))
        LiveProgress::instance().addSubtitle(fileId, *language);
    static const QRegularExpression progress(QStringLiteral("\\[download\\]\\s+(\\d+\\.\\d+)%"));
    // ffmpeg, which fetches a range, says how much of it it has as "time=00:00:04.92".
    static const QRegularExpression rangeTime(
        QStringLiteral("\\btime=(\\d+):(\\d{2}):(\\d{2}(?:\\.\\d+)?)"));
    if (line.startsWith(QLatin1String("[download]"))) {
        LiveProgress::instance().readProgressLine(fileId, line);
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch() && !storeProgress(match.captured(1).toDouble()))
            return;
    } else if (const QRegularExpressionMatch time = rangeTime.match(line);
               time.hasMatch() && m_range.length > 0) {
        const double done = time.captured(1).toDouble() * 3600 + time.captured(2).toDouble() * 60 +
                            time.captured(3).toDouble();
        const double percent = std::min(99.9, 100 * done / double(m_range.length));
        LiveProgress::instance().setPercent(fileId, percent);
        if (!storeProgress(percent))
            return;
    }
    // Only the tool's own error lines fail the item; retried fragments ("Got error: ...
    // Retrying") and folder or link names holding "error" do not. An error before the
    // information was written ends the tool by itself, and the item leaves (see afterDownload).
    if (line.startsWith(QLatin1String("ERROR:")) && m_informationRead) {
        qCDebug(lcEngine).noquote() << "Error: " + line;
        logToErrorFile(QStringLiteral("Error executing download command:: ") + line);
        LiveProgress::instance().setReason(fileId, line);
        if (!report({.status = enumCode(DownloadStatus::failed), .error = line}))
            return;
        m_failedByLine = true;
        m_shell->stop(); // the step ends with the stop error, handled below
    }
}

bool ShellRunner::storeProgress(double percent) {
    const double stored = m_storedPercent; // what the last report stored
    std::optional<DownloadStatus> next;
    if (percent == 100)
        next = DownloadStatus::processing;
    else if (percent > stored + 10 || stored == 100 || stored == 0)
        next = DownloadStatus::downloading;
    return !next || report({.percentDownloaded = percent, .status = enumCode(*next)});
}

void ShellRunner::afterDownload(const RunResult &result) {
    if (!m_running)
        return;
    if (!m_informationRead) { // a first run that ended before its information was read
        if (result.ok || QFile::exists(m_commands.informationFile())) {
            m_informationRead = true;
            if (!readInformation())
                return;
        } else if (!(result.killed && m_stopRequested)) {
            qCDebug(lcEngine).noquote() << "Error info shell command: " + result.error;
            informationFailed(result);
            return;
        }
    }
    if (!result.ok || m_failedByLine) {
        if (result.killed && m_stopRequested && !m_failedByLine) {
            finish();
            return;
        }
        const QString error =
            result.ok ? QStringLiteral("the tool reported an error") : result.error;
        qCDebug(lcEngine).noquote() << "Error executing shell command: " + error;
        logToErrorFile(QStringLiteral("Error executing shell command: ") + error);
        // The tool's own words are kept with the item: they tell what went wrong (the row
        // puts them in plain words) also after a restart. Only without them the general text.
        const QString reason = LiveProgress::instance().reason(fileId);
        QString told = reason.isEmpty() ? result.errorLine : reason;
        if (told.isEmpty() &&
            failure_cause::classify(result.error) != failure_cause::Cause::unknown)
            told = result.error;
        fail(told.isEmpty() ? kGenericError : told, reason.isEmpty() ? reasonOf(result) : reason);
        return;
    }
    startCut();
}

// The file the download step left: input.<ext>, whatever container the tool merged into.
QString ShellRunner::downloadedInput() const {
    static const QRegularExpression name(QStringLiteral("^input\\.[A-Za-z0-9]+$"));
    const WorkDirectory work(fileId);
    for (const QFileInfo &entry : QDir(work.path()).entryInfoList(QDir::Files, QDir::Name)) {
        if (name.match(entry.fileName()).hasMatch() && entry.suffix() != QLatin1String("part") &&
            entry.suffix() != QLatin1String("ytdl"))
            return entry.filePath();
    }
    return {};
}

CutRange ShellRunner::rangeLeftToCut() const {
    const std::optional<ZirFile> file = objectbox()->getFileRow(fileId);
    if (file && DownloadCommands::fetchesOnlyTheRange(file->commandDownload))
        return {};
    return m_range;
}

void ShellRunner::startCut() {
    const std::optional<ZirFile> file = objectbox()->getFileRow(fileId);
    if (file && !file->commnadFormatAndCut.isEmpty() &&
        storedCommandUsable(file->commnadFormatAndCut)) {
        runCut(file->commnadFormatAndCut); // a resumed run reuses what the first run stored
        return;
    }
    const QString input = downloadedInput();
    if (!m_commands.needsStreamProbe(input)) {
        cutWith(input, {});
        return;
    }
    // Which streams can be copied into the container depends on their codecs, which ffmpeg
    // reads from the file's header (it then says that no output was given).
    m_probeLines.clear();
    const QString tool = FileService::instance().ffmpegPathWinexe();
    runTool(Step::probe, tool, QStringLiteral(" -hide_banner -i ") + quoted(input),
            [this, input](const RunResult &result) {
                if (!m_running)
                    return;
                if (result.killed && m_stopRequested) {
                    finish();
                    return;
                }
                cutWith(input, container_fit::fromProbeLines(std::exchange(m_probeLines, {})));
            });
}

void ShellRunner::cutWith(const QString &input, const container_fit::Streams &streams) {
    const std::optional<QString> command =
        commandLine(&ZirFile::commnadFormatAndCut, &ZirFile::Changes::commnadFormatAndCut, [&] {
            return m_commands.buildCommandFormatAndCut(rangeLeftToCut(), input, streams);
        });
    if (command)
        runCut(*command);
}

void ShellRunner::runCut(const QString &command) {
    // What an earlier run left unfiled is made anew (a killed cut may have left half a file).
    const WorkDirectory work(fileId);
    for (const QFileInfo &old :
         QDir(work.path()).entryInfoList({QStringLiteral("output.*")}, QDir::Files))
        QFile::remove(old.filePath());
    // The whole media in the container it already has needs no converter run at all.
    const QString ext = m_commands.resultExtension();
    const QString input = work.filePath(QStringLiteral("input.") + ext);
    if (DownloadCommands::isWholeMediaCopy(command) && QFileInfo(input).isFile() &&
        QFile::rename(input, work.filePath(QStringLiteral("output.") + ext))) {
        qCDebug(lcEngine).noquote() << "Whole media kept as downloaded: " + input;
        fileResult();
        return;
    }
    const QString tool = FileService::instance().ffmpegPathWinexe();
    qCDebug(lcEngine).noquote() << "Executing format and cut command: " + quoted(tool) + command;
    runTool(Step::cut, tool, command, [this](const RunResult &r) { afterCut(r); });
}

void ShellRunner::afterCut(const RunResult &result) {
    if (!m_running)
        return;
    if (!result.ok) {
        if (result.killed && m_stopRequested) {
            finish();
            return;
        }
        qCDebug(lcEngine).noquote() << "Error cut shell command: " + result.error;
        logToErrorFile(QStringLiteral("Error cut shell command: ") + result.error);
        fail(result.error);
        return;
    }
    fileResult();
}

void ShellRunner::fileResult() {
    const WorkDirectory work(fileId);
    QString output;
    for (const QFileInfo &entry : QDir(work.path()).entryInfoList(QDir::Files, QDir::Name)) {
        if (entry.fileName().contains(QLatin1String("output"))) {
            output = entry.filePath();
            break;
        }
    }
    if (output.isEmpty()) { // a run without a result is no success
        fail(QStringLiteral("The converter produced no file"));
        return;
    }
    const std::optional<ZirFile> file = item();
    if (!file) {
        finish(WorkFolder::remove);
        return;
    }
    // The result stays in the work folder until the download folder is there to take it.
    if (!QFileInfo(baseDir).isDir()) {
        const QString error =
            QStringLiteral("The download folder %1 does not exist; choose one in the settings "
                           "and try again")
                .arg(baseDir);
        logToErrorFile(error);
        fail(error);
        return;
    }
    const QString extension = output.mid(output.lastIndexOf(QLatin1Char('.')) + 1);
    const ResultName name =
        chooseResultName(file->metadata().valueOr(VideoInfo()), baseDir, fileId, extension);
    const QString target = baseDir + platform::pathSeparator() + name.fileName;
    if (Status moved = moveFile(output, target); !moved) {
        // A folder that takes no file at all is the user's to change; say so plainly.
        QTemporaryFile probe(baseDir + QStringLiteral("/.tarnwick-write-test-XXXXXX"));
        const QString error = probe.open()
                                  ? moved.error()
                                  : failure_cause::folderNotWritableText(baseDir, moved.error());
        logToErrorFile(error);
        fail(error);
        return;
    }
    if (!report({.path = target, .title = name.title}))
        return;
    qCDebug(lcEngine).noquote() << "new path: " + target;
    if (config.extras.subtitlesAsFiles(m_commands.resultExtension(), config.dlVideo)) {
        for (const QString &language : subtitle_files::fileBeside(work.path(), target))
            LiveProgress::instance().addSubtitle(fileId, language);
    }
    // Finished is all of it, also when the tool printed no percentage on the way (a range is
    // fetched by ffmpeg, which reports none).
    if (report({.percentDownloaded = 100, .status = enumCode(DownloadStatus::successful)}))
        finish(WorkFolder::remove);
}

void ShellRunner::finish(WorkFolder workFolder) {
    if (!m_running)
        return;
    m_running = false;
    m_step = Step::idle;
    if (m_shell)
        m_shell->stop();
    if (workFolder == WorkFolder::remove)
        WorkDirectory(fileId).remove();
    m_owner.reset(); // only now may another process take the item over
    ServiceRegistry &registry = ServiceRegistry::instance();
    if (registry.find<ProcessRunner>(tag()) == m_shell)
        registry.remove<ProcessRunner>(tag());
    m_shell.reset();
    m_onUpdate = nullptr;
    m_onError = nullptr;
    if (auto done = std::exchange(m_onDone, nullptr))
        done();
}
