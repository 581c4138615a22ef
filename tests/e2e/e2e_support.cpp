/*
 * Implements the helpers shared by the end-to-end tests. A FixtureServer singleton runs the media
 * server as a python3 child process. An Engine wires a fresh library, settings, download folder,
 * queue and requests into the process-wide registries. Free functions ask ffprobe and ffmpeg about
 * media files, read request logs and scan /proc. The server is started through start(), which
 * reads its port from a READY line; url(), proxy() and setTokenFailing() build on that port, and
 * each log reader rereads the files the server writes into a temporary directory on every call. An
 * Engine is torn down in the reverse order of its set-up, so the registries hold nothing from one
 * test into the next.
 */
#include "e2e_support.h"

#include <QDeadlineTimer>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>

// A function-local static is made on the first call and destroyed at program exit, and its
// destructor then stops the server process.
FixtureServer &FixtureServer::instance() {
    static FixtureServer server;
    return server;
}

// Calling start twice is harmless: a positive port means an earlier call already read the READY
// line, so a later call starts nothing and returns true.
bool FixtureServer::start() {
    if (m_port > 0)
        return true;
    // The fixture root is a fixed path in the build tree. mkpath makes it when it is missing and
    // leaves an existing one alone, so fixtures made by an earlier run stay.
    QDir().mkpath(root());
    m_process.setProgram(QStringLiteral("python3"));
    m_process.setArguments(
        {QStringLiteral(MEDIA_SERVER), QStringLiteral("--root"), root(),
         QStringLiteral("--request-log"), m_logDir.filePath(QStringLiteral("requests.log")),
         QStringLiteral("--site-log"), m_logDir.filePath(QStringLiteral("site.log"))});
    // The server's standard error goes straight to this process's standard error, while its
    // standard output stays here to be read for the READY line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    // Making the fixtures takes a few seconds the first time.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(1000);
    // If the server exits before printing a line, readLine gives an empty array, the prefix check
    // fails and start returns false with the port still 0.
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("READY "))
        return false;
    // The port is the text after the six-character "READY " prefix, so "READY 8123" gives 8123.
    // Text that is not a number gives 0, and start then reports failure.
    m_port = line.mid(6).toInt();
    return m_port > 0;
}

QString FixtureServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

// The log is read afresh on each call, so the result grows as the server serves more, and a
// missing log gives an empty list. SENT lines count bytes rather than requests, so they are left
// out even when they hold the text.
QStringList FixtureServer::requestsMatching(const QString &text) const {
    QFile log(m_logDir.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(text) && !line.startsWith(QLatin1String("SENT ")))
            found.append(line);
    }
    return found;
}

