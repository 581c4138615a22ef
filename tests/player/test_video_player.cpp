// The video player with a real libmpv (no picture, no sound): the playlist of a folder, kept
// equal to the listed videos while the folder changes, loop modes, failing files, remembered
// positions, a missing libmpv, and the page handing the picture to the mini frame.
#include "data/storage_services.h"
#include "l10n/translation_manager.h"
#include "player/players.h"
#include "player_fixtures.h"
#include "player_test_support.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/player_files.h"
#include "provider/video_player_provider.h"
#include "screens/explorer_page/library_menus.h"
#include "screens/video_play/video_player_view.h"
#include "utils/service_registry.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThreadPool>

namespace {
// Made in initTestCase and deleted in cleanupTestCase; the helpers build paths inside it.
QTemporaryDir *media = nullptr;
// Cyrillic, option-like text and "(1)" in the name. externalPlayerSetting_opensTheFileAsItIs
// checks that "(1)" reaches the desktop unchanged.
QString video(int i) {
    return media->filePath(QStringLiteral("видео %1, start=40,pause=yes (1).mp4").arg(i));
}
// Short clips, so the loop cases see several rounds in little time.
QString shortVideo(int i) {
    return media->filePath(QStringLiteral("short %1.mkv").arg(i));
}
// Files fixtures::makeDamaged writes, for failingFiles_areReportedWithoutGoingRound.
QString damagedVideo(int i) {
    return media->filePath(QStringLiteral("damaged %1.mp4").arg(i));
}
// An audio file in the folder. The video playlist must leave it out, and the music cases play it.
QString tone() {
    return media->filePath(QStringLiteral("tone.m4a"));
}

// Shared state of one case: library, music and video providers with null outputs.
struct Case {
    // Declared first: both providers use library.memory, and members are built in declaration
    // order.
    PlayerTestLibrary library;
    // Built before video, which takes &music.
    MusicPlayerProvider music{objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio)};
    VideoPlayerProvider video{objectbox(), &music, library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::video)};
    // Ids from the video player's fileStarted, in order.
    QList<qint64> starts;

    // Called after playingVideo, once the provider has a player to connect to.
    void follow() {
        QObject::connect(video.player(), &MediaPlayer::fileStarted, &video,
                         [this](qint64 id) { starts.append(id); });
    }
    // The reads below use mpv properties that only MpvPlayer offers.
    MpvPlayer *mpv() const { return static_cast<MpvPlayer *>(video.player()); }
    ZirFile add(const QString &path, const char *title) const {
        return fixtures::addFinishedFile(*objectbox(), library.folder.id, path,
                                         QString::fromUtf8(title), 30);
    }
    // The file ids of mpv's own playlist, read back from mpv by path.
    QList<qint64> mpvPlaylist() const {
        // Path to id over all stored files. A filename from mpv that matches no record maps to 0.
        QHash<QString, qint64> byPath;
        for (const ZirFile &file : objectbox()->getAllFiles())
            byPath.insert(file.path, file.id);
        QList<qint64> ids;
        // An unreadable count gives -1, so the loop does not run and the list is empty.
        const qint64 count = mpv()->intProperty("playlist-count").value_or(-1);
        for (qint64 i = 0; i < count; ++i)
            ids.append(byPath.value(
                mpv()
                    ->stringProperty(QStringLiteral("playlist/%1/filename").arg(i).toUtf8())
                    .value_or(QString())));
        return ids;
    }
    // The provider's own playlist, to compare with mpv's.
    QList<qint64> listed() const { return fileIds(video.videos()); }
};

// Steps through the loop modes with the provider's own toggle until the wanted one is reached.
// type must be a mode the toggle reaches.
void setLoopType(VideoPlayerProvider &video, int type) {
    while (video.loopType() != type)
        video.handleSetLoopType();
}
} // namespace

class TestVideoPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void folder_becomesAPlaylistOfItsPlayableVideos();
    void zeroIds_keepWhatPlays();
    void folderChanges_changeThePlaylistInPlace_data();
    void folderChanges_changeThePlaylistInPlace();
    void loop_data();
    void loop();
    void jumpNextPrevious_playTheListedVideo();
    void startingAVideo_stopsTheMusic();
    void closingTheVideo_letsThePlayerAndLibmpvGo();
    void pointerOnARow_loadsLibmpvAhead();
    void failingFiles_areReportedWithoutGoingRound();
    void position_isRememberedPerFile();
    void missingLibrary_noticeAndTheExternalPlayer();
    void externalPlayerSetting_opensTheFileAsItIs();
    void leavingThePage_handsThePictureToTheMiniFrame_data();
    void leavingThePage_handsThePictureToTheMiniFrame();
    void pageRemove_followsTheLibrarysDeleteRules_data();
    void pageRemove_followsTheLibrarysDeleteRules();
};

void TestVideoPlayer::initTestCase() {
    static TranslationManager translations;
    translations.apply({QStringLiteral("en"), {}});
    media = new QTemporaryDir;
    for (int i = 0; i < 4; ++i)
        QVERIFY_OK(fixtures::makeVideo(video(i), 30, {160, 90}));
    for (int i = 0; i < 2; ++i)
        QVERIFY_OK(fixtures::makeVideo(shortVideo(i), 1.5, {160, 90}, i == 0));
    for (int i = 0; i < 2; ++i)
        QVERIFY_OK(fixtures::makeDamaged(damagedVideo(i)));
    // A tone placed among the videos to check that audio stays out of the video list.
    QVERIFY_OK(fixtures::makeTone(tone(), 30, 500));
}

void TestVideoPlayer::cleanupTestCase() {
    delete media;
}

void TestVideoPlayer::folder_becomesAPlaylistOfItsPlayableVideos() {
    Case p;
    const qint64 folder = p.library.folder.id;
    QList<ZirFile> good;
    for (int i = 0; i < 3; ++i)
        good.append(
            fixtures::addFinishedFile(*objectbox(), folder, video(i), fixtures::titles()[i], 30));
    // video(3) is stored twice, once failed and once still downloading. Neither status is
    // finished, so neither may be listed.
    fixtures::addFinishedFile(*objectbox(), folder, video(3), QStringLiteral("failed"), 30, {},
                              DownloadStatus::failed);
    fixtures::addFinishedFile(*objectbox(), folder, video(3), QStringLiteral("coming"), 30, {},
                              DownloadStatus::downloading);
    // Audio, and a path with no file behind it: both must be left out too, leaving only the three
    // good videos.
    fixtures::addFinishedFile(*objectbox(), folder, tone(), QStringLiteral("audio"), 30);
    fixtures::addFinishedFile(*objectbox(), folder, media->filePath(QStringLiteral("gone.mp4")),
                              QStringLiteral("gone"), 30);

    // good[1] is the middle of the list [2, 1, 0], so index 1.
    p.video.playingVideo(good[1].id, folder);
    p.follow();
    // Reverse of the store's order; the start is the file asked for.
    QCOMPARE(p.listed(), (QList<qint64>{good[2].id, good[1].id, good[0].id}));
    QCOMPARE(p.video.playlist().index, 1);
    QVERIFY(p.video.isPlayingVideo());
    QCOMPARE(p.video.folderName(), p.library.folder.name);
    QTRY_COMPARE(p.video.playingFileId(), good[1].id);
    QCOMPARE(p.video.playingTitle(), fixtures::titles()[1]);
    // mpv's own playlist holds the same files in the same order.
    QCOMPARE(p.mpvPlaylist(), p.listed());
    QCOMPARE(p.starts, QList<qint64>{good[1].id}); // nothing else was opened first
    QTRY_VERIFY(p.video.isPlaying());

    // A file that is not among the playable videos starts the list at its first entry.
    p.video.playingVideo(99999, folder);
    // The index falls back to 0, so good[2] plays.
    QCOMPARE(p.video.playlist().index, 0);
    QTRY_COMPARE(p.video.playingFileId(), good[2].id);
}

