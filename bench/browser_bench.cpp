// Browser figures, side by side in one run: Tarnwick started on its Browser folder against a
// minimal Qt Quick window with one WebEngineView, both showing the same local page (the
// fixture site's home on 127.0.0.1). For each: the time from the web view being made to the
// first frame after the page loaded, the time from process start to that frame, and the
// memory (proportional set size of the program and the web engine's helper processes) once
// the page is shown. Needs a display (scripts/bench runs it under xvfb-run).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The processes below `pid`, itself included (the web engine starts its helpers from several
// threads, so every thread's children are read).
QList<qint64> processTree(qint64 pid) {
    QList<qint64> tree, pending{pid};
    while (!pending.isEmpty()) {
        const qint64 p = pending.takeFirst();
        tree.append(p);
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(p));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks.filePath(task + QStringLiteral("/children")));
            if (!children.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    pending.append(child.trimmed().toLongLong());
        }
    }
    return tree;
}

// Shared pages count once across the tree, split between the processes that share them.
double treePssMb(qint64 pid) {
    double total = 0;
    for (const qint64 p : processTree(pid)) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(p));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                total += line.mid(4).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return total;
}

struct Run {
    double viewToPaintMs = 0;
    double startToPaintMs = 0;
    double memoryMb = 0;
};

Run measure(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Run run;
    QByteArray out;
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
        process.waitForReadyRead(50);
        out += process.readAllStandardOutput();
        const qsizetype at = out.indexOf("PAGE_PAINTED ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            run.startToPaintMs = timer.nsecsElapsed() / 1e6;
            run.viewToPaintMs = out.mid(at + 13, out.indexOf('\n', at) - at - 13).toDouble();
            break;
        }
    }
    if (run.startToPaintMs > 0) {
        QThread::msleep(3000); // let the helpers settle before reading the memory
        run.memoryMb = treePssMb(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return run;
}

class FixtureSite {
public:
    bool start() {
        QDir().mkpath(QStringLiteral(FIXTURE_ROOT));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QStringLiteral("python3"),
            {QStringLiteral(MEDIA_SERVER), QStringLiteral("--root"), QStringLiteral(FIXTURE_ROOT)});
        m_process.waitForStarted(5000);
        while (m_process.state() == QProcess::Running && !m_process.canReadLine())
            m_process.waitForReadyRead(1000);
        const QByteArray line = m_process.readLine().trimmed();
        m_port = line.startsWith("READY ") ? line.mid(6).toInt() : 0;
        return m_port > 0;
    }
    QString home() const { return QStringLiteral("http://127.0.0.1:%1/site/").arg(m_port); }
    ~FixtureSite() {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
    int m_port = 0;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "browser_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    FixtureSite site;
    if (!site.start()) {
        std::fprintf(stderr, "the fixture server did not start\n");
        return 1;
    }
    QTemporaryDir home;
    // The browser's home is the local page; the update service is a closed local port, so no
    // request leaves the machine.
    const QString config = home.filePath(QStringLiteral("config.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(QJsonObject{{"videoSiteHome", site.home()},
                                         {"updateService", "http://127.0.0.1:9/version.php"}})
                   .toJson());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TARNWICK_CONFIG"), config);
    environment.insert(QStringLiteral("TARNWICK_REPORT_BROWSER_PAINT"), QStringLiteral("1"));
    // The Browser folder (id 7 in a new library) is the first page shown.
    environment.insert(QStringLiteral("TARNWICK_START_LOCATION"), QStringLiteral("/zir/sidebar/7"));

    const QString tarnwick = QStringLiteral(TARNWICK_APP);
    const QString minimal = QStringLiteral(MINIMAL_WEB_WINDOW);
    // The first start makes the library and the web profile; it is not counted.
    if (measure(tarnwick, {}, environment).startToPaintMs == 0) {
        std::fprintf(stderr, "Tarnwick showed no browser page\n");
        return 1;
    }
    const int runs = 5;
    QList<double> tView, tStart, tMemory, mView, mStart, mMemory;
    for (int i = 0; i < runs; ++i) {
        const Run t = measure(tarnwick, {}, environment);
        const Run m = measure(minimal, {site.home()}, environment);
        if (t.startToPaintMs == 0 || m.startToPaintMs == 0) {
            std::fprintf(stderr, "a program did not show the page\n");
            return 1;
        }
        tView.append(t.viewToPaintMs);
        tStart.append(t.startToPaintMs);
        tMemory.append(t.memoryMb);
        mView.append(m.viewToPaintMs);
        mStart.append(m.startToPaintMs);
        mMemory.append(m.memoryMb);
    }
    std::printf("\n%-32s %16s %16s %12s\n", "program (median of 5)", "view to paint",
                "start to paint", "memory");
    std::printf("%-32s %13.0f ms %13.0f ms %9.1f MB\n", "Tarnwick on its Browser folder",
                median(tView), median(tStart), median(tMemory));
    std::printf("%-32s %13.0f ms %13.0f ms %9.1f MB\n", "one WebEngineView window", median(mView),
                median(mStart), median(mMemory));
    std::printf("%-32s %15.2fx %15.2fx %11.2fx   (targets: <= 1.3x)\n", "ratio",
                median(tView) / median(mView), median(tStart) / median(mStart),
                median(tMemory) / median(mMemory));
    return 0;
}