// Unlike requestsMatching, this drops empty lines and keeps SENT lines, which bytesSent depends
// on.
QStringList FixtureServer::requestLog() const {
    QFile log(m_logDir.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Only SENT lines for exactly this path are summed. The trailing space in the prefix keeps "/a"
// from also matching "/ab". The lines "SENT /a 100" and "SENT /a 250" give 350.
qint64 FixtureServer::bytesSent(const QString &path) const {
    const QString prefix = QStringLiteral("SENT ") + path + QLatin1Char(' ');
    qint64 total = 0;
    for (const QString &line : requestLog()) {
        if (line.startsWith(prefix))
            total += line.mid(prefix.size()).toLongLong();
    }
    return total;
}

// The site log holds one JSON object per line. Blank lines are skipped, and a line that is not a
// JSON object still adds an empty QJsonObject, so the list keeps one entry per non-blank line.
QList<QJsonObject> FixtureServer::siteRequests() const {
    QFile log(m_logDir.filePath(QStringLiteral("site.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> requests;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    }
    return requests;
}

// A status above zero asks the server's control path to fail the token's requests with that
// status, and zero or less asks it to serve them again.
bool FixtureServer::setTokenFailing(const QString &token, int status) {
    QNetworkAccessManager network;
    const QString path =
        status > 0 ? QStringLiteral("/_control/fail?token=%1&status=%2").arg(token).arg(status)
                   : QStringLiteral("/_control/ok?token=%1").arg(token);
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url(path))));
    // The local event loop makes the call synchronous. It runs until the reply finishes and has no
    // timeout, so a server that never answers blocks the caller here.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // deleteLater only deletes once control returns to an event loop, so the reply is still alive
    // when its error is read on the next line.
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError;
}

// The server is first asked to exit and is forced after three seconds. The last wait collects the
// process after a kill.
FixtureServer::~FixtureServer() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

// The order of these steps matters. The resource paths must point into this engine's temporary
// directory before the store is created, and the store must be installed before the root folders
// are made in it. Any failure aborts the whole test program through qFatal, so no test runs on a
// half-built engine.
Engine::Engine(const QString &downloadFolderName) {
    setResourcePaths(dataDir(), m_dir.filePath(QStringLiteral("documents")));
    auto box = ObjectBox::create();
    if (!box)
        qFatal("cannot open the library: %s", qPrintable(box.error()));
    installObjectBox(std::move(box).value());
    if (!createRootFolder(*objectbox()))
        qFatal("cannot make the root folders");
    // Registered as the application does: the download limits read these settings, and a
    // resume waits in this queue.
    m_settings = std::make_shared<StorageService>();
    if (!m_settings->init())
        qFatal("cannot open the settings");
    ServiceRegistry::instance().registerService(m_settings);
    if (!FileService::instance().init(m_dir.filePath(downloadFolderName)))
        qFatal("cannot make the download folder");
    m_queue = std::make_shared<QueueDownloadServices>();
    ServiceRegistry::instance().registerService(m_queue);
    // DownloadRequests gets raw pointers. The Engine's shared pointers keep both objects alive for
    // as long as the requests exist, because the destructor resets the requests first.
    m_requests = std::make_unique<DownloadRequests>(m_queue.get(), m_settings.get());
}

// Tear-down runs in reverse. The requests go while the queue they point to still lives, then the
// queue goes, then the registry drops its own references. Objects already queued with deleteLater
// are deleted by sendPostedEvents, and only after that is the store uninstalled.
Engine::~Engine() {
    m_requests.reset();
    m_queue.reset();
    ServiceRegistry::instance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installObjectBox(nullptr);
}

// setConfig changes the options these requests hold, and saveSetting then stores them, so requests
// made later read the same options.
void Engine::setOptions(const SettingDownloadMapper &options) {
    m_requests->setConfig(options);
    m_requests->saveSetting();
}

// Unless the requests report started, the callback never runs and the record is returned at once
// without waiting. When a run does start, the callback only sets a flag that qWaitFor polls while
// it keeps the event loop turning.
std::optional<ZirFile> Engine::resume(qint64 id, int timeoutMs) {
    bool done = false;
    if (m_requests->resume(id, [&done] { done = true; }).outcome !=
        DownloadRequests::Restart::started)
        return file(id);
    // The record as it is then, whether the resume ended or not: callers check its state.
    (void)QTest::qWaitFor([&done] { return done; }, timeoutMs);
    return file(id);
}

// The result is true as soon as one poll finds nothing running, nothing waiting and no playlist
// being listed, and false if the timeout passes first.
bool Engine::waitIdle(int timeoutMs) {
    return QTest::qWaitFor(
        [this] {
            return m_queue->runningCount() == 0 && m_queue->waitingCount() == 0 &&
                   !m_requests->isListingPlaylist();
        },
        timeoutMs);
}

// ffprobe reports the format and every stream as JSON. If ffprobe fails or times out, the output
// does not parse, and every field keeps its default: zero duration, empty names and no codecs. The
// duration and bit rate come as JSON strings and are converted from text, while width and height
// are JSON numbers.
Probe probe(const QString &file) {
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
                   QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"),
                   file});
    ffprobe.waitForFinished(30000);
    const QJsonObject info = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Probe p;
    p.duration = info.value(QStringLiteral("format"))
                     .toObject()
                     .value(QStringLiteral("duration"))
                     .toString()
                     .toDouble();
    p.formatName = info.value(QStringLiteral("format"))
                       .toObject()
                       .value(QStringLiteral("format_name"))
                       .toString();
    // There is one codec per stream, in stream order. When several streams of one type exist, the
    // last one's bit rate or size is kept.
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        p.codecs.append(s.value(QStringLiteral("codec_name")).toString());
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            p.audioBitRate = s.value(QStringLiteral("bit_rate")).toString().toLongLong();
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("video")) {
            p.width = s.value(QStringLiteral("width")).toInt();
            p.height = s.value(QStringLiteral("height")).toInt();
        }
    }
    return p;
}

