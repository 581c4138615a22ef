// Figures for the download pipeline, side by side in one run, for a 5 MB and a 100 MB file,
// once served as fast as loopback goes and once throttled to 10 MB/s (a fast home line):
//   A  the whole Tarnwick pipeline for one item, through tarnwick-cli;
//   F  the three command lines A stored, run back to back from a plain script: the floor the
//      tools set for this design (A/F is Tarnwick's own overhead);
//   B  one plain yt-dlp command to the same container (A/B is what a user pays for the rest).
// Each of F's steps is printed too, so it shows where the time goes. Then the CLI's own peak
// memory (VmHWM of its process, not of the tools) while three downloads run, against idle, and
// a 10 s precise cut from the 100 MB file: Tarnwick's cut step against plain ffmpeg.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/command_line.h"
#include "shell/download_commands.h"

extern char **environ;

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// The peak resident memory of that process alone, as the kernel keeps it.
long peakKb(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

struct Outcome {
    double seconds = 0;
    long peakKb = 0; // of the process itself, read until it ends
    int status = -1;
};

// Runs a program to its end, without a shell; wall time and its own peak memory.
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
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    Outcome out;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            out.peakKb = std::max(out.peakKb, peakKb(pid));
            usleep(20000);
        }
        out.seconds = timer.nsecsElapsed() / 1e9;
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// The three command lines the pipeline stored for item 1 of a library.
struct StoredCommands {
    QString info, download, cut;
};

StoredCommands storedCommands(const QString &dataDir) {
    StoredCommands out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("b"));
        db.setDatabaseName(dataDir + QStringLiteral("/objectbox1/library.db"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT commandInfo, commandDownload, commnadFormatAndCut "
                                      "FROM zir_file WHERE id = 1")) &&
                q.next())
                out = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("b"));
    return out;
}

QStringList cliData(const QTemporaryDir &dir) {
    return {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
            QStringLiteral("--download-dir"), dir.filePath(QStringLiteral("dl"))};
}

struct Row {
    QList<double> a, f, b, info, download, cut;
};

