/*
 * Runs a tool program with a time limit and reads its output, takes a version out of that output,
 * and compares two version strings by their numbers. `run` is the one place a tool process is
 * started. `version` builds on it and on `versionFromLine`, and `compareVersions` stands alone.
 */
#include "shell/tool_probe.h"

#include "platform/platform.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace tool_probe {

// ffmpeg takes its version option with a single dash. Every other tool is given `--version`.
QStringList versionArguments(const QString &baseName) {
    if (baseName == QLatin1String("ffmpeg"))
        return {QStringLiteral("-version")};
    return {QStringLiteral("--version")};
}

Result<QByteArray> run(const QString &program, const QStringList &arguments, int timeoutMs) {
    using R = Result<QByteArray>;
    const QString name = QFileInfo(program).fileName();
    QProcess process;
    process.setChildProcessModifier(platform::prepareChildProcess);
    // An empty standard input means a tool that reads from it gets end of input at once instead of
    // waiting until the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return R::failure(QStringLiteral("Cannot start %1: %2").arg(name, process.errorString()));
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // Read as it comes: a long help text must not fill the pipe and stall the tool.
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            // The whole tree is killed, so helpers the tool started do not outlive it. The short
            // wait then reaps the process.
            platform::killProcessTree(process.processId());
            process.waitForFinished(3000);
            return R::failure(QStringLiteral("%1 did not answer within %2 seconds")
                                  .arg(name)
                                  .arg(timeoutMs / 1000));
        }
        // Waiting in slices of at most 200 ms lets output be drained and the deadline be checked
        // between slices.
        process.waitForFinished(int(std::min<qint64>(left, 200)));
        out += process.readAllStandardOutput();
        // Standard error is read and thrown away, only so its pipe never fills.
        process.readAllStandardError();
    }
    out += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit)
        return R::failure(QStringLiteral("%1 stopped unexpectedly").arg(name));
    if (process.exitCode() != 0)
        return R::failure(
            QStringLiteral("%1 exited with code %2").arg(name).arg(process.exitCode()));
    return out;
}

Result<QString> version(const QString &program, const QString &baseName, int timeoutMs) {
    const Result<QByteArray> out = run(program, versionArguments(baseName), timeoutMs);
    if (!out)
        return Result<QString>::failure(out.error());
    // Only the first line that is not blank counts, and a version is always made from it, even
    // when the line holds no number.
    for (const QByteArray &line : out->split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            return versionFromLine(text);
    }
    return Result<QString>::failure(
        QStringLiteral("%1 gave no version").arg(QFileInfo(program).fileName()));
}

QString versionFromLine(const QString &line) {
    static const QRegularExpression word(QStringLiteral("^v?(\\d\\S*)$"));
    for (const QString &part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = word.match(part);
        if (m.hasMatch())
            return m.captured(1);
    }
    return line.trimmed();
}

int compareVersions(const QString &a, const QString &b) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    auto numbers = [](const QString &text) {
        QList<qulonglong> out;
        for (auto it = number.globalMatch(text); it.hasNext();)
            out.append(it.next().captured().left(18).toULongLong());
        return out;
    };
    const QList<qulonglong> x = numbers(a), y = numbers(b);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        // A missing part counts below any present one: "1.2" < "1.2.0".
        if (i >= x.size())
            return -1;
        if (i >= y.size())
            return 1;
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

} // namespace tool_probe
