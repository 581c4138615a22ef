// Screenshots of the players (scripts/screenshot): the video page, the music track bar with its
// list, and the mini video frame, in light and dark. Needs a display with OpenGL.
//   player_screenshots OUTDIR
#include "app_harness.h"
#include "player/players.h"
#include "player_fixtures.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/video_player_provider.h"
#include "router.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace {

// Each written path goes to stdout for the calling script; a failed write goes to stderr and makes
// shoot() return false.
bool save(const AppHarness &harness, const QString &directory, const QString &name) {
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    if (!harness.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Processes events while polling the condition, for 15 s unless told otherwise.
bool waitFor(const std::function<bool()> &condition, int ms = 15000) {
    return QTest::qWaitFor(condition, ms);
}

// Each theme gets a new harness, and so a fresh home folder in which the media are made again; the
// first step that fails returns false.
bool shoot(const QString &out, int themeMode, const QString &suffix) {
    AppHarness harness({.width = 1250, .height = 750, .themeMode = themeMode});
    if (!harness.start())
        return false;
    const QString media = harness.documents();
    QDir().mkpath(media);
    const QStringList sources{"testsrc2=s=320x180", "smptebars=s=320x180", "mandelbrot=s=320x180",
                              "rgbtestsrc=s=320x180"};
    QList<ZirFile> videos, songs;
    // Makes four videos of 20, 60, 100 and 140 s, and four tones of 180, 187, 194 and 201 s at
    // 300, 360, 420 and 480 Hz; video i and song i share thumbnail i.
    for (int i = 0; i < 4; ++i) {
        const QString picture = media + QStringLiteral("/thumb%1.png").arg(i);
        const QString clip = media + QStringLiteral("/clip %1.mp4").arg(i);
        if (!fixtures::makePicture(picture, sources[i]).ok() ||
            !fixtures::makeVideo(clip, 20 + i * 40, {640, 360}).ok())
            return false;
        videos.append(harness.addFile(clip, fixtures::titles()[i], 20 + i * 40,
                                      QStringLiteral("video"), {},
                                      QUrl::fromLocalFile(picture).toString()));
        const QString song = media + QStringLiteral("/song %1.m4a").arg(i);
        if (!fixtures::makeTone(song, 180 + i * 7, 300 + 60 * i).ok())
            return false;
        // Songs take titles 4 to 7 and videos take 0 to 3, so no song shares a title with a video.
        songs.append(harness.addFile(song, fixtures::titles()[4 + i], 180 + i * 7,
                                     QStringLiteral("audio"), QStringLiteral("Lan Chi"),
                                     QUrl::fromLocalFile(picture).toString()));
    }
    TarnwickApp &app = harness.app();
    VideoPlayerProvider *video = app.players()->video().get();
    MusicPlayerProvider *music = app.players()->music().get();

    // Opens the page of the second video (60 s) inside the video root folder.
    app.router()->push(QStringLiteral("/zir/video/%1/%2")
                           .arg(harness.rootFolderId(QStringLiteral("video")))
                           .arg(videos[1].id));
    // Waits until playback is past 2 s, so the grab shows video that is playing.
    if (!waitFor([&] { return video->playback()->position() > 2; }))
        return false;
    harness.hover(harness.find(QStringLiteral("videoOutput"))); // shows the controls
    // Gives the controls time to appear before the grab.
    QTest::qWait(500);
    if (!save(harness, out, QStringLiteral("video-page") + suffix))
        return false;

    harness.click(harness.find(QStringLiteral("videoBack")));
    // The wait ends once a visible item named miniVideo exists, since find() skips hidden items.
    if (!waitFor([&] { return harness.find(QStringLiteral("miniVideo")) != nullptr; }))
        return false;
    QTest::qWait(1500);
    if (!save(harness, out, QStringLiteral("mini-video") + suffix))
        return false;

    video->stopPlayingVideo();
    // Opens the third song (194 s) from the audio root folder.
    app.players()->openFinishedFile(songs[2].id, harness.rootFolderId(QStringLiteral("audio")));
    if (!waitFor([&] { return music->playback()->position() > 1; }))
        return false;
    music->toggleShowTrackList();
    // Gives the track list time to open before the last grab.
    QTest::qWait(1200);
    return save(harness, out, QStringLiteral("track-bar-and-list") + suffix);
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    // These names have to match the data folder under which the harness writes its settings file.
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // Exit code 2 means wrong usage, and 1 means a failed shot.
    if (argc < 2) {
        std::fprintf(stderr, "usage: player_screenshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // Shoots light (mode 1) first and then dark (mode 2); the first failure stops the run.
    for (const auto &[mode, suffix] : {std::pair{1, "-light"}, {2, "-dark"}}) {
        if (!shoot(out, mode, QString::fromLatin1(suffix))) {
            std::fprintf(stderr, "the player screenshots failed\n");
            return 1;
        }
    }
    return 0;
}
