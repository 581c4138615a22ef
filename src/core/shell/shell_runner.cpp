#include "shell/shell_runner.h"

#include "data/store.h"
#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/result_name.h"
#include "shell/work_directory.h"
#include "utils/convert_time.h"
#include "utils/cookie_utils.h"
#include "utils/log_error.h"
#include "utils/service_registry.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

} // namespace

ShellRunner::ShellRunner(qint64 fileId, SettingDownloadMapper config, QString url, QString baseDir)
    : fileId(fileId), baseDir(std::move(baseDir)), config(std::move(config)), url(std::move(url)),
      m_commands(fileId, this->config, this->url, this->baseDir) {}

ShellRunner::~ShellRunner() {
    m_onDone = nullptr;
    close();
}

void ShellRunner::initShell() {
    auto runner = makeProcessRunner(baseDir);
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
        finish();
        return false;
    }
    file->copyWith(changes);
    m_storedPercent = file->percentDownloaded;
    if (m_onUpdate)
        m_onUpdate(*file);
    return true;
}

void ShellRunner::fail(const QString &error) {
    if (report({.status = enumCode(DownloadStatus::failed), .error = error}))
        finish();
}

void ShellRunner::run(OnUpdate onUpdate, OnError onError, OnDone onDone) {
    if (m_running) {
        qWarning() << "Download" << fileId << "is already running";
        if (onDone)
            onDone();
        return;
    }
    m_running = true;
    m_stopRequested = false;
    m_failedByLine = false;
    m_onUpdate = std::move(onUpdate);
    m_onError = std::move(onError);
    m_onDone = std::move(onDone);

    initShell();
    if (!report({.status = enumCode(DownloadStatus::fetching)}))
        return;
    const WorkDirectory work(baseDir, fileId);
    if (Status made = work.create(); !made) {
        logToErrorFile(made.error());
        fail(made.error());
        return;
    }
    qDebug().noquote() << "Work directory: " + work.path();
    startInformation();
}

void ShellRunner::resume(OnUpdate onUpdate, OnDone onDone) {
    run(std::move(onUpdate), {}, std::move(onDone));
}

void ShellRunner::pause(const OnUpdate &onUpdate) {
    close();
    ObjectBox *box = objectbox();
    if (std::optional<ZirFile> file = box ? box->getFileRow(fileId) : std::nullopt)
        onUpdate(file->copyWith({.status = enumCode(DownloadStatus::paused)}));
}

void ShellRunner::close() {
    m_stopRequested = true;
    if (m_shell)
        m_shell->stop(); // ends the running step at once; it then finishes the run quietly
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
    m_step = step;
    m_shell->run(toolPath, command_line::splitCommandLine(arguments), std::move(then));
}

std::optional<QString> ShellRunner::commandLine(QString ZirFile::*stored,
                                                std::optional<QString> ZirFile::Changes::*change,
                                                const std::function<QString()> &build) {
    const std::optional<ZirFile> file = objectbox()->getFileRow(fileId);
    if (file && !(*file.*stored).isEmpty())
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
    qDebug().noquote() << "Executing info command: " + quoted(tool) + *command;
    runTool(Step::information, tool, *command, [this](const RunResult &r) { afterInformation(r); });
}

void ShellRunner::afterInformation(const RunResult &result) {
    if (!m_running)
        return;
    QFile information(m_commands.informationFile());
    // yt-dlp exits with 100 when it could not update itself (offline, or a packaged build)
    // even though it wrote the information; that is no failure of this step.
    const bool updateOnlyFailed = !result.killed && result.exitCode == 100 && information.exists();
    if (!result.ok && !updateOnlyFailed) {
        qDebug().noquote() << "Error info shell command: " + result.error;
        if (result.killed &&
            m_stopRequested) { // paused or deleted: the item stays as its owner left it
            finish();
            return;
        }
        if (!result.error.contains(QLatin1String("Killed by framework"))) {
            logToErrorFile(QStringLiteral("Error info shell command: ") + result.error);
            if (m_onError)
                m_onError(result.error);
        }
        warnIfFailed(objectbox()->deleteFile(fileId));
        finish();
        return;
    }
    if (information.open(QIODevice::ReadOnly)) {
        if (!report({.metaData = QString::fromUtf8(information.readAll())}))
            return;
    }

    const std::optional<ZirFile> file = item();
    if (!file) {
        finish();
        return;
    }
    const Result<VideoInfo> info = file->metadata();
    if (!info) {
        const QString error =
            QStringLiteral("The media information could not be read: ") + info.error();
        logToErrorFile(error);
        fail(error);
        return;
    }

    // The wanted range against the media's length. Without a known length (direct file links,
    // many sites, live media) the range is taken as asked, and a request for the whole media
    // downloads it whole.
    const qint64 length = info->duration;
    const Result<qint64> start =
        timeToSeconds(config.useStartTime ? QStringLiteral("00:00:00") : config.startTime);
    const Result<qint64> end =
        config.useEndTime ? Result<qint64>(0) : timeToSeconds(config.endTime);
    if (!start || !end) {
        fail(start ? end.error() : start.error());
        return;
    }
    const bool endAsked = *end > 0 && (length == 0 || *end < length);
    const qint64 rangeEnd = endAsked ? *end : length;
    if ((length > 0 || endAsked) && *start >= rangeEnd) {
        logToErrorFile(kRangeError);
        fail(kRangeError);
        return;
    }
    if (!report({.duration = rangeEnd > 0 ? rangeEnd - *start : 0}))
        return;
    startDownload();
}