void TestVideoPlayer::zeroIds_keepWhatPlays() {
    Case p;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), p.library.folder.id, video(0),
                                                   QStringLiteral("a"), 30);
    p.video.playingVideo(file.id, p.library.folder.id);
    p.follow();
    QTRY_VERIFY(p.video.playback()->position() > 0.3);
    // Each pair has a zero: (0, 0), (0, 1) and (1, 0). None of them replaces what plays.
    for (const auto &[fileId, folderId] : {std::pair{0, 0}, {0, 1}, {1, 0}})
        p.video.playingVideo(fileId, folderId);
    // 300 ms for any new start to show up. The first start stays the only one.
    QTest::qWait(300);
    QCOMPARE(p.starts.size(), 1);
    QCOMPARE(p.video.playingFileId(), file.id);
}

void TestVideoPlayer::folderChanges_changeThePlaylistInPlace_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("playingGoesOn");
    QTest::newRow("another video removed") << "remove other" << true;
    QTest::newRow("a video added") << "add" << true;
    QTest::newRow("another video's file deleted from disk") << "delete other file" << true;
    QTest::newRow("the playing video removed") << "remove playing" << false;
    QTest::newRow("the list emptied") << "remove all" << false;
}

void TestVideoPlayer::folderChanges_changeThePlaylistInPlace() {
    QFETCH(QString, change);
    QFETCH(bool, playingGoesOn);
    Case p;
    const qint64 folder = p.library.folder.id;
    QList<ZirFile> files;
    for (int i = 0; i < 3; ++i) { // in the download folder: the page's remove may delete them
        // Copied under FileService's base directory, where the page's remove is allowed to delete
        // the file.
        const QString path = FileService::instance()._baseDir() + QStringLiteral("/v%1.mp4").arg(i);
        QVERIFY(QFile::copy(video(i), path));
        files.append(
            fixtures::addFinishedFile(*objectbox(), folder, path, fixtures::titles()[i], 30));
    }
    // The list is [2, 1, 0]; the middle one plays.
    p.video.playingVideo(files[1].id, folder);
    p.follow();
    // Well past 1 s, so a restart would show as a drop in position below.
    QTRY_VERIFY(p.video.playback()->position() > 1.0);
    const qint64 playing = files[1].id;

    if (change == "remove other") {
        // Removes index 0 of [2, 1, 0], which is files[2]. Its file goes from disk as well.
        QVERIFY_OK(p.video.onRemoveFile(0)); // the page's remove: record and file go
        QVERIFY(!QFile::exists(files[2].path));
    } else if (change == "add") {
        fixtures::addFinishedFile(*objectbox(), folder, video(3), QStringLiteral("new"), 30);
    } else if (change == "delete other file") {
        QVERIFY(QFile::remove(files[0].path));
        // Deleting from disk alone notifies nothing. The record update does, and the file is no
        // longer playable, so it leaves the list.
        QVERIFY_OK(objectbox()->updateFile(files[0])); // the store tells of a change
    } else if (change == "remove playing") {
        QVERIFY_OK(objectbox()->deleteFile(playing));
    } else if (change == "remove all") {
        for (const ZirFile &file : files)
            QVERIFY_OK(objectbox()->deleteFile(file.id));
    }
    // Built the same way as the provider's list: the playable files in store order, reversed.
    const QList<qint64> expected = [&] {
        QList<ZirFile> stored = playableFilesInFolder(*objectbox(), folder, MediaKind::video);
        std::reverse(stored.begin(), stored.end());
        return fileIds(stored);
    }();
    // Three views must agree: the provider's list, the player's entry ids, and mpv's playlist read
    // back by path.
    QTRY_COMPARE(p.listed(), expected);
    QTRY_COMPARE(p.mpv()->entryIds(), expected);
    QTRY_COMPARE(p.mpvPlaylist(), expected);
    if (playingGoesOn) {
        // 500 ms for a restart to show up before checking that none came.
        QTest::qWait(500);
        QCOMPARE(p.starts, QList<qint64>{playing}); // not restarted
        QCOMPARE(p.video.playingFileId(), playing);
        QVERIFY(p.video.playback()->position() > 1.0);
        // The video that plays sits at its new place in mpv's list.
        QTRY_COMPARE(p.mpv()->intProperty("playlist-pos").value_or(-1),
                     qint64(expected.indexOf(playing)));
    } else if (expected.isEmpty()) {
        // An emptied list leaves the player idle with no file.
        QTRY_VERIFY(p.video.playback()->idle());
        QCOMPARE(p.video.playingFileId(), 0);
    } else {
        QTRY_COMPARE(p.video.playingFileId(), expected.first()); // the first that remains
    }
}

