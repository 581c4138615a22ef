// Figures for the download pipeline, side by side in one run: 5 MB and 100 MB files served as
// fast as loopback goes and throttled to 10 MB/s (a fast home line), the 100 MB file into each
// container (a webm from the site's VP9 rendition) and as MP3, it as an HLS stream capped per
// connection, and a half-hour 720p file whole and 10 s of it:
//   A  the whole Tarnwick pipeline for one item, through tarnwick-cli;
//   F  the steps A ran, from the commands it stored, run back to back from a plain script: the
//      floor the tools set for this design (A/F is Tarnwick's own overhead);
//   B  what a yt-dlp user would type for the same file (A/B is what a user pays for the rest);
//      for HLS, plain yt-dlp, which fetches one segment at a time.
// Each of F's steps is printed too, so it shows where the time goes, and how much later than B
// A asked the server for the media's first byte. Then the CLI's own peak memory (VmHWM of its
// process, not of the tools) while three downloads run, against idle.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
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

// Seconds on the clock that the fixture server stamps its requests with.
double monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Outcome {
    double startedAt = 0; // monotonicNow() when the program was started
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
    out.startedAt = monotonicNow();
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
                         QStringLiteral(FIXTURE_ROOT), QStringLiteral("--bench"),
                         QStringLiteral("--timed-log"), m_log.filePath(QStringLiteral("log"))});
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
    // When the tool asked for the media itself, in seconds after `since`, -1 if it did not:
    // the first GET since then of another file in the link's folder (a page's video, a
    // playlist's segment), else the second GET of the link (the first is the tool's look at
    // what the link is).
    double mediaRequestedAfter(const QString &path, double since) const {
        QFile log(m_log.filePath(QStringLiteral("log")));
        if (!log.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray link = path.toUtf8();
        const QByteArray folder = link.left(link.lastIndexOf('/') + 1);
        double secondGetOfLink = -1;
        int linkGets = 0;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' '); // seconds, method, path
            if (fields.size() != 3 || fields[1] != "GET" || fields[0].toDouble() < since)
                continue;
            const double after = fields[0].toDouble() - since;
            if (fields[2] != link && fields[2].startsWith(folder))
                return after;
            if (fields[2] == link && ++linkGets == 2 && secondGetOfLink < 0)
                secondGetOfLink = after;
        }
        return secondGetOfLink;
    }
    ~Server() {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
    QTemporaryDir m_log;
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
    QList<double> a, f, b, first, probe, cut;
    QList<double> firstByteLater; // A's first media request less B's, in seconds
};

// A download as the bench asks for it: what Tarnwick's CLI gets, and what a yt-dlp user would
// type for the same file.
struct Case {
    QString label, line, path;
    QStringList cliOptions, plainOptions;
    int runs = 3;
};

// A new item's one tool run, made from its stored download command: the site is read and the
// information written, instead of the stored information being loaded.
QStringList firstRun(const QString &storedDownload, const QString &work) {
    QStringList arguments = command_line::splitCommandLine(storedDownload);
    const qsizetype load = arguments.indexOf(QStringLiteral("--load-info-json"));
    if (load >= 0)
        arguments.replace(load + 1, QStringLiteral("infojson:") + work + QStringLiteral("/1/meta"));
    if (load >= 0) {
        arguments.replace(load, QStringLiteral("-o"));
        arguments.insert(load, QStringLiteral("--write-info-json"));
    }
    return arguments;
}

// Whether A read the codecs of the download before its cut: a whole media re-wrapped into a
// container that does not take every codec.
bool cutNeedsProbe(const QStringList &cut) {
    return cut.contains(QStringLiteral("-c:v")) && !cut.contains(QStringLiteral("-ss")) &&
           !cut.contains(QStringLiteral("-t")) && !cut.last().endsWith(QStringLiteral(".mkv"));
}