// The packets of the first video stream are copied without re-encoding into ffmpeg's md5 output on
// standard output, which gives one digest line for the stored bytes. On failure the result is a
// text in parentheses carrying ffmpeg's error output, so a comparison fails with a readable
// message.
QString videoPacketsMd5(const QString &file) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                  QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-c"),
                  QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("md5"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QStringLiteral("(ffmpeg failed: %1)")
            .arg(QString::fromUtf8(ffmpeg.readAllStandardError()));
    return QString::fromUtf8(ffmpeg.readAllStandardOutput()).trimmed();
}

// Three tool runs do the work. The first saves the first frame of result as a PNG. The second
// compares that picture by PSNR with every source frame in the two-second window from `from`. The
// third reads the source frame rate to turn the best frame's index into seconds.
double sourceSecondOfFirstFrame(const QString &result, const QString &source, double from) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    QProcess extract;
    extract.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-y", "-i", result, "-frames:v", "1", first});
    extract.waitForFinished(30000);
    constexpr double window = 2.0;
    QProcess compare;
    // -loop 1 repeats the still picture so that every source frame has a partner, and shortest=1
    // stops at the window's end. The psnr filter writes its per-frame figures to standard output.
    compare.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-ss", QString::number(from), "-t", QString::number(window), "-i",
                   source, "-loop", "1", "-i", first, "-lavfi",
                   "[0:v][1:v]psnr=stats_file=-:shortest=1", "-f", "null", "-"});
    compare.waitForFinished(60000);
    // Lines "n:13 mse_avg:... psnr_avg:47.70 ...", one per source frame from `from` on.
    const QStringList lines =
        QString::fromUtf8(compare.readAllStandardOutput()).split(QLatin1Char('\n'));
    static const QRegularExpression frame(QStringLiteral("^n:(\\d+) .*psnr_avg:(\\S+)"));
    int best = 0;
    double bestPsnr = -1;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = frame.match(line);
        if (!m.hasMatch())
            continue;
        // Identical pictures give "inf", which is mapped to a figure above any finite PSNR so an
        // exact match always wins. On ties the earlier frame stays, because only a strictly higher
        // PSNR replaces it.
        const double psnr = m.captured(2) == QLatin1String("inf") ? 1e9 : m.captured(2).toDouble();
        if (psnr > bestPsnr) {
            bestPsnr = psnr;
            best = m.captured(1).toInt();
        }
    }
    QProcess rate;
    rate.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v", "-show_entries",
                                           "stream=r_frame_rate", "-of", "csv=p=0", source});
    rate.waitForFinished(30000);
    const QStringList fraction =
        QString::fromUtf8(rate.readAllStandardOutput()).trimmed().split('/');
    // r_frame_rate is a fraction such as 30000/1001. A missing or zero denominator is taken as 1,
    // so "25" gives 25 fps.
    const double fps = fraction.value(0).toDouble() / qMax(1.0, fraction.value(1).toDouble());
    // Frames are numbered from 1 here, so frame n lies (n-1)/fps seconds after from. With from at
    // 5.0, best at 13 and 25 fps, the result is 5.48. The result is -1 when no line matched or the
    // rate is unknown.
    return best > 0 && fps > 0 ? from + (best - 1) / fps : -1;
}

// Later GET lines overwrite range, so only the last one counts. Everything from the third
// space-separated field onward is the range. "GET /long.mp4?token=x bytes=5000-" counts as
// continuing, while "bytes=0-" or a line with no range field does not.
bool lastRequestContinues(const QStringList &requests) {
    QString range;
    for (const QString &line : requests) {
        if (line.startsWith(QLatin1String("GET ")))
            range = line.section(QLatin1Char(' '), 2);
    }
    return range.startsWith(QLatin1String("bytes=")) &&
           !range.startsWith(QLatin1String("bytes=0-"));
}

// Each numeric entry under Linux /proc is a process, and its cmdline holds the arguments separated
// by NUL bytes, which are turned into spaces here. This test process and the fixture server are
// left out. Processes that end or cannot be read during the scan are skipped. Each hit reads "pid
// command line".
QStringList processesMentioning(const QString &text) {
    QStringList found;
    const QByteArray needle = text.toUtf8();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric || pid.toLongLong() == QCoreApplication::applicationPid())
            continue;
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QByteArray line = cmdline.readAll();
        line.replace('\0', ' ');
        if (line.contains(needle) && !line.contains("media_server.py"))
            found.append(pid + QLatin1Char(' ') + QString::fromUtf8(line));
    }
    return found;
}