void TestVideoPlayer::loop_data() {
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("entries");
    // Rows: loop type, number of entries, videos counted, and whether the player ends idle. One
    // entry with repeat-list plays once and stops; repeat-video goes on past 5 rounds.
    QTest::addColumn<int>("rounds"); // videos played; when it repeats, without a stop between
    QTest::addColumn<bool>("idleAtTheEnd");
    QTest::newRow("list repeats") << 2 << 2 << 5 << false;
    QTest::newRow("one video alone is not a list to go round") << 2 << 1 << 1 << true;
    QTest::newRow("list plays once") << 0 << 2 << 2 << true;
    QTest::newRow("video repeats") << 1 << 1 << 5 << false;
}

void TestVideoPlayer::loop() {
    QFETCH(int, loopType);
    QFETCH(int, entries);
    QFETCH(int, rounds);
    QFETCH(bool, idleAtTheEnd);
    Case p;
    QList<ZirFile> files;
    for (int i = 0; i < entries; ++i)
        files.append(fixtures::addFinishedFile(*objectbox(), p.library.folder.id, shortVideo(i),
                                               QStringLiteral("short"), 2));
    setLoopType(p.video, loopType);
    // files.last() is first in the reversed list, so a list of two plays both.
    p.video.playingVideo(files.last().id, p.library.folder.id);
    p.follow();
    // A repeated video starts again without a new start of its entry: count the times its
    // position goes back instead.
    int played = 0;
    // The last position seen, to spot a jump back.
    double last = 0;
    connect(p.video.player(), &MediaPlayer::timePosChanged, this, [&] {
        const double now = p.video.player()->timePos();
        // A drop of more than 0.5 s counts as a new round, so small jitter in reported positions
        // is not counted.
        if (now < last - 0.5)
            ++played;
        last = now;
    });
    // A new entry counts as a round. Resetting last keeps the drop from the old file's end from
    // being counted again.
    connect(p.video.player(), &MediaPlayer::fileStarted, this, [&] {
        ++played;
        last = 0;
    });
    // Idle before all rounds were counted means the player stopped between rounds.
    bool stoppedBetween = false;
    connect(p.video.player(), &MediaPlayer::idleChanged, this, [&] {
        if (p.video.player()->idle() && played < rounds)
            stoppedBetween = true;
    });
    // Counted by the player's own reports, however slowly a busy machine plays them.
    QTRY_VERIFY_WITH_TIMEOUT(played >= rounds, 60000);
    QVERIFY(!stoppedBetween);
    if (!idleAtTheEnd) {
        QVERIFY(!p.video.playback()->idle());
        return;
    }
    // Cases that end: after the counted rounds, the player must come to rest within 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(p.video.playback()->idle(), 30000);
    // A round trip through the player's command queue: whatever it was told when the list
    // ended has reached mpv once the new volume comes back; mpv must still be at rest.
    QSignalSpy volume(p.video.player(), &MediaPlayer::volumeChanged);
    // Sets a value different from the current one so volumeChanged fires: 40 above 50, otherwise
    // 60.
    p.video.player()->setVolume(p.video.player()->volume() > 50 ? 40 : 60);
    QVERIFY(volume.wait(30000));
    QCOMPARE(p.mpv()->stringProperty("idle-active").value_or(QString()), QStringLiteral("yes"));
    // Exactly the expected rounds: none was added after the list ended.
    QCOMPARE(played, rounds);
    QVERIFY(p.video.playback()->idle());
}

