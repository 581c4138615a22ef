#include "shell/process_runner.h"

#include "domain/services/proxy_setting.h"
#include "platform/platform.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QFileInfo>

ProcessRunner::ProcessRunner(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)) {}

ProcessRunner::~ProcessRunner() {
    m_done = nullptr; // nobody is left to hear how the run ended
    // stop() waits for the end, and the end lets go of the process (m_process becomes null).
    stop();
    if (m_process) // still not over: it is our child and goes with us, killed and waited for
        m_process->disconnect(this);
    platform::releaseGuard(std::exchange(m_guard, 0));
}

bool ProcessRunner::isRunning() const {
    return m_process != nullptr;
}

void ProcessRunner::run(const QString &program, const QStringList &arguments,
                        std::function<void(const RunResult &)> done) {
    Q_ASSERT(!m_process);
    m_program = QFileInfo(program).fileName();
    m_done = std::move(done);
    m_stopping = false;
    m_partial[0].clear();
    m_partial[1].clear();
    m_lastErrorLine.clear();
    m_toolErrorLine.clear();
    if (m_options.echo)
        qCDebug(lcEngine).noquote() << "Run:" << program << arguments.join(QLatin1Char(' '));

    m_process = new QProcess(this);
    m_process->setWorkingDirectory(m_options.workingDirectory);
    // A proxy password goes to the tool through its environment, never its argument list.
    QStringList toolArguments = arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    m_secrets = proxy_setting::moveSecretToEnvironment(toolArguments, environment);
    if (!m_secrets.isEmpty())
        m_process->setProcessEnvironment(environment);
    m_process->setChildProcessModifier(platform::prepareChildProcess);
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            [this] { readChannel(QProcess::StandardOutput); });
    connect(m_process, &QProcess::readyReadStandardError, this,
            [this] { readChannel(QProcess::StandardError); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        // Reported from the event loop, so `done` never runs inside run().
        const RunResult failed{
            .error =
                QStringLiteral("Cannot start %1: %2").arg(m_program, m_process->errorString())};
        QMetaObject::invokeMethod(
            this, [this, failed] { finish(failed); }, Qt::QueuedConnection);
    });
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                if (!m_process)
                    return;
                readChannel(QProcess::StandardOutput);
                readChannel(QProcess::StandardError);
                flushPartialLines();
                if (m_stopping) {
                    finish({.exitCode = exitCode,
                            .killed = true,
                            .error = m_program + QStringLiteral(": Killed by framework")});
                } else if (status == QProcess::CrashExit) {
                    finish({.exitCode = exitCode,
                            .error = m_program + QStringLiteral(" stopped unexpectedly")});
                } else if (exitCode != 0 && m_options.errorOnNonZeroExit) {
                    QString error =
                        QStringLiteral("%1 exited with code %2").arg(m_program).arg(exitCode);
                    if (!m_lastErrorLine.isEmpty())
                        error += QStringLiteral(": ") + m_lastErrorLine;
                    finish({.exitCode = exitCode, .error = error});
                } else {
                    finish({.ok = true, .exitCode = exitCode});
                }
            });
    m_process->start(program, toolArguments);
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel(); // the tools must never wait for keyboard input
        m_guard = platform::guardProcessGroup(m_process->processId());
    }
}

void ProcessRunner::stop() {
    if (!m_process || m_stopping || m_process->state() == QProcess::NotRunning)
        return;
    m_stopping = true;
    platform::killProcessTree(m_process->processId());
    m_process->kill();
    // Waiting here makes a stop complete: when it returns, the run has ended and its `done`
    // has run, so a pause or a delete never races a cleanup that is still to come.
    m_process->waitForFinished(5000);
}

void ProcessRunner::readChannel(QProcess::ProcessChannel channel) {
    if (!m_process)
        return;
    m_process->setReadChannel(channel);
    QByteArray &partial = m_partial[channel == QProcess::StandardError ? 1 : 0];
    partial += m_process->readAll();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < partial.size(); ++i) {
        if (partial[i] != '\n' && partial[i] != '\r')
            continue;
        const QString text = proxy_setting::masked(
            QString::fromUtf8(partial.constData() + start, i - start).trimmed(), m_secrets);
        start = i + 1;
        if (!text.isEmpty())
            lines.append(text);
    }
    partial.remove(0, start);
    if (channel == QProcess::StandardError && !lines.isEmpty())
        m_lastErrorLine = lines.last();
    for (const QString &text : lines) {
        if (text.startsWith(QLatin1String("ERROR:")))
            m_toolErrorLine = text;
    }
    // A listener may stop the run while it hears a line; the buffer is settled before that.
    for (const QString &text : lines)
        emit line(text);
}

void ProcessRunner::flushPartialLines() {
    for (int c = 0; c < 2; ++c) {
        const QString text =
            proxy_setting::masked(QString::fromUtf8(m_partial[c]).trimmed(), m_secrets);
        m_partial[c].clear();
        if (text.isEmpty())
            continue;
        if (c == 1)
            m_lastErrorLine = text;
        if (text.startsWith(QLatin1String("ERROR:")))
            m_toolErrorLine = text;
        emit line(text);
    }
}

void ProcessRunner::finish(const RunResult &result) {
    if (!m_process)
        return;
    platform::releaseGuard(std::exchange(m_guard, 0));
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    auto done = std::move(m_done);
    m_done = nullptr;
    RunResult ended = result;
    ended.errorLine = m_toolErrorLine;
    if (done)
        done(ended);
}
