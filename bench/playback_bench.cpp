// Playback figures, side by side in one run: Tarnwick's video page against Debian's mpv
// (--no-config --ao=null) in a window of the same size, both drawing a 60 s 1080p H.264 video
// with the same OpenGL: CPU seconds per second of media, dropped frames, and for Tarnwick the
// time from opening the page to its first frame, its memory after stopping against its idle
// memory, and the growth of its memory over 10 page <-> mini switches and 50 track changes.
// Needs a display (scripts/bench runs it under xvfb-run with Mesa's software OpenGL).
#include "app_harness.h"
#include "platform/memory.h"
#include "player/mpv_player.h"
#include "player/players.h"
#include "player_fixtures.h"
#include "provider/playback_state.h"
#include "provider/video_player_provider.h"
#include "router.h"
#include "tarnwick_app.h"
#include <QQuickWindow>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 720;
constexpr int measuredSeconds = 30;

double residentMb(qint64 pid = 0) {
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double processCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

void settle(int ms) {
    QTest::qWait(ms);
}

// Waits for a step of the run; a step that never comes makes every figure meaningless.
template <typename Condition> void await(Condition condition, const char *step, int ms = 15000) {
    if (!QTest::qWaitFor(condition, ms)) {
        std::fprintf(stderr, "playback_bench: %s did not happen\n", step);
        std::exit(1);
    }
}

struct Figures {
    double cpuPerMediaSecond = 0;
    double droppedPercent = 0;
    qint64 frames = 0;
    qint64 dropped = 0;
};

// mpv's own player, asked through its control socket.
class ReferencePlayer {
public:
    bool start(const QString &file, QSize size) {
        m_socketPath = m_dir.filePath(QStringLiteral("mpv.sock"));
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("mpv"),
                        {"--no-config", "--ao=null", "--force-window=yes", "--keep-open=yes",
                         QStringLiteral("--geometry=%1x%2").arg(size.width()).arg(size.height()),
                         QStringLiteral("--input-ipc-server=") + m_socketPath, file});
        if (!m_process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [this] {
                m_socket.connectToServer(m_socketPath);
                return m_socket.waitForConnected(100);
            },
            10000);
    }
    ~ReferencePlayer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QVariant get(const QString &property) {
        const int id = ++m_request;
        m_socket.write(QJsonDocument(QJsonObject{{"command", QJsonArray{"get_property", property}},
                                                 {"request_id", id}})
                           .toJson(QJsonDocument::Compact) +
                       '\n');
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            if (!m_socket.canReadLine() && !m_socket.waitForReadyRead(200))
                continue;
            while (m_socket.canReadLine()) {
                const QJsonObject reply = QJsonDocument::fromJson(m_socket.readLine()).object();
                if (reply.value("request_id").toInt() == id)
                    return reply.value("data").toVariant();
            }
        }
        return {};
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QLocalSocket m_socket;
    QString m_socketPath;
    int m_request = 0;
};

qint64 dropCount(const std::function<QVariant(const char *)> &get) {
    return get("frame-drop-count").toLongLong() + get("decoder-frame-drop-count").toLongLong();
}

Figures measureReference(const QString &file, QSize size) {
    ReferencePlayer mpv;
    if (!mpv.start(file, size)) {
        std::fprintf(stderr, "mpv did not start\n");
        return {};
    }
    const auto get = [&mpv](const char *name) { return mpv.get(QString::fromLatin1(name)); };
    await([&] { return get("time-pos").toDouble() > 3; }, "mpv playing", 20000);
    const double cpu0 = processCpuSeconds(mpv.pid()), pos0 = get("time-pos").toDouble();
    const qint64 frames0 = get("estimated-frame-number").toLongLong(), dropped0 = dropCount(get);
    settle(measuredSeconds * 1000);
    const double cpu1 = processCpuSeconds(mpv.pid()), pos1 = get("time-pos").toDouble();
    const qint64 frames1 = get("estimated-frame-number").toLongLong(), dropped1 = dropCount(get);
    Figures f;
    f.cpuPerMediaSecond = (cpu1 - cpu0) / qMax(0.001, pos1 - pos0);
    f.frames = frames1 - frames0;
    f.dropped = dropped1 - dropped0;
    f.droppedPercent = f.frames > 0 ? 100.0 * f.dropped / f.frames : 0;
    return f;
}