void TestVideoPlayer::jumpNextPrevious_playTheListedVideo() {
    Case p;
    for (int i = 0; i < 4; ++i)
        fixtures::addFinishedFile(*objectbox(), p.library.folder.id, video(i),
                                  fixtures::titles()[i], 30);
    // Store order. Its first file is last in the reversed list, index 3.
    const QList<ZirFile> all = objectbox()->getAllFileInParentFolder(p.library.folder.id);
    p.video.playingVideo(all.first().id, p.library.folder.id); // the last of the list
    p.follow();
    QTRY_COMPARE(p.video.playingFileId(), p.listed()[3]);
    // jumpIndex takes a position in the listed order.
    p.video.jumpIndex(1);
    QTRY_COMPARE(p.video.playingFileId(), p.listed()[1]);
    // From index 1, next goes to index 2; two previous calls then go back to index 0.
    p.video.next();
    QTRY_COMPARE(p.video.playingFileId(), p.listed()[2]);
    p.video.previous();
    p.video.previous();
    QTRY_COMPARE(p.video.playingFileId(), p.listed()[0]);
    p.video.previous(); // the list repeats: the last one
    QTRY_COMPARE(p.video.playingFileId(), p.listed()[3]);
    p.video.jumpIndex(7); // outside the list: nothing
    QTest::qWait(300);
    QCOMPARE(p.video.playingFileId(), p.listed()[3]);
}

void TestVideoPlayer::startingAVideo_stopsTheMusic() {
    Case p;
    // One tone and one video in the same folder, so the folder feeds both players.
    const ZirFile song = p.add(tone(), "song");
    const ZirFile clip = p.add(video(0), "clip");
    p.music.play(song.id, p.library.folder.id);
    QTRY_VERIFY(p.music.playback()->playing());
    p.video.playingVideo(clip.id, p.library.folder.id);
    QCOMPARE(p.music.currentFileId(), 0); // the track bar goes
    // The music player really stops, not only its bar.
    QTRY_VERIFY(p.music.playback()->idle());
    QTRY_VERIFY(p.video.isPlaying());

    // The mini flag is set on purpose: stopping the video clears it along with the playing flag.
    p.video.setIsMiniSizePlayingVideo(true);
    p.video.stopPlayingVideo();
    QVERIFY(!p.video.isPlayingVideo());
    QVERIFY(!p.video.isMiniSizePlayingVideo());
    QTRY_VERIFY(p.video.playback()->idle());
}

void TestVideoPlayer::closingTheVideo_letsThePlayerAndLibmpvGo() {
    Case p;
    const ZirFile song = p.add(tone(), "song");
    const ZirFile clip = p.add(video(0), "clip");
    p.video.playingVideo(clip.id, p.library.folder.id);
    QTRY_VERIFY(p.video.isPlaying());
    // Playing a video has loaded libmpv.
    QVERIFY(libmpvLoaded());

    // Opened again straight after closing: the same player goes on.
    MediaPlayer *const first = p.video.player();
    p.video.stopPlayingVideo();
    p.video.playingVideo(clip.id, p.library.folder.id);
    // Waits past the release delay. Playing again right after closing kept the same player, and it
    // is still playing.
    QTest::qWait(VideoPlayerProvider::releaseAfterCloseMs + 500);
    QCOMPARE(p.video.player(), first);
    QVERIFY(p.video.isPlaying());

    // Closed and left closed: the player goes, and libmpv with it.
    p.video.stopPlayingVideo();
    // Still there right after the close: the release is delayed.
    QVERIFY(p.video.player());
    QTRY_VERIFY(!p.video.player());
    // With no player left, libmpv is unloaded too.
    QVERIFY(!libmpvLoaded());

    // Played again later: a new player, libmpv loaded again.
    p.video.playingVideo(clip.id, p.library.folder.id);
    // A new player exists as soon as play is asked for, and really plays.
    QVERIFY(p.video.player());
    QTRY_VERIFY(p.video.playback()->position() > 0);

    // The video's player goes while the music plays: libmpv stays for the music.
    p.video.stopPlayingVideo();
    // Music starts while the video's player is released. Its player keeps libmpv loaded.
    p.music.play(song.id, p.library.folder.id);
    QTRY_VERIFY(!p.video.player());
    QVERIFY(libmpvLoaded());
    QTRY_VERIFY(p.music.playback()->playing());
}

