#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// How a tool run ended.
struct RunResult {
    bool ok = false;
    int exitCode = -1;
    bool killed = false; // stopped by stop(); the error then contains "Killed by framework"
    QString error;       // empty when ok
    QString errorLine;   // the tool's last "ERROR:" line, its own reason for failing
};

// Runs one external program at a time from an argument list (never through a shell), in a
// working directory, and streams what it writes as lines. yt-dlp separates its progress
// updates with carriage returns when writing to a pipe, so lines end at "\r" as well as "\n";
// standard error is read too, since the tools write their errors there.
class ProcessRunner final : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString workingDirectory;
        bool echo = false; // log every command before it runs
        bool errorOnNonZeroExit = true;
    };

    explicit ProcessRunner(Options options, QObject *parent = nullptr);
    ~ProcessRunner() override;

    // Starts `program`; `done` is called once, on this thread, when the run is over.
    void run(const QString &program, const QStringList &arguments,
             std::function<void(const RunResult &)> done);
    // Kills the running program with every process it started and waits for it to end; the
    // run's `done` has been called with an error containing "Killed by framework" when this
    // returns. Nothing happens when nothing runs.
    void stop();
    bool isRunning() const;

signals:
    void line(const QString &text);

private:
    void readChannel(QProcess::ProcessChannel channel);
    void flushPartialLines();
    void finish(const RunResult &result);

    Options m_options;
    QProcess *m_process = nullptr;
    qint64 m_guard = 0; // kills the tool's process group should Tarnwick die
    QString m_program;
    std::function<void(const RunResult &)> m_done;
    bool m_stopping = false;
    QByteArray m_partial[2];
    QString m_lastErrorLine;
    QString m_toolErrorLine;
    QStringList m_secrets; // a proxy password the run was given, masked in what it writes
};