QString videoRoute(const AppHarness &harness, qint64 fileId) {
    return QStringLiteral("/zir/video/%1/%2")
        .arg(harness.rootFolderId(QStringLiteral("video")))
        .arg(fileId);
}

} // namespace

int main(int argc, char **argv) {
    platform::limitAllocatorPools(); // as Tarnwick's own main does
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "playback_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    const QString fixture = QStringLiteral(FIXTURE_ROOT) + QStringLiteral("/playback_1080p.mp4");
    if (!QFileInfo::exists(fixture)) {
        QDir().mkpath(QStringLiteral(FIXTURE_ROOT));
        std::printf("making the 60 s 1080p fixture (once)...\n");
        std::fflush(stdout);
        if (Status made = fixtures::makeVideo(fixture, 60, {1920, 1080}); !made) {
            std::fprintf(stderr, "%s\n", qPrintable(made.error()));
            return 1;
        }
    }

    // The reference runs before and after Tarnwick; their mean evens out a machine whose load
    // changes during the run.
    const Figures referenceBefore = measureReference(fixture, {windowWidth, windowHeight});

    AppHarness harness({.width = windowWidth, .height = windowHeight, .themeMode = 1});
    if (!harness.start()) {
        std::fprintf(stderr, "Tarnwick did not start\n");
        return 1;
    }
    settle(3000);
    const double idleMb = residentMb();
    QList<ZirFile> files;
    for (int i = 0; i < 3; ++i) {
        const QString copy = harness.documents() + QStringLiteral("/clip %1.mp4").arg(i);
        QDir().mkpath(harness.documents());
        QFile::copy(fixture, copy);
        files.append(
            harness.addFile(copy, QStringLiteral("Clip %1").arg(i), 60, QStringLiteral("video")));
    }
    TarnwickApp &app = harness.app();
    VideoPlayerProvider *video = app.players()->video().get();

    // Opening the page to the first frame of the picture.
    QElapsedTimer clock;
    double playerMadeMs = 0, loadedMs = 0;
    QObject::connect(video, &VideoPlayerProvider::playerChanged, [&] {
        if (playerMadeMs == 0)
            playerMadeMs = clock.nsecsElapsed() / 1e6;
        if (video->player())
            QObject::connect(video->player(), &MediaPlayer::fileLoaded, [&] {
                if (loadedMs == 0)
                    loadedMs = clock.nsecsElapsed() / 1e6;
            });
    });
    clock.start();
    app.router()->push(videoRoute(harness, files[0].id));
    QQuickItem *view = nullptr;
    await(
        [&] {
            view = harness.find(QStringLiteral("videoOutput"));
            return view && view->property("framesDrawn").toULongLong() > 0;
        },
        "the first frame", 20000);
    const double firstFrameMs = clock.nsecsElapsed() / 1e6;
    const QSize videoArea = AppHarness::sceneRect(view).size();

    // Playing: CPU per media second and dropped frames.
    auto *mpv = static_cast<MpvPlayer *>(video->player());
    const auto get = [mpv](const char *name) -> QVariant {
        if (auto value = mpv->intProperty(name))
            return *value;
        return 0;
    };
    await([&] { return video->playback()->position() > 3; }, "Tarnwick playing", 20000);
    const quint64 pictures0 = view->property("framesDrawn").toULongLong();
    const double cpu0 = ownCpuSeconds(), pos0 = video->playback()->position();
    const qint64 frames0 = get("estimated-frame-number").toLongLong(), dropped0 = dropCount(get);
    settle(measuredSeconds * 1000);
    const double cpu1 = ownCpuSeconds(), pos1 = video->playback()->position();
    const quint64 pictures = view->property("framesDrawn").toULongLong() - pictures0;
    const qint64 frames1 = get("estimated-frame-number").toLongLong(), dropped1 = dropCount(get);
    Figures tarnwick;
    tarnwick.cpuPerMediaSecond = (cpu1 - cpu0) / qMax(0.001, pos1 - pos0);
    tarnwick.frames = frames1 - frames0;
    tarnwick.dropped = dropped1 - dropped0;
    tarnwick.droppedPercent = tarnwick.frames > 0 ? 100.0 * tarnwick.dropped / tarnwick.frames : 0;

    // Memory after stopping, against idle.
    video->stopPlayingVideo();
    app.router()->pop();
    settle(3000);
    const double stoppedMb = residentMb();

    // Memory growth over 10 page <-> mini switches (after one to warm up).
    const auto pageToMiniAndBack = [&] {
        harness.click(harness.find(QStringLiteral("videoBack")));
        await([&] { return harness.find(QStringLiteral("miniVideo")) != nullptr; },
              "the mini frame");
        settle(300);
        app.players()->expandMiniVideo();
        await([&] { return harness.find(QStringLiteral("videoPage")) != nullptr; },
              "the page again");
        settle(300);
    };
    app.router()->push(videoRoute(harness, files[0].id));
    await([&] { return video->playback()->position() > 1; }, "playing again", 20000);
    pageToMiniAndBack();
    settle(1000);
    const double beforeSwitches = residentMb();
    for (int i = 0; i < 10; ++i)
        pageToMiniAndBack();
    settle(1000);
    const double afterSwitches = residentMb();

    // Memory growth over 50 track changes.
    for (int i = 0; i < 3; ++i) { // warm-up
        video->jumpIndex(i % 3);
        await([&] { return video->playingFileId() == video->videos()[i % 3].id; },
              "a track change");
    }
    settle(1000);
    const double beforeChanges = residentMb();
    for (int i = 0; i < 50; ++i) {
        video->jumpIndex(i % 3);
        await([&] { return video->playingFileId() == video->videos()[i % 3].id; },
              "a track change");
        settle(150);
    }
    settle(1000);
    const double afterChanges = residentMb();
    video->stopPlayingVideo();

    const Figures referenceAfter = measureReference(fixture, {windowWidth, windowHeight});
    const Figures referenceArea = measureReference(fixture, videoArea);
    Figures reference;
    reference.cpuPerMediaSecond =
        (referenceBefore.cpuPerMediaSecond + referenceAfter.cpuPerMediaSecond) / 2;
    reference.frames = referenceBefore.frames + referenceAfter.frames;
    reference.dropped = referenceBefore.dropped + referenceAfter.dropped;
    reference.droppedPercent = reference.frames ? 100.0 * reference.dropped / reference.frames : 0;

    std::printf("\nplayback of a 60 s 1080p H.264 video, window %dx%d, %d s measured\n",
                windowWidth, windowHeight, measuredSeconds);
    std::printf("%-42s %16s %18s\n", "", "CPU s / media s", "dropped frames");
    const auto row = [](const char *name, const Figures &f) {
        std::printf("%-42s %16.3f %10lld / %-5lld (%.2f %%)\n", name, f.cpuPerMediaSecond,
                    qlonglong(f.dropped), qlonglong(f.frames), f.droppedPercent);
    };
    row("Tarnwick video page", tarnwick);
    row("mpv --no-config --ao=null, same window", reference);
    row("  (run before Tarnwick)", referenceBefore);
    row("  (run after Tarnwick)", referenceAfter);
    const QString areaName = QStringLiteral("mpv, window of the page's picture %1x%2")
                                 .arg(videoArea.width())
                                 .arg(videoArea.height());
    row(qPrintable(areaName), referenceArea);
    std::printf("%-42s %16.2fx   (target <= 1.25x)\n", "ratio to mpv in the same window",
                tarnwick.cpuPerMediaSecond / qMax(0.0001, reference.cpuPerMediaSecond));
    std::printf("%-42s %16.0f ms (target <= 500 ms)\n", "opening the page to its first frame",
                firstFrameMs);
    std::printf("%-42s %10.0f ms, file open at %.0f ms\n",
                "  of which libmpv loaded and player made", playerMadeMs, loadedMs);
    std::printf("%-42s %16.1f\n", "new pictures drawn per second",
                pictures / double(measuredSeconds));
    std::printf("%-42s %16.1f MB\n", "memory idle, before any play", idleMb);
    std::printf("%-42s %16.1f MB (+%.1f MB, target <= +40 MB)\n", "memory after stop", stoppedMb,
                stoppedMb - idleMb);
    std::printf("%-42s %+16.1f MB (target: none)\n", "growth over 10 page <-> mini switches",
                afterSwitches - beforeSwitches);
    std::printf("%-42s %+16.1f MB (target: none)\n", "growth over 50 track changes",
                afterChanges - beforeChanges);
    return 0;
}