void TestVideoPlayer::pointerOnARow_loadsLibmpvAhead() {
    PlayerTestLibrary library;
    // Nothing else holds libmpv at this point.
    QVERIFY(!libmpvLoaded());
    {
        StorageService settings;
        QVERIFY(settings.init());
        settings.isUseExternalPlayer(true); // the desktop's player opens files: nothing to load
        // A Players given settings that choose the external player.
        Players players(objectbox(), &settings, nullptr, {{}, true});
        players.prepare();
        // Lets any background work that prepare() started finish before checking that libmpv is
        // still not loaded.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!libmpvLoaded());
        // Switched back, so the setting does not carry over into later cases.
        settings.isUseExternalPlayer(false);
    }
    // Without settings, prepare() loads libmpv ahead of a click; the load is polled for.
    Players players(objectbox(), nullptr, nullptr, {{}, true});
    players.prepare();
    QTRY_VERIFY(libmpvLoaded());
    // Lets background work finish before unloading.
    QThreadPool::globalInstance()->waitForDone();
    MpvApi::unloadUnused(); // what the timer does when no click came
    QVERIFY(!libmpvLoaded());
}

void TestVideoPlayer::failingFiles_areReportedWithoutGoingRound() {
    Case p;
    QList<ZirFile> files;
    for (int i = 0; i < 2; ++i)
        files.append(fixtures::addFinishedFile(*objectbox(), p.library.folder.id, damagedVideo(i),
                                               fixtures::titles()[i], 30));
    // Both files are damaged and the list repeats, so a player that moved on after failures could
    // go round without end.
    setLoopType(p.video, 2);
    p.video.playingVideo(files[0].id, p.library.folder.id);
    p.follow();
    QTRY_VERIFY(!p.video.notice().isEmpty());
    // The English notice, because the translations were set to "en" in initTestCase.
    QVERIFY(p.video.notice().startsWith(QStringLiteral("This file cannot be played")));
    QTRY_VERIFY(p.video.playback()->idle());
    const qsizetype starts = p.starts.size();
    qDebug() << "starts before the player stopped:" << starts;
    // A few starts are allowed before the player gives up, at most 4 for these 2 files.
    QVERIFY2(starts <= 4, "the player went round a list of files it cannot play");
    // 1.5 s with no new starts: it stays at rest.
    QTest::qWait(1500);
    QCOMPARE(p.starts.size(), starts);
    QVERIFY(p.video.playback()->idle());
}

void TestVideoPlayer::position_isRememberedPerFile() {
    Case p;
    const ZirFile first = fixtures::addFinishedFile(*objectbox(), p.library.folder.id, video(0),
                                                    QStringLiteral("a"), 30);
    p.video.playingVideo(first.id, p.library.folder.id);
    p.video.playback()->seekTo(12); // before the file is open: it starts there
    QTRY_VERIFY(p.video.playback()->position() >= 12);
    p.video.stopPlayingVideo();
    QTRY_VERIFY(p.video.playback()->idle());
    // The position is in memory after the stop, within 1.5 s of 12.
    QTRY_VERIFY(qAbs(p.library.memory->position(first.id) - 12) < 1.5);

    p.video.playingVideo(first.id, p.library.folder.id);
    p.follow();
    QTRY_VERIFY(p.video.playback()->position() > 0);
    // Opened again, it resumes from the kept place. At least 11 allows one second of slack.
    QVERIFY(p.video.playback()->position() >= 11);
}

