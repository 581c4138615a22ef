// Playback figures, side by side in one run: Tarnwick's video page against Debian's mpv
// (--no-config --ao=null) in a window of the same size, both drawing the same 30 s stretch of a
// 60 s 1080p H.264 video with the same OpenGL: CPU seconds per second of media beside the frames
// each drew (the ratio is given only when both drew as many), dropped frames, and for Tarnwick the
// time from opening the page to its first frame (cold, and with the pointer on the row first), its
// memory after stopping against its idle memory, and the growth of its memory over 10 page <-> mini
// switches and 50 track changes. Needs a display (scripts/bench runs it under xvfb-run with Mesa's
// software OpenGL).
#include "app_harness.h"
#include "platform/memory.h"
#include "player/mpv_player.h"
#include "player/players.h"
#include "player_fixtures.h"
#include "player_test_support.h"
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 720;
constexpr double measuredFrom = 3;
constexpr int measuredSeconds = 30;
// How long the pointer is on a row before it clicks: a quick hand's (the pointer enters the wide
// row before it stops and presses).
constexpr int pointerRestMs = 300;
// Frame counts this far apart (as a share of the larger) still count as equal work.
constexpr double frameTolerance = 0.03;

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

// One player over one stretch of the media: its CPU per second of media, the frames that
// stretch holds and the new pictures the player drew of them.
struct Figures {
    double cpuPerMediaSecond = 0;
    double mediaSeconds = 0;
    qint64 framesHeld = 0;
    qint64 framesDrawn = 0;
    qint64 dropped() const { return std::max<qint64>(0, framesHeld - framesDrawn); }
    double droppedPercent() const { return framesHeld > 0 ? 100.0 * dropped() / framesHeld : 0; }
};

// How a player is read while it plays.
struct Probe {
    std::function<double()> position;    // media seconds
    std::function<double()> cpuSeconds;  // of the player's process
    std::function<qint64()> frameNumber; // the frame of the media now shown
    std::function<qint64()> framesDrawn; // new pictures drawn so far
    int pollMs = 20;
};

// Both players are measured over the same stretch of the media: from `measuredFrom` seconds,
// `measuredSeconds` of it, whatever wall time that takes on a loaded machine.
Figures measurePlaying(const Probe &probe, const char *who) {
    const auto waitUntil = [&](const std::function<bool()> &condition, int ms) {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() > ms) {
                std::fprintf(stderr, "playback_bench: %s did not play on\n", who);
                std::exit(1);
            }
            QTest::qWait(probe.pollMs);
        }
    };
    waitUntil([&] { return probe.position() >= measuredFrom; }, 20000);
    const double cpu0 = probe.cpuSeconds(), pos0 = probe.position();
    const qint64 number0 = probe.frameNumber(), drawn0 = probe.framesDrawn();
    waitUntil([&] { return probe.position() >= pos0 + measuredSeconds; },
              measuredSeconds * 4 * 1000);
    const double cpu1 = probe.cpuSeconds(), pos1 = probe.position();
    const qint64 number1 = probe.frameNumber(), drawn1 = probe.framesDrawn();
    Figures f;
    f.mediaSeconds = pos1 - pos0;
    f.cpuPerMediaSecond = (cpu1 - cpu0) / qMax(0.001, f.mediaSeconds);
    f.framesHeld = number1 - number0;
    f.framesDrawn = drawn1 - drawn0;
    return f;
}

// Equal work: a player that drew fewer pictures of the same stretch did less, and its CPU
// figure says nothing against the other's.
bool sameFrames(const Figures &a, const Figures &b) {
    const qint64 most = std::max(a.framesDrawn, b.framesDrawn);
    return most > 0 && std::abs(a.framesDrawn - b.framesDrawn) <= frameTolerance * most;
}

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

struct Reference {
    Figures figures;
    QSize window; // the size mpv's window really got
};