// One measured round of A, F and B; false when the pipeline failed.
bool measureRound(const QString &cli, const Server &server, const Case &c, Row &row) {
    QTemporaryDir dir;
    const QString url = server.url(c.path);
    const Outcome pipeline = runMeasured(
        cli, cliData(dir) + QStringList{QStringLiteral("download"), url} + c.cliOptions);
    if (pipeline.status != 0)
        return false;
    row.a.append(pipeline.seconds);
    const double aAsked = server.mediaRequestedAfter(c.path, pipeline.startedAt);

    // F: the steps A ran, from its stored commands, in the work folder they name: the one tool
    // run, the codec probe when the cut re-wraps, and the cut unless A moved the file instead.
    const QString data = dir.filePath(QStringLiteral("data"));
    const StoredCommands commands = storedCommands(data);
    const QString work = data + QStringLiteral("/work");
    QDir().mkpath(work + QStringLiteral("/1"));
    const Outcome first =
        runMeasured(QStringLiteral("yt-dlp"), firstRun(commands.download, work), work);
    const QStringList cut = command_line::splitCommandLine(commands.cut);
    Outcome probe, converter;
    if (cutNeedsProbe(cut)) {
        const qsizetype input = cut.indexOf(QStringLiteral("-i")) + 1;
        probe = runMeasured(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-hide_banner"), QStringLiteral("-i"), cut.value(input)}, work);
    }
    if (!DownloadCommands::isWholeMediaCopy(commands.cut))
        converter = runMeasured(QStringLiteral("ffmpeg"), cut, work);
    row.first.append(first.seconds);
    row.probe.append(probe.seconds);
    row.cut.append(converter.seconds);
    row.f.append(first.seconds + probe.seconds + converter.seconds);

    QDir().mkpath(dir.filePath(QStringLiteral("plain")));
    // Tarnwick writes the title and the chapters into the file and embeds the cover by
    // default; a user after the same file asks for that too (not the HLS floor, plain yt-dlp).
    const QStringList sameExtras =
        c.plainOptions.isEmpty()
            ? QStringList{}
            : QStringList{QStringLiteral("--embed-metadata"), QStringLiteral("--embed-chapters"),
                          QStringLiteral("--embed-thumbnail")};
    const Outcome plain =
        runMeasured(QStringLiteral("yt-dlp"),
                    QStringList{QStringLiteral("--ignore-config")} + c.plainOptions + sameExtras +
                        QStringList{QStringLiteral("-o"),
                                    dir.filePath(QStringLiteral("plain/out.%(ext)s")), url});
    row.b.append(plain.seconds);
    const double bAsked = server.mediaRequestedAfter(c.path, plain.startedAt);
    if (aAsked >= 0 && bAsked >= 0)
        row.firstByteLater.append(aAsked - bAsked);
    return true;
}

QStringList video(const QString &container) {
    return {QStringLiteral("--video"), container};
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
    const QString at10 = QStringLiteral("?rate=10000000");
    const QStringList plainMp4{QStringLiteral("-S"), QStringLiteral("+res:720,ext,proto"),
                               QStringLiteral("--merge-output-format"), QStringLiteral("mp4")};
    const auto remux = [](const QString &container) {
        return QStringList{QStringLiteral("--remux-video"), container};
    };
    const QList<Case> cases = {
        {"bench5 mp4", "loopback", "/bench5.mp4", video("mp4"), plainMp4, 5},
        {"bench100 mp4", "loopback", "/bench100.mp4", video("mp4"), plainMp4},
        {"bench5 mp4", "10 MB/s", "/slow/bench5.mp4" + at10, video("mp4"), plainMp4, 5},
        {"bench100 mp4", "10 MB/s", "/slow/bench100.mp4" + at10, video("mp4"), plainMp4},
        {"bench100 mkv", "10 MB/s", "/slow/bench100.mp4" + at10, video("mkv"), remux("mkv")},
        // The site's page offers the media as H.264 and as VP9; a webm takes the VP9 one.
        {"bench100 webm",
         "10 MB/s",
         "/rate/10000000/bench100.html",
         video("webm"),
         {QStringLiteral("-f"), QStringLiteral("bv*[ext=webm]+ba[ext=webm]/b[ext=webm]")}},
        {"bench100 flv", "10 MB/s", "/slow/bench100.mp4" + at10, video("flv"), remux("flv")},
        // The same result as A's avi: the picture copied, the sound made MP3.
        {"bench100 avi", "10 MB/s", "/slow/bench100.mp4" + at10, video("avi"),
         remux("avi") + QStringList{QStringLiteral("--postprocessor-args"),
                                    QStringLiteral("VideoRemuxer:-c:v copy -c:a libmp3lame")}},
        {"bench100 mp3",
         "10 MB/s",
         "/slow/bench100.mp4" + at10,
         {QStringLiteral("--audio"), QStringLiteral("mp3")},
         {QStringLiteral("-x"), QStringLiteral("--audio-format"), QStringLiteral("mp3"),
          QStringLiteral("--audio-quality"), QStringLiteral("128k")}},
        // Segments capped at 2 MB/s per connection, as sites cap them; B is plain yt-dlp,
        // which fetches one segment at a time.
        {"hls100 mp4", "2 MB/s/conn", "/rate/2000000/hls100/index.m3u8", video("mp4"), {}},
        // Half an hour of 720p (~550 MB): all of it, then 10 s from its middle.
        {"30 min 720p", "10 MB/s", "/slow/long30hd.mp4" + at10, video("mp4"), plainMp4, 1},
        {"10 s of it", "10 MB/s", "/slow/long30hd.mp4" + at10,
         video("mp4") + QStringList{QStringLiteral("--start"), QStringLiteral("00:14:00"),
                                    QStringLiteral("--end"), QStringLiteral("00:14:10")},
         plainMp4 + QStringList{QStringLiteral("--download-sections"), QStringLiteral("*840-850"),
                                QStringLiteral("--force-keyframes-at-cuts")}},
    };

    std::printf("\n%-13s %-11s %7s %7s %7s %7s %7s | F steps: %5s %6s %6s | 1st byte\n", "media",
                "line", "A (s)", "F (s)", "B (s)", "A/F", "A/B", "run", "probe", "cut");
    // Rows may be picked by words of their names: "engine_bench webm mp4".
    const QStringList only = app.arguments().mid(1);
    QMap<QString, double> a;
    double worstAB = 0, hlsPlain = 0, latestFirstByte = -1e9;
    for (const Case &c : cases) {
        const QString name = c.label + QLatin1Char(' ') + c.line;
        if (!only.isEmpty() && std::none_of(only.cbegin(), only.cend(), [&](const QString &word) {
                return name.contains(word);
            }))
            continue;
        Row row;
        for (int i = 0; i < c.runs; ++i) {
            if (!measureRound(cli, server, c, row)) {
                std::fprintf(stderr, "the pipeline failed for %s\n", qPrintable(c.path));
                return 1;
            }
        }
        const double A = median(row.a), F = median(row.f), B = median(row.b);
        a[name] = A;
        if (c.plainOptions.isEmpty()) // plain yt-dlp: the HLS floor, not the same result
            hlsPlain = B;
        else
            worstAB = std::max(worstAB, A / B);
        std::printf("%-13s %-11s %7.2f %7.2f %7.2f %7.3f %7.3f | %14.2f %6.2f %6.2f |",
                    qPrintable(c.label), qPrintable(c.line), A, F, B, A / F, A / B,
                    median(row.first), median(row.probe), median(row.cut));
        if (row.firstByteLater.isEmpty()) {
            std::printf("        -\n");
        } else {
            const double later = median(row.firstByteLater);
            latestFirstByte = std::max(latestFirstByte, later);
            std::printf(" %+7.2f s\n", later);
        }
        std::fflush(stdout);
    }
    // A target's line; a ratio whose rows were not run says so.
    const auto target = [](const QString &what, double value, double limit) {
        if (!std::isfinite(value) || value <= 0)
            std::printf("  %s: not measured\n", qPrintable(what));
        else
            std::printf("  %s: %.3f %s\n", qPrintable(what), value,
                        value <= limit ? "met" : "NOT MET");
    };
    const auto ratio = [&](const QString &row, double to) {
        return a.contains(row) && to > 0 ? a.value(row) / to : 0.0;
    };
    std::printf("\ntargets:\n");
    target(QStringLiteral("A/B <= 1.10 on every row, worst"), worstAB, 1.10);
    const double mp4 = a.value(QStringLiteral("bench100 mp4 10 MB/s"));
    for (const QString &container : {QStringLiteral("mkv"), QStringLiteral("webm"),
                                     QStringLiteral("flv"), QStringLiteral("avi")}) {
        target(container + QStringLiteral(" <= 1.15x the mp4 row's A"),
               ratio(QStringLiteral("bench100 ") + container + QStringLiteral(" 10 MB/s"), mp4),
               1.15);
    }
    target(QStringLiteral("HLS <= 0.4x plain yt-dlp without -N"),
           ratio(QStringLiteral("hls100 mp4 2 MB/s/conn"), hlsPlain), 0.4);
    target(
        QStringLiteral("10 s trim <= 0.1x the whole half-hour download"),
        ratio(QStringLiteral("10 s of it 10 MB/s"), a.value(QStringLiteral("30 min 720p 10 MB/s"))),
        0.1);
    if (latestFirstByte > -1e9)
        std::printf("  first media request <= 0.3 s after plain yt-dlp's: latest %+.2f s %s\n",
                    latestFirstByte, latestFirstByte <= 0.3 ? "met" : "NOT MET");
    else
        std::printf("  first media request: not measured\n");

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

    return 0;
}