void TestVideoPlayer::missingLibrary_noticeAndTheExternalPlayer() {
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, video(0),
                                                   QStringLiteral("a"), 30);
    // The library named here does not exist, so the built-in player cannot start.
    Players players(objectbox(), nullptr, nullptr, {QStringLiteral("libmpv-missing.so.9"), true});
    QList<QUrl> opened;
    // Replaces opening by the desktop: URLs are only recorded, and true reports success.
    players.openUrl = [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    };
    VideoPlayerProvider &video = *players.video();
    video.playingVideo(file.id, library.folder.id);
    // The notice is set during playingVideo itself and carries the file's id.
    QVERIFY(video.notice().startsWith(QStringLiteral("The built-in player cannot start")));
    QCOMPARE(video.noticeFileId(), file.id);
    QVERIFY(!video.player());
    // With no player, pause and next are called only to show they do nothing harmful.
    video.playback()->togglePause();
    video.next();
    // Opens the notice's file externally as a local-file URL of its stored path.
    QVERIFY(players.openExternally(video.noticeFileId()));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(file.path)});
    // An id with no stored file opens nothing and returns false.
    QVERIFY(!players.openExternally(12345));
}

void TestVideoPlayer::externalPlayerSetting_opensTheFileAsItIs() {
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, video(1),
                                                   QStringLiteral("a"), 30);
    StorageService settings;
    QVERIFY(settings.init());
    // The setting that sends finished files to the desktop's player.
    settings.isUseExternalPlayer(true);
    Players players(objectbox(), &settings, nullptr, {{}, true});
    QList<QUrl> opened;
    players.openUrl = [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    };
    // Goes to openUrl rather than to the built-in player.
    players.openFinishedFile(file.id, library.folder.id);
    // The path holds "(1)": it reaches the desktop unchanged, and nothing plays here.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(file.path)});
    QVERIFY(opened.first().toLocalFile().endsWith(QStringLiteral("(1).mp4")));
    QVERIFY(!players.video()->player());
    QVERIFY(!players.video()->isPlayingVideo());
}

void TestVideoPlayer::leavingThePage_handsThePictureToTheMiniFrame_data() {
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("left while playing") << false;
    QTest::newRow("closed with its cross") << true;
}

void TestVideoPlayer::leavingThePage_handsThePictureToTheMiniFrame() {
    QFETCH(bool, closedFirst);
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, video(0),
                                                   QStringLiteral("a"), 30);
    // Shared pointers, as ServiceRegistry::registerService takes them.
    auto music = std::make_shared<MusicPlayerProvider>(
        objectbox(), library.memory.get(),
        PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    auto video = std::make_shared<VideoPlayerProvider>(
        objectbox(), music.get(), library.memory.get(),
        PlayerTestLibrary::factory(MpvPlayerOptions::Kind::video));
    // Registered so the page can reach the provider. The ids set on the page choose what it plays.
    ServiceRegistry::instance().registerService(video);
    {
        // Scoped: the closing brace destroys the page, which is leaving it.
        VideoPlayerView page;
        page.setProperty("fileId", file.id);
        page.setProperty("folderId", library.folder.id);
        page.start();
        QTRY_VERIFY(video->isPlaying());
        if (closedFirst)
            video->stopPlayingVideo();
    }
    // A video still playing when the page goes moves to the mini frame. One closed with its cross
    // does not.
    QTRY_COMPARE(video->isMiniSizePlayingVideo(), !closedFirst);
    QCOMPARE(video->isPlayingVideo(), !closedFirst);
    if (!closedFirst) {
        VideoPlayerView expanded; // the mini frame's expand: ids 0 keep what plays
        // Mini mode off before the page starts, as when the frame expands.
        video->setIsMiniSizePlayingVideo(false);
        expanded.start();
        QTest::qWait(300);
        // Still the same file, still playing: the expanded page did not restart it.
        QVERIFY(video->isPlaying());
        QCOMPARE(video->playingFileId(), file.id);
    }
    // Unregistered so later cases do not reach this provider.
    ServiceRegistry::instance().remove<VideoPlayerProvider>();
}

