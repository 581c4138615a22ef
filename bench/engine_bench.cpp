// Figures for the download pipeline, side by side in one run: the whole Tarnwick pipeline for
// one item through tarnwick-cli (A), one plain yt-dlp command for the same media and container
// (B), and the two extra tool runs the three-step design adds (C: the information run and the
// copy run). Also the CLI's peak memory while three downloads run, against its idle figure.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Outcome {
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Runs a program to its end; wall time and the peak resident memory of that process alone.
Outcome runMeasured(const QString &program, const QStringList &arguments,
                    const QString &workingDirectory = {}) {
    QList<QByteArray> storage{program.toLocal8Bit()};
    for (const QString &a : arguments)
        storage.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QString previous = QDir::currentPath();
    if (!workingDirectory.isEmpty())
        QDir::setCurrent(workingDirectory);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    Outcome out;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        out = {timer.nsecsElapsed() / 1e9, usage.ru_maxrss,
               WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
    posix_spawn_file_actions_destroy(&actions);
    QDir::setCurrent(previous);
    return out;
}

class Server {
public:
    bool start() {
        QDir().mkpath(QStringLiteral(FIXTURE_ROOT));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(MEDIA_SERVER), QStringLiteral("--root"),
                         QStringLiteral(FIXTURE_ROOT), QStringLiteral("--bench")});
        m_process.waitForStarted(5000);
        while (m_process.state() == QProcess::Running && !m_process.canReadLine())
            m_process.waitForReadyRead(1000);
        const QByteArray line = m_process.readLine().trimmed();
        m_port = line.startsWith("READY ") ? line.mid(6).toInt() : 0;
        return m_port > 0;
    }
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    ~Server() {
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
    Server server;
    std::printf("making the bench media (the first time takes a while)...\n");
    std::fflush(stdout);
    if (!server.start()) {
        std::fprintf(stderr, "the fixture server did not start\n");
        return 1;
    }
    const QString cli = QStringLiteral(TARNWICK_CLI);
    const QString ffmpeg = QStringLiteral("ffmpeg");

    std::printf("\n%-16s %9s %9s %9s %9s %8s %10s\n", "media", "A (s)", "B (s)", "C (s)", "B+C (s)",
                "A/B", "A/(B+C)");
    for (const auto &[name, runs] : {std::pair{QStringLiteral("bench5.mp4"), 5},
                                     std::pair{QStringLiteral("bench100.mp4"), 3}}) {
        const QString url = server.url(QLatin1Char('/') + name);
        QList<double> a, b, c;
        for (int i = 0; i < runs; ++i) {
            QTemporaryDir dir;
            const Outcome pipeline = runMeasured(
                cli, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                      QStringLiteral("--download-dir"), dir.filePath(QStringLiteral("dl")),
                      QStringLiteral("download"), url, QStringLiteral("--video"),
                      QStringLiteral("mp4")});
            if (pipeline.status != 0) {
                std::fprintf(stderr, "the pipeline failed for %s\n", qPrintable(name));
                return 1;
            }
            a.append(pipeline.seconds);

            QDir().mkpath(dir.filePath(QStringLiteral("plain")));
            b.append(
                runMeasured(QStringLiteral("yt-dlp"),
                            {QStringLiteral("-f"), QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b"),
                             QStringLiteral("-S"), QStringLiteral("+res:720,ext,proto"),
                             QStringLiteral("-o"),
                             dir.filePath(QStringLiteral("plain/out.%(ext)s")), url})
                    .seconds);

            const Outcome info =
                runMeasured(QStringLiteral("yt-dlp"),
                            {QStringLiteral("--skip-download"), QStringLiteral("--write-info-json"),
                             QStringLiteral("-U"), url, QStringLiteral("-o"),
                             QStringLiteral("extra/meta.%(ext)s"), QStringLiteral("--no-playlist")},
                            dir.path());
            const Outcome copy = runMeasured(
                ffmpeg,
                {QStringLiteral("-i"), dir.filePath(QStringLiteral("plain/out.mp4")),
                 QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-avoid_negative_ts"),
                 QStringLiteral("1"), dir.filePath(QStringLiteral("extra/output.mp4"))});
            c.append(info.seconds + copy.seconds);
        }
        const double A = median(a), B = median(b), C = median(c);
        std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %8.2f %10.3f\n", qPrintable(name), A, B, C,
                    B + C, A / B, A / (B + C));
    }
    std::printf("target: A/(B+C) <= 1.05\n");

    // Memory: the CLI idle (listing the library) against the CLI running three downloads.
    QTemporaryDir dir;
    const QStringList data{QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                           QStringLiteral("--download-dir"), dir.filePath(QStringLiteral("dl"))};
    const Outcome idle = runMeasured(cli, data + QStringList{QStringLiteral("list")});
    const Outcome busy = runMeasured(
        cli,
        data + QStringList{QStringLiteral("download"), server.url(QStringLiteral("/bench100.mp4")),
                           server.url(QStringLiteral("/again/clip.mp4")),
                           server.url(QStringLiteral("/slow/long.mp4?rate=4000000"))});
    std::printf("\nCLI peak memory: idle %.1f MB, three downloads %.1f MB, difference %.1f MB "
                "(target <= 60 MB)\n",
                idle.maxRssKb / 1024.0, busy.maxRssKb / 1024.0,
                (busy.maxRssKb - idle.maxRssKb) / 1024.0);
    return busy.status == 0 ? 0 : 1;
}