Reference measureReference(const QString &file, QSize size) {
    ReferencePlayer mpv;
    if (!mpv.start(file, size)) {
        std::fprintf(stderr, "mpv did not start\n");
        std::exit(1);
    }
    const auto get = [&mpv](const char *name) { return mpv.get(QString::fromLatin1(name)); };
    Probe probe;
    probe.position = [&] { return get("time-pos").toDouble(); };
    probe.cpuSeconds = [&] { return processCpuSeconds(mpv.pid()); };
    probe.frameNumber = [&] { return get("estimated-frame-number").toLongLong(); };
    // mpv draws every frame it neither drops in the decoder nor at its output.
    probe.framesDrawn = [&] { return probe.frameNumber() - dropCount(get); };
    probe.pollMs = 100; // each question costs mpv a little
    Reference reference;
    reference.figures = measurePlaying(probe, "mpv");
    reference.window = {get("osd-width").toInt(), get("osd-height").toInt()};
    return reference;
}

double loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : 0;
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

    const double loadBefore = loadAverage();
    // The reference runs before and after Tarnwick; their mean evens out a machine whose load
    // changes during the run.
    const Reference referenceBefore = measureReference(fixture, {windowWidth, windowHeight});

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
    QQuickItem *view = nullptr;
    quint64 framesBefore = 0; // the window's count goes on from one page to the next
    const auto openToFirstFrame = [&] {
        clock.start();
        app.router()->push(videoRoute(harness, files[0].id));
        await(
            [&] {
                view = harness.find(QStringLiteral("videoOutput"));
                return view && view->property("framesDrawn").toULongLong() > framesBefore;
            },
            "the first frame", 20000);
        return clock.nsecsElapsed() / 1e6;
    };
    const double firstFrameMs = openToFirstFrame();
    const QSize videoArea = AppHarness::sceneRect(view).size();

    // Playing: CPU per media second and the pictures the view really drew.
    auto *mpv = static_cast<MpvPlayer *>(video->player());
    Probe probe;
    probe.position = [mpv] { return mpv->doubleProperty("time-pos").value_or(0); };
    probe.cpuSeconds = ownCpuSeconds;
    probe.frameNumber = [mpv] { return mpv->intProperty("estimated-frame-number").value_or(0); };
    probe.framesDrawn = [view] { return view->property("framesDrawn").toLongLong(); };
    const Figures tarnwick = measurePlaying(probe, "Tarnwick");

    // Memory after stopping, against idle.
    video->stopPlayingVideo();
    framesBefore = view->property("framesDrawn").toULongLong();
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
    // Opening again with the pointer on the row first, as before any click: the row asks for
    // libmpv (gone with the closed player) while the pointer rests on it.
    const bool unloadedAfterStop = !libmpvLoaded();
    app.players()->prepare();
    settle(pointerRestMs);
    const double preparedFirstFrameMs = openToFirstFrame();
    await([&] { return video->playback()->position() > 1; }, "playing again", 20000);
    pageToMiniAndBack();
    settle(1000);
    const double beforeSwitches = residentMb();
    for (int i = 0; i < 10; ++i)
        pageToMiniAndBack();
    settle(1000);
    const double afterSwitches = residentMb();

    // Memory growth over 50 track changes, after 30 to warm up: over the first tens of changes
    // the allocator's pools still grow to what playing these files needs, and then hold.
    const auto changeTrack = [&](int i) {
        video->jumpIndex(i % 3);
        await([&] { return video->playingFileId() == video->videos()[i % 3].id; },
              "a track change");
        settle(150);
    };
    for (int i = 0; i < 30; ++i)
        changeTrack(i);
    settle(1000);
    const double beforeChanges = residentMb();
    // Memory read after every change. It swings by several megabytes with the file that plays
    // (its decoders' buffers) and the allocator's plateaus; what a leak raises is its floor.
    QList<double> afterEachChange;
    for (int i = 0; i < 50; ++i) {
        changeTrack(i);
        afterEachChange.append(residentMb());
    }
    settle(1000);
    const double afterChanges = residentMb();
    const auto floorOf = [](const QList<double> &readings) {
        return *std::min_element(readings.begin(), readings.end());
    };
    const double floorGrowth =
        floorOf(afterEachChange.mid(40)) - floorOf(afterEachChange.first(10));
    video->stopPlayingVideo();

    const Reference referenceAfter = measureReference(fixture, {windowWidth, windowHeight});
    const Reference referenceArea = measureReference(fixture, videoArea);
    const double loadAfter = loadAverage();
    const double referenceCpu =
        (referenceBefore.figures.cpuPerMediaSecond + referenceAfter.figures.cpuPerMediaSecond) / 2;

    std::printf(
        "\nplayback of a 60 s 1080p 25 fps H.264 video, window %dx%d, %d s of media from "
        "%.0f s; mpv runs with --no-config --ao=null; load average %.2f before, %.2f after\n",
        windowWidth, windowHeight, measuredSeconds, measuredFrom, loadBefore, loadAfter);
    std::printf("%-46s %15s %15s %18s\n", "", "CPU s / media s", "frames drawn", "dropped");
    const auto row = [](const QString &name, const Figures &f) {
        std::printf("%-46s %15.3f %7lld of %-5lld %6lld (%.2f %%)\n", qPrintable(name),
                    f.cpuPerMediaSecond, qlonglong(f.framesDrawn), qlonglong(f.framesHeld),
                    qlonglong(f.dropped()), f.droppedPercent());
    };
    const auto mpvName = [](const char *what, const Reference &r) {
        return QStringLiteral("mpv, window %1x%2, %3")
            .arg(r.window.width())
            .arg(r.window.height())
            .arg(QLatin1String(what));
    };
    row(QStringLiteral("Tarnwick video page, window %1x%2").arg(windowWidth).arg(windowHeight),
        tarnwick);
    row(mpvName("before", referenceBefore), referenceBefore.figures);
    row(mpvName("after", referenceAfter), referenceAfter.figures);
    row(mpvName("the page's picture", referenceArea), referenceArea.figures);
    std::printf("%-46s %14.2f %%   (target <= 1 %%)\n", "Tarnwick's dropped frames",
                tarnwick.droppedPercent());
    if (sameFrames(tarnwick, referenceBefore.figures) &&
        sameFrames(tarnwick, referenceAfter.figures)) {
        std::printf("%-46s %14.2fx   (target <= 1.25x at equal frames)\n",
                    "ratio to mpv in the same window",
                    tarnwick.cpuPerMediaSecond / qMax(0.0001, referenceCpu));
    } else {
        std::printf("%-46s frames differ: ratio not comparable (Tarnwick drew %lld, mpv %lld and "
                    "%lld; target <= 1.25x at equal frames)\n",
                    "ratio to mpv in the same window", qlonglong(tarnwick.framesDrawn),
                    qlonglong(referenceBefore.figures.framesDrawn),
                    qlonglong(referenceAfter.figures.framesDrawn));
    }
    std::printf("%-46s %14.0f ms (target <= 300 ms)\n", "opening the page to its first frame",
                firstFrameMs);
    std::printf("%-46s %10.0f ms, file open at %.0f ms\n",
                "  of which libmpv loaded and player made", playerMadeMs, loadedMs);
    std::printf(
        "%-46s %14.0f ms (target <= 300 ms; libmpv %s after the stop)\n",
        qPrintable(
            QStringLiteral("the same, the pointer on the row %1 ms before").arg(pointerRestMs)),
        preparedFirstFrameMs, unloadedAfterStop ? "unloaded" : "still loaded");
    std::printf("%-46s %14.1f MB\n", "memory idle, before any play", idleMb);
    std::printf("%-46s %14.1f MB (+%.1f MB, target <= +20 MB)\n", "memory after stop", stoppedMb,
                stoppedMb - idleMb);
    std::printf("%-46s %+14.1f MB (target: none)\n", "growth over 10 page <-> mini switches",
                afterSwitches - beforeSwitches);
    std::printf("%-46s %+14.1f MB (target: none)\n", "growth over 50 track changes",
                afterChanges - beforeChanges);
    std::printf("%-46s %+14.1f MB (target: none; least memory of the last 10 changes\n%46s "
                "against the first 10)\n",
                "  the same, its floor", floorGrowth, "");
    return 0;
}