void TestVideoPlayer::pageRemove_followsTheLibrarysDeleteRules_data() {
    QTest::addColumn<bool>("inDownloadFolder");
    QTest::newRow("a file in the download folder: to the trash, with Undo") << true;
    QTest::newRow("a file elsewhere: the video stays, with its file") << false;
}

// The page's remove is the file menu's delete: a file goes to the trash only from the download
// folder, the outcome is told where the page shows it, and Undo brings the video back.
void TestVideoPlayer::pageRemove_followsTheLibrarysDeleteRules() {
    QFETCH(bool, inDownloadFolder);
    PlayerTestLibrary library;
    QTemporaryDir elsewhere;
    // The download folder allows deleting to the trash; a temporary directory elsewhere does not.
    const QString folder = inDownloadFolder ? FileService::instance()._baseDir() : elsewhere.path();
    QList<ZirFile> files;
    for (int i = 0; i < 2; ++i) {
        const QString path = folder + QStringLiteral("/v%1.mp4").arg(i);
        QVERIFY(QFile::copy(video(i), path));
        files.append(fixtures::addFinishedFile(*objectbox(), library.folder.id, path,
                                               fixtures::titles()[i], 30));
    }
    auto music = std::make_shared<MusicPlayerProvider>(
        objectbox(), library.memory.get(),
        PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    auto video = std::make_shared<VideoPlayerProvider>(
        objectbox(), music.get(), library.memory.get(),
        PlayerTestLibrary::factory(MpvPlayerOptions::Kind::video));
    ServiceRegistry::instance().registerService(video);
    // The scope guard unregisters even when a QVERIFY returns early.
    const auto unregister =
        qScopeGuard([] { ServiceRegistry::instance().remove<VideoPlayerProvider>(); });
    LibraryMenus menus(objectbox());
    // Spies on both outcomes, since the result is told through the menus.
    QSignalSpy notices(&menus, &LibraryMenus::notice);
    QSignalSpy failed(&menus, &LibraryMenus::failed);
    {
        VideoPlayerView page;
        page.setProperty("fileId", files[0].id);
        page.setProperty("folderId", library.folder.id);
        // The page's remove runs through these menus.
        page.setProperty("menus", QVariant::fromValue(&menus));
        page.start();
        QTRY_VERIFY(video->isPlaying());
        // Reverse of the store's order: [1, 0].
        const QList<qint64> listed{files[1].id, files[0].id};
        QCOMPARE(fileIds(video->videos()), listed);

        page.handleRemove(video->indexOfVideo(files[1].id)); // not the one that plays
        // The playing file is untouched either way.
        QVERIFY(QFile::exists(files[0].path));
        if (inDownloadFolder) {
            QCOMPARE(fileIds(video->videos()), QList<qint64>{files[0].id});
            QVERIFY(!QFile::exists(files[1].path));
            QCOMPARE(notices.size(), 1);
            // The notice's second argument is the Undo offer.
            QCOMPARE(notices.first().at(1).toBool(), true); // offers Undo
            // Undo puts the file back on disk, and the video comes back into the list.
            menus.undo();
            QVERIFY(QFile::exists(files[1].path));
            QTRY_COMPARE(fileIds(video->videos()), listed);
        } else {
            // Outside the download folder nothing is removed, the failure is reported once, and
            // there is nothing to undo.
            QCOMPARE(fileIds(video->videos()), listed);
            QVERIFY(QFile::exists(files[1].path));
            QCOMPARE(failed.size(), 1);
            QVERIFY(!menus.canUndo());
        }
        // What plays is unaffected by the remove.
        QCOMPARE(video->playingFileId(), files[0].id);
        // Stopped before the page is destroyed, so leaving the page hands nothing to the mini
        // frame.
        video->stopPlayingVideo();
    }
}

QTEST_GUILESS_MAIN(TestVideoPlayer)
#include "test_video_player.moc"