void ShellRunner::startDownload() {
    const std::optional<QString> command =
        commandLine(&ZirFile::commandDownload, &ZirFile::Changes::commandDownload,
                    [this] { return buildCommandDowload(); });
    if (!command)
        return;
    // The listener judges the download tool's lines; what the information step printed (such
    // as its failed self-update) is no part of the download.
    lines.clearPending();
    lines.listen([this](const QString &line) { onLine(line); });
    const QString tool = FileService::instance().ytDlpWinexe();
    qDebug().noquote() << "Executing download command: " + quoted(tool) + *command;
    runTool(Step::download, tool, *command, [this](const RunResult &r) { afterDownload(r); });
}

void ShellRunner::onLine(const QString &line) {
    if (!m_running || m_step != Step::download)
        return;
    qDebug().noquote() << "Download event: " + line;
    static const QRegularExpression progress(QStringLiteral("\\[download\\]\\s+(\\d+\\.\\d+)%"));
    if (line.startsWith(QLatin1String("[download]"))) {
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch()) {
            const double percent = match.captured(1).toDouble();
            const double stored = m_storedPercent; // what the last report stored
            std::optional<DownloadStatus> next;
            if (percent == 100)
                next = DownloadStatus::processing;
            else if (percent > stored + 10 || stored == 100 || stored == 0)
                next = DownloadStatus::downloading;
            if (next && !report({.percentDownloaded = percent, .status = enumCode(*next)}))
                return;
        }
    }
    // Only the tool's own error lines fail the item; retried fragments ("Got error: ...
    // Retrying") and folder or link names holding "error" do not.
    if (line.startsWith(QLatin1String("ERROR:"))) {
        qDebug().noquote() << "Error: " + line;
        logToErrorFile(QStringLiteral("Error executing download command:: ") + line);
        if (!report({.status = enumCode(DownloadStatus::failed), .error = line}))
            return;
        m_failedByLine = true;
        WorkDirectory(baseDir, fileId).clean();
        m_shell->stop(); // the step ends with the stop error, handled below
    }
}

void ShellRunner::afterDownload(const RunResult &result) {
    if (!m_running)
        return;
    if (!result.ok || m_failedByLine) {
        if (result.killed && m_stopRequested && !m_failedByLine) {
            finish();
            return;
        }
        const QString error =
            result.ok ? QStringLiteral("the tool reported an error") : result.error;
        qDebug().noquote() << "Error executing shell command: " + error;
        logToErrorFile(QStringLiteral("Error executing shell command: ") + error);
        fail(kGenericError);
        return;
    }
    startCut();
}

void ShellRunner::startCut() {
    const std::optional<QString> command =
        commandLine(&ZirFile::commnadFormatAndCut, &ZirFile::Changes::commnadFormatAndCut,
                    [this] { return buildCommandFormatAndCut(); });
    if (!command)
        return;
    const QString tool = FileService::instance().ffmpegPathWinexe();
    qDebug().noquote() << "Executing format and cut command: " + quoted(tool) + *command;
    runTool(Step::cut, tool, *command, [this](const RunResult &r) { afterCut(r); });
}

void ShellRunner::afterCut(const RunResult &result) {
    if (!m_running)
        return;
    if (!result.ok) {
        if (result.killed && m_stopRequested) {
            finish();
            return;
        }
        qDebug().noquote() << "Error cut shell command: " + result.error;
        logToErrorFile(QStringLiteral("Error cut shell command: ") + result.error);
        fail(result.error);
        return;
    }
    fileResult();
}

void ShellRunner::fileResult() {
    const WorkDirectory work(baseDir, fileId);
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
        finish();
        return;
    }
    const QString extension = output.mid(output.lastIndexOf(QLatin1Char('.')) + 1);
    const ResultName name =
        chooseResultName(file->metadata().valueOr(VideoInfo()), baseDir, fileId, extension);
    const QString target = baseDir + platform::pathSeparator() + name.fileName;
    if (Status moved = moveFile(output, target); !moved) {
        logToErrorFile(moved.error());
        fail(moved.error());
        return;
    }
    if (!report({.path = target, .title = name.title}))
        return;
    qDebug().noquote() << "new path: " + target;
    if (report({.status = enumCode(DownloadStatus::successful)}))
        finish();
}

void ShellRunner::finish() {
    if (!m_running)
        return;
    m_running = false;
    m_step = Step::idle;
    if (m_shell)
        m_shell->stop();
    WorkDirectory(baseDir, fileId).clean();
    ServiceRegistry &registry = ServiceRegistry::instance();
    if (registry.find<ProcessRunner>(tag()) == m_shell)
        registry.remove<ProcessRunner>(tag());
    m_shell.reset();
    m_onUpdate = nullptr;
    m_onError = nullptr;
    if (auto done = std::exchange(m_onDone, nullptr))
        done();
}
