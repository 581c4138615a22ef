// Start-up figures, side by side in one run: the time from process start to the first frame of
// Tarnwick's main window against a minimal Qt Quick window with one label, and the memory of
// both once idle. Needs a display (scripts/bench runs it under xvfb-run).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Takes the list by value, so sorting leaves the caller's samples alone. It returns v[size/2], the
// upper middle for an even count (1,2,3,4 gives 3). It is only called here with five samples, so
// the list is never empty.
double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Resident memory of a process and its children (the web engine may start helpers).
double residentMb(qint64 pid) {
    double total = 0;
    QList<qint64> pending{pid};
    // Walks the process tree breadth first: it adds each pid's VmRSS, then queues the pids from
    // its children file, so helpers of helpers are counted too.
    while (!pending.isEmpty()) {
        const qint64 p = pending.takeFirst();
        QFile status(QStringLiteral("/proc/%1/status").arg(p));
        // A pid that has already exited has no status file and adds nothing.
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                // The line looks like "VmRSS:   12345 kB". Its first field is kilobytes, so
                // dividing by 1024 gives MB (12345 gives about 12.1).
                if (line.startsWith("VmRSS:"))
                    total += line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
            }
        }
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(p));
        if (children.open(QIODevice::ReadOnly)) {
            // The children file lists child pids separated by spaces. Empty pieces from the
            // trailing space are skipped.
            for (const QByteArray &child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    pending.append(child.trimmed().toLongLong());
        }
    }
    return total;
}

struct Start {
    double firstFrameMs = 0;
    double idleMb = 0;
};

// Polls standard output in 50 ms steps until FIRST_FRAME appears, the program exits, or 60 s pass.
// The timer starts before start(), so process creation counts. firstFrameMs stays 0 when the
// marker never arrives, and main treats that as failure.
Start measure(const QString &program, const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error goes to the null device, so the programs' logging does not mix with the
    // table.
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    Start s;
    QByteArray out;
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
        process.waitForReadyRead(50);
        // Output is accumulated, so a marker split across two reads is still found.
        out += process.readAllStandardOutput();
        if (out.contains("FIRST_FRAME")) {
            s.firstFrameMs = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    // The wait also happens when the marker never arrived.
    QThread::msleep(2000); // let it settle before reading its memory
    // Memory is read while the program still runs; the kill comes only afterwards.
    s.idleMb = residentMb(process.processId());
    process.kill();
    process.waitForFinished(5000);
    return s;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    // A fresh temporary home and data folder keep each program away from the user's settings and
    // library. They are shared by all runs and removed when home goes out of scope.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // Asks the launched programs to print the FIRST_FRAME marker that measure waits for.
    environment.insert(QStringLiteral("TARNWICK_REPORT_FIRST_FRAME"), QStringLiteral("1"));

    // TARNWICK_APP and MINIMAL_WINDOW are program paths defined outside this file.
    const QString tarnwick = QStringLiteral(TARNWICK_APP), minimal = QStringLiteral(MINIMAL_WINDOW);
    measure(tarnwick, environment); // the first start makes the data folders; it is not counted
    const int runs = 5;
    QList<double> tTime, tMemory, mTime, mMemory;
    for (int i = 0; i < runs; ++i) {
        // Each round starts both programs one after the other, so slow drift of the machine
        // affects both alike.
        const Start t = measure(tarnwick, environment), m = measure(minimal, environment);
        // A zero time means measure never saw the marker; the run stops rather than print medians
        // of partial data.
        if (t.firstFrameMs == 0 || m.firstFrameMs == 0) {
            std::fprintf(stderr, "a program showed no frame\n");
            return 1;
        }
        tTime.append(t.firstFrameMs);
        tMemory.append(t.idleMb);
        mTime.append(m.firstFrameMs);
        mMemory.append(m.idleMb);
    }
    // Each column takes its median separately, so a row's time and memory may come from different
    // runs.
    std::printf("\n%-30s %14s %12s\n", "program (median of 5)", "first frame", "idle memory");
    std::printf("%-30s %11.0f ms %9.1f MB\n", "Tarnwick main window", median(tTime),
                median(tMemory));
    std::printf("%-30s %11.0f ms %9.1f MB\n", "minimal Qt Quick window", median(mTime),
                median(mMemory));
    // The ratios divide one median by another, not the median of per-run ratios.
    std::printf("%-30s %13.2fx %11.2fx   (targets: <= 1.3x each)\n", "ratio",
                median(tTime) / median(mTime), median(tMemory) / median(mMemory));
    return 0;
}