// One measured round of A, F and B for `url`; false when the pipeline failed.
bool measureRound(const QString &cli, const QString &url, Row &row, const QStringList &options) {
    QTemporaryDir dir;
    const Outcome pipeline =
        runMeasured(cli, cliData(dir) + QStringList{QStringLiteral("download"), url} + options);
    if (pipeline.status != 0)
        return false;
    row.a.append(pipeline.seconds);

    // F: the stored commands, in the work folder they name, with the tools A used.
    const QString data = dir.filePath(QStringLiteral("data"));
    const StoredCommands commands = storedCommands(data);
    const QString work = data + QStringLiteral("/work");
    QDir().mkpath(work + QStringLiteral("/1"));
    const Outcome info =
        runMeasured(QStringLiteral("yt-dlp"), command_line::splitCommandLine(commands.info), work);
    const Outcome download = runMeasured(QStringLiteral("yt-dlp"),
                                         command_line::splitCommandLine(commands.download), work);
    // A whole media already in its container is moved, not run through the converter: F does
    // the same, so that it never does a step A skips.
    const Outcome cut = DownloadCommands::isWholeMediaCopy(commands.cut)
                            ? Outcome{}
                            : runMeasured(QStringLiteral("ffmpeg"),
                                          command_line::splitCommandLine(commands.cut), work);
    row.info.append(info.seconds);
    row.download.append(download.seconds);
    row.cut.append(cut.seconds);
    row.f.append(info.seconds + download.seconds + cut.seconds);

    QDir().mkpath(dir.filePath(QStringLiteral("plain")));
    row.b.append(
        runMeasured(QStringLiteral("yt-dlp"),
                    {QStringLiteral("--ignore-config"), QStringLiteral("-S"),
                     QStringLiteral("+res:720,ext,proto"), QStringLiteral("--merge-output-format"),
                     QStringLiteral("mp4"), QStringLiteral("-o"),
                     dir.filePath(QStringLiteral("plain/out.%(ext)s")), url})
            .seconds);
    return true;
}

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
    const QStringList mp4{QStringLiteral("--video"), QStringLiteral("mp4")};

    std::printf("\n%-10s %-14s %7s %7s %7s %7s %7s | F steps: %6s %8s %6s\n", "media", "line",
                "A (s)", "F (s)", "B (s)", "A/F", "A/B", "info", "download", "cut");
    for (const auto &[line, prefix] :
         {std::pair{QStringLiteral("loopback"), QString()},
          std::pair{QStringLiteral("10 MB/s"), QStringLiteral("/slow")}}) {
        for (const auto &[name, runs] : {std::pair{QStringLiteral("bench5.mp4"), 5},
                                         std::pair{QStringLiteral("bench100.mp4"), 3}}) {
            QString path = prefix + QLatin1Char('/') + name;
            if (!prefix.isEmpty())
                path += QStringLiteral("?rate=10000000");
            Row row;
            for (int i = 0; i < runs; ++i) {
                if (!measureRound(cli, server.url(path), row, mp4)) {
                    std::fprintf(stderr, "the pipeline failed for %s\n", qPrintable(path));
                    return 1;
                }
            }
            const double A = median(row.a), F = median(row.f), B = median(row.b);
            std::printf("%-10s %-14s %7.2f %7.2f %7.2f %7.3f %7.3f | %15.2f %8.2f %6.2f\n",
                        qPrintable(name.section(QLatin1Char('.'), 0, 0)), qPrintable(line), A, F, B,
                        A / F, A / B, median(row.info), median(row.download), median(row.cut));
            std::fflush(stdout);
        }
    }
    std::printf("targets: A/F <= 1.05; A/B <= 1.15 for bench100 at 10 MB/s\n"
                "(for the whole media A moves the download instead of running the cut step)\n");

    // Memory: the CLI idle (listing the library) against the CLI running three downloads.
    {
        QTemporaryDir dir;
        const Outcome idle = runMeasured(cli, cliData(dir) + QStringList{QStringLiteral("list")});
        const Outcome busy = runMeasured(
            cli,
            cliData(dir) + QStringList{QStringLiteral("download"),
                                       server.url(QStringLiteral("/bench100.mp4")),
                                       server.url(QStringLiteral("/again/clip.mp4")),
                                       server.url(QStringLiteral("/slow/long.mp4?rate=4000000"))});
        std::printf("\nCLI's own peak memory (VmHWM): idle %.1f MB, three downloads %.1f MB, "
                    "difference %.1f MB (target <= 60 MB)\n",
                    idle.peakKb / 1024.0, busy.peakKb / 1024.0,
                    (busy.peakKb - idle.peakKb) / 1024.0);
        if (busy.status != 0)
            return 1;
    }

    // A precise 10 s cut from the 100 MB file: Tarnwick's stored cut step, run alone on the
    // downloaded file, against plain ffmpeg making the same cut with its defaults.
    {
        QTemporaryDir dir;
        const Outcome trimmed =
            runMeasured(cli, cliData(dir) +
                                 QStringList{QStringLiteral("download"),
                                             server.url(QStringLiteral("/bench100.mp4")),
                                             QStringLiteral("--start"), QStringLiteral("00:00:10"),
                                             QStringLiteral("--end"), QStringLiteral("00:00:20")} +
                                 mp4);
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString work = data + QStringLiteral("/work/1");
        QDir().mkpath(work);
        const QString source = QStringLiteral(FIXTURE_ROOT "/bench100.mp4");
        QFile::copy(source, work + QStringLiteral("/input.mp4"));
        QList<double> ours, plain;
        for (int i = 0; i < 3; ++i) {
            QFile::remove(work + QStringLiteral("/output.mp4"));
            ours.append(runMeasured(QStringLiteral("ffmpeg"),
                                    command_line::splitCommandLine(storedCommands(data).cut),
                                    data + QStringLiteral("/work"))
                            .seconds);
            plain.append(
                runMeasured(QStringLiteral("ffmpeg"),
                            {QStringLiteral("-y"), QStringLiteral("-ss"), QStringLiteral("10"),
                             QStringLiteral("-i"), source, QStringLiteral("-t"),
                             QStringLiteral("10"), dir.filePath(QStringLiteral("plain.mp4"))})
                    .seconds);
        }
        std::printf("\n10 s precise cut of bench100: whole pipeline %.2f s; cut step %.2f s, plain "
                    "ffmpeg (default encoder settings) %.2f s, ratio %.2f\n",
                    trimmed.seconds, median(ours), median(plain), median(ours) / median(plain));
        if (trimmed.status != 0)
            return 1;
    }
    return 0;
}
