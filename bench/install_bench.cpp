// Installs a 60 MB tool archive from the local HTTPS tool server and compares it with curl +
// unzip of the same file, side by side in one run; also prints how far the install raises
// the memory of a process above its idle level (the install streams, it does not buffer).
//
//   install_bench [runs]
#include "tool_server.h"

#include "domain/services/files_services.h"
#include "shell/https_fetch.h"
#include "shell/tool_installer.h"
#include "utils/resource_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Returns the first number after `field` in /proc/self/status, in kB, or -1 if the file can't be
// read or has no such line. For example, "VmRSS:   51234 kB" gives 51234.
qint64 statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The child: one install, timed, with its peak memory above the level it idles at.
int installOnce(const QStringList &args) {
    // The arguments come in the order the parent passes them after "--child": address, checksum,
    // CA file, data directory.
    const QString url = args.value(0), sha = args.value(1), ca = args.value(2),
                  data = args.value(3);
    setResourcePaths(data, data + QStringLiteral("/documents"));
    // The local server's certificate authority is trusted here so the HTTPS fetch can verify that
    // server.
    HttpsFetch::addTrustedAuthorities(QSslCertificate::fromPath(ca));
    ToolInstaller installer(nullptr);
    // 256LL << 20 is 268,435,456 bytes, far above the 60 MB archive, so neither limit stops the
    // install.
    installer.limits.maxDownloadBytes = 256LL << 20;
    installer.limits.maxUnpackedBytes = 256LL << 20;
    // Resetting the peak makes "peak" the highest level from here on.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // If clear_refs can't be opened, VmHWM still counts the start-up, and the figure above idle
    // comes out higher.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    // Idle is read after the reset and before the install starts, so peak minus idle covers only
    // the install.
    const qint64 idle = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    // The text is not empty, so an event loop that ends without `finished` still counts as a
    // failure; `finished` sets an empty text on success.
    QString error = QStringLiteral("did not end");
    QObject::connect(&installer, &ToolInstaller::finished, [&error](const QString &e) {
        error = e;
        QCoreApplication::quit();
    });
    // A start that fails returns before the event loop runs, so the quit handler never matters.
    if (Status started = installer.start({ToolFetch{.tool = QStringLiteral("yt-dlp"),
                                                    .url = QUrl(url),
                                                    .sha256 = sha,
                                                    .version = QStringLiteral("2099.03.03")}});
        !started) {
        std::fprintf(stderr, "%s\n", qPrintable(started.error()));
        return 1;
    }
    // Runs until the `finished` handler quits the loop.
    QCoreApplication::exec();
    const qint64 ms = clock.elapsed();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "install failed: %s\n", qPrintable(error));
        return 1;
    }
    // Prints one line, "ms idle-kB peak-kB", which the parent splits on spaces.
    std::printf("%lld %lld %lld\n", ms, idle, statusKb("VmHWM:"));
    return 0;
}

// Sorts its own copy and picks the upper middle for an even count: [3,1,4,2] gives 3. An empty
// list gives 0.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--child"))
        return installOnce(args.mid(1));
    // Any argument that doesn't parse gives 0 from toInt, which is raised to one run.
    const int runs = std::max(1, args.value(0, QStringLiteral("5")).toInt());

    ToolServer server(QStringLiteral(BENCH_ROOT), true);
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    const QString name = QStringLiteral("bench60.zip");
    const QString url = server.url(QStringLiteral("/files/") + name);
    const QString sha = server.sha256(name);
    std::printf("archive: %s, %.1f MB\n", qPrintable(name),
                double(QFileInfo(server.file(name)).size()) / (1 << 20));

    QList<double> ours, theirs, idle, above;
    for (int run = 0; run < runs; ++run) {
        // Each run gets a fresh temporary directory, so no install or unzip finds files from the
        // run before.
        QTemporaryDir dir;
        // Tarnwick: fetch, check, unpack beside, run once, rename.
        QProcess child;
        // The child's errors reach the terminal; its standard output is kept for the figures.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment quiet = QProcessEnvironment::systemEnvironment();
        quiet.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
        child.setProcessEnvironment(quiet);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), url, sha, server.caFile(),
                     dir.filePath(QStringLiteral("data"))});
        // A child that fails or runs past 300 s ends the whole bench with 1.
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            return 1;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        ours.append(figures.value(0).toDouble());
        idle.append(figures.value(1).toDouble() / 1024);
        // Peak minus idle, kB to MB: a peak of 80,000 and an idle of 60,000 give 19.5 MB.
        above.append((figures.value(2).toDouble() - figures.value(1).toDouble()) / 1024);

        // curl + unzip of the same file over the same connection kind.
        QElapsedTimer clock;
        clock.start();
        const QString zip = dir.filePath(QStringLiteral("plain.zip"));
        // Given -f, curl fails on an HTTP error; -o makes unzip overwrite without asking. Either
        // failing ends the bench.
        if (QProcess::execute(QStringLiteral("curl"),
                              {QStringLiteral("-sSf"), QStringLiteral("--cacert"), server.caFile(),
                               QStringLiteral("-o"), zip, url}) != 0 ||
            QProcess::execute(QStringLiteral("unzip"),
                              {QStringLiteral("-qo"), zip, QStringLiteral("-d"),
                               dir.filePath(QStringLiteral("plain"))}) != 0)
            return 1;
        // This time includes starting both processes, which the child's own clock does not.
        theirs.append(clock.elapsed());
    }
    const double a = median(ours), b = median(theirs);
    std::printf("install (Tarnwick, median of %d): %.0f ms\n", runs, a);
    std::printf("curl + unzip (median of %d):      %.0f ms\n", runs, b);
    // Above 1, the install is slower than curl + unzip.
    std::printf("ratio: %.2f (target <= 1.2)\n", a / b);
    std::printf("memory: idle %.1f MB, peak above idle %.1f MB (target <= 20 MB)\n", median(idle),
                median(above));
    return 0;
}
