// The music player with a real libmpv (no sound device): a list that advances by itself, next
// and previous in every loop mode, shuffle, failing tracks, the seek drag, volume and what is
// kept between runs.
#include "l10n/translation_manager.h"
#include "player_fixtures.h"
#include "player_test_support.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/player_files.h"

#include <QSignalSpy>

namespace {
// Made in initTestCase and deleted in cleanupTestCase; every helper below builds paths inside it.
QTemporaryDir *media = nullptr;
// The name holds a dash, a non-Latin character and text shaped like player options
// ("start=30,pause=yes"). namesThatLookLikeOptions_playAsNamed checks that a file named like this
// plays as a plain file.
QString shortTone(int i) {
    return media->filePath(QStringLiteral("short %1 — 夏, start=30,pause=yes.m4a").arg(i));
}
// Long tones, with parentheses and "vid=1" in the name.
QString longTone(int i) {
    return media->filePath(QStringLiteral("long (%1), vid=1.mp3").arg(i));
}
// A file fixtures::makeDamaged writes, used where a track must fail to play.
QString damaged() {
    return media->filePath(QStringLiteral("damaged.m4a"));
}

// Every track the player really started, in order.
class StartLog : public QObject {
public:
    // Holds a reference: the provider must outlive the log, which each case ensures by declaring
    // the provider first.
    explicit StartLog(MusicPlayerProvider &music) : m_music(music) {}
    // Connects once. It does nothing while the provider has no player yet, so the cases call it
    // right after play(). m_followed stops a second call from connecting again and logging every
    // start twice.
    void follow() {
        if (m_followed || !m_music.audioPlayer())
            return;
        m_followed = true;
        connect(m_music.audioPlayer(), &MediaPlayer::fileStarted, this,
                [this](qint64 id) { starts.append(id); });
    }
    // Ids in the order fileStarted reported them. A track that starts again appears twice.
    QList<qint64> starts;

private:
    MusicPlayerProvider &m_music;
    bool m_followed = false;
};

// Steps through the loop modes with the provider's own toggle until the wanted one is reached.
// type must be a mode the toggle reaches; 0, 1 and 2 are used here.
void setLoopType(MusicPlayerProvider &music, int type) {
    while (music.loopType() != type)
        music.handleSetLoopType();
}
} // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void threeTones_advanceByThemselves();
    void nextPrevious_data();
    void nextPrevious();
    void shuffleOrder_keptUntilShuffleIsSwitched();
    void failingTrack_showsNoticeAndDoesNotGoRoundTheList();
    void afterTheLastTrack_playStartsItAgain();
    void seekDrag_restoresThePauseState_data();
    void seekDrag_restoresThePauseState();
    void namesThatLookLikeOptions_playAsNamed();
    void speaker_mutesThenSetsFull();
    void volumeLoopShuffleAndPosition_keptBetweenRuns();
    void closingTheBar_stopsHidesTheListAndLetsThePlayerGo();
    void missingLibrary_isANoticeNotACrash();
};

void TestMusicPlayer::initTestCase() {
    static TranslationManager translations; // notices in English
    translations.apply({QStringLiteral("en"), {}});
    media = new QTemporaryDir;
    // Three short tones (1.0) for the cases that wait for a list to finish by itself, and eight
    // long ones (30.0) for cases that must still be playing when they act.
    for (int i = 0; i < 3; ++i)
        QVERIFY_OK(fixtures::makeTone(shortTone(i), 1.0, 440 + 110 * i));
    for (int i = 0; i < 8; ++i)
        QVERIFY_OK(fixtures::makeTone(longTone(i), 30.0, 300 + 50 * i));
    // The damaged file for failingTrack_showsNoticeAndDoesNotGoRoundTheList.
    QVERIFY_OK(fixtures::makeDamaged(damaged()));
}

void TestMusicPlayer::cleanupTestCase() {
    delete media;
}

void TestMusicPlayer::threeTones_advanceByThemselves() {
    PlayerTestLibrary library;
    QList<ZirFile> files;
    for (int i = 0; i < 3; ++i)
        files.append(fixtures::addFinishedFile(*objectbox(), library.folder.id, shortTone(i),
                                               fixtures::titles()[i], 1, QStringLiteral("Aoi")));
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio, true));
    StartLog log(music);
    music.play(files[2].id, library.folder.id);
    // After play(), because only then does the provider have a player for the log to follow.
    log.follow();
    // Without shuffle the list is the reverse of the store's order.
    QCOMPARE(fileIds(music.playList()), (QList<qint64>{files[2].id, files[1].id, files[0].id}));
    QCOMPARE(music.currentTitle(), fixtures::titles()[2]);
    QCOMPARE(music.currentArtist(), QStringLiteral("Aoi"));
    // Completed is reached only after the last track ends. The 20 s limit leaves room for three
    // 1-second tones on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(music.playerState(), int(MusicPlayerProvider::completed), 20000);
    // Each track started exactly once, in list order.
    QCOMPARE(log.starts, (QList<qint64>{files[2].id, files[1].id, files[0].id}));
    QCOMPARE(music.currentFileId(), files[0].id); // the bar stays on the last track
}

// Loop types as the rows name them: 0 plays the list once, 1 repeats the track, 2 repeats the
// list.
void TestMusicPlayer::nextPrevious_data() {
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("start"); // position in the list; -1: a file that is not in it
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected"); // position that plays after; -1: nothing new starts
    QTest::newRow("no repeat, next") << 0 << 0 << true << 1;
    QTest::newRow("no repeat, next on the last") << 0 << 2 << true << -1;
    QTest::newRow("no repeat, previous") << 0 << 2 << false << 1;
    QTest::newRow("no repeat, previous on the first") << 0 << 0 << false << -1;
    QTest::newRow("repeat list, next on the last") << 2 << 2 << true << 0;
    QTest::newRow("repeat list, previous on the first") << 2 << 0 << false << 2;
    QTest::newRow("repeat track, next") << 1 << 1 << true << 1;
    QTest::newRow("repeat track, previous") << 1 << 1 << false << 1;
    // A file outside the list goes forward to the list's first entry, and has no previous unless
    // the list repeats, where previous gives the last entry.
    QTest::newRow("not listed, next") << 0 << -1 << true << 0;
    QTest::newRow("not listed, previous") << 0 << -1 << false << -1;
    QTest::newRow("not listed, repeat list, previous") << 2 << -1 << false << 2;
}

void TestMusicPlayer::nextPrevious() {
    QFETCH(int, loopType);
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    PlayerTestLibrary library;
    for (int i = 0; i < 3; ++i)
        fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(i),
                                  fixtures::titles()[i], 30);
    // Stored in the other folder, so it is never in the list built for library.folder.
    const ZirFile outsider = fixtures::addFinishedFile(*objectbox(), library.otherFolder.id,
                                                       longTone(5), fixtures::titles()[5], 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    setLoopType(music, loopType);
    StartLog log(music);
    const QList<qint64> stored =
        fileIds(playableFilesInFolder(*objectbox(), library.folder.id, MediaKind::audio));
    // The list is the store's order reversed. Stored [a, b, c] gives [c, b, a], so start 2 is a.
    const QList<qint64> order(stored.crbegin(), stored.crend());
    const qint64 first = start >= 0 ? order[start] : outsider.id;
    music.play(first, library.folder.id);
    log.follow();
    // Waits until the first file really started, so a second entry in the log can only come from
    // next() or previous().
    QTRY_COMPARE(log.starts.size(), 1);
    QCOMPARE(log.starts.first(), first);

    // next() and previous() report whether something new starts. That report must agree with the
    // row's expected value.
    const bool started = forward ? music.next() : music.previous();
    QCOMPARE(started, expected >= 0);
    if (expected < 0) {
        // 400 ms for a start that should not happen to show up in the log.
        QTest::qWait(400);
        QCOMPARE(log.starts.size(), 1);
        QCOMPARE(music.currentFileId(), first);
        return;
    }
    QTRY_COMPARE(log.starts.size(), 2); // a repeated track really starts again
    QCOMPARE(log.starts.last(), order[expected]);
    QCOMPARE(music.currentFileId(), order[expected]);
}

void TestMusicPlayer::shuffleOrder_keptUntilShuffleIsSwitched() {
    PlayerTestLibrary library;
    QList<ZirFile> files;
    for (int i = 0; i < 8; ++i)
        files.append(fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(i),
                                               fixtures::titles()[i], 30));
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    // The list repeats, so next() past the last entry wraps. That is why the check uses (i + 1) %
    // 8.
    setLoopType(music, 2);
    // Shuffle is on before play(), so the list is built shuffled.
    music.toggleShuffle();
    QVERIFY(music.isShuffle());
    music.play(files[0].id, library.folder.id);
    const QList<qint64> order = fileIds(music.playList());
    // Shuffled, the list still holds each of the 8 tracks exactly once.
    QCOMPARE(QSet<qint64>(order.cbegin(), order.cend()).size(), 8);
    // Three steps. Each checks that the order is kept and that the current track moves one place
    // on, wrapping: from index 7 it goes to order[0].
    for (int step = 0; step < 3; ++step) {
        const int i = int(order.indexOf(music.currentFileId()));
        QVERIFY(music.next());
        QCOMPARE(fileIds(music.playList()), order); // the order stays while shuffle stays on
        QCOMPARE(music.currentFileId(), order[(i + 1) % 8]);
    }
    music.toggleShuffle();
    // With shuffle off, the list goes back to the store's order reversed.
    QList<qint64> storeOrder = fileIds(files);
    std::reverse(storeOrder.begin(), storeOrder.end());
    QCOMPARE(fileIds(music.playList()), storeOrder);
    music.toggleShuffle();
    // With 8 tracks, a new shuffle matches the old order with a chance of 1 in 40320 (8!).
    QVERIFY(fileIds(music.playList()) != order); // switched on again: a new order
    QVERIFY(music.audioPlayer());
    QTRY_VERIFY(!music.audioPlayer()->idle()); // the track that plays went on throughout
}

void TestMusicPlayer::failingTrack_showsNoticeAndDoesNotGoRoundTheList() {
    PlayerTestLibrary library;
    // Playable tracks around the damaged one, with the list repeating. A player that moved on
    // after a failure would start them.
    fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(0), QStringLiteral("a"),
                              30);
    const ZirFile bad = fixtures::addFinishedFile(*objectbox(), library.folder.id, damaged(),
                                                  fixtures::titles()[1], 30);
    fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(1), QStringLiteral("c"),
                              30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    setLoopType(music, 2);
    StartLog log(music);
    music.play(bad.id, library.folder.id);
    log.follow();
    // The notice names the failed track's title and carries its id, so the bar can show it against
    // that track.
    QTRY_VERIFY(!music.notice().isEmpty());
    QVERIFY(music.notice().contains(fixtures::titles()[1]));
    QCOMPARE(music.noticeFileId(), bad.id);
    // One second for any further start to show up in the log.
    QTest::qWait(1000);
    QCOMPARE(log.starts, QList<qint64>{bad.id});
    QCOMPARE(music.currentFileId(), bad.id);
    // The bar stays on the damaged track, and the player is stopped rather than completed.
    QCOMPARE(music.playerState(), int(MusicPlayerProvider::stopped));
}

void TestMusicPlayer::afterTheLastTrack_playStartsItAgain() {
    PlayerTestLibrary library;
    QList<ZirFile> files;
    for (int i = 0; i < 3; ++i)
        files.append(fixtures::addFinishedFile(*objectbox(), library.folder.id, shortTone(i),
                                               fixtures::titles()[i], 1));
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio, true));
    StartLog log(music);
    music.play(files[0].id, library.folder.id); // the last of the list
    log.follow();
    // Waits until the list ended by itself after its one track: completed, with a single start.
    QTRY_COMPARE_WITH_TIMEOUT(music.playerState(), int(MusicPlayerProvider::completed), 10000);
    QCOMPARE(log.starts, QList<qint64>{files[0].id});
    // Play on a completed list starts the same track again, logged as a second start.
    music.playback()->play();
    QTRY_COMPARE(log.starts, (QList<qint64>{files[0].id, files[0].id}));
}

void TestMusicPlayer::seekDrag_restoresThePauseState_data() {
    QTest::addColumn<bool>("pausedBefore");
    QTest::newRow("playing") << false;
    QTest::newRow("paused") << true;
}

void TestMusicPlayer::seekDrag_restoresThePauseState() {
    QFETCH(bool, pausedBefore);
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(2),
                                                   QStringLiteral("drag"), 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    PlaybackState *playback = music.playback();
    music.play(file.id, library.folder.id);
    // Waits for the full length (over 29 s) first, because seekToFraction scales by the duration.
    QTRY_VERIFY(playback->playing() && playback->duration() > 29);
    if (pausedBefore) {
        playback->pause();
        QTRY_VERIFY(playback->paused());
    }
    // The drag pauses playback, even if it was playing.
    playback->beginSeek();
    QTRY_VERIFY(playback->paused());
    // Two moves, as during a drag. The last one counts: 0.5 × 30 s = 15 s, checked within 1 s
    // below.
    playback->seekToFraction(0.25);
    playback->seekToFraction(0.5);
    playback->endSeek();
    QTRY_VERIFY(qAbs(playback->position() - 15.0) < 1.0);
    // endSeek brings back the pause state from before the drag, and the provider's state follows.
    QTRY_COMPARE(playback->paused(), pausedBefore);
    QCOMPARE(music.playerState(),
             int(pausedBefore ? MusicPlayerProvider::paused : MusicPlayerProvider::playing));
}

void TestMusicPlayer::namesThatLookLikeOptions_playAsNamed() {
    // The file's name holds "start=30,pause=yes" and "vid=1": it must start at 0, playing.
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(3),
                                                   fixtures::titles()[1], 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    music.play(file.id, library.folder.id);
    // Playing and past 0.2 s but below 10 s: "start=30" in the name did not move the start, and
    // "pause=yes" did not pause.
    QTRY_VERIFY(music.playback()->playing() && music.playback()->position() > 0.2);
    QVERIFY(music.playback()->position() < 10);
    auto *mpv = static_cast<MpvPlayer *>(music.audioPlayer());
    // The path mpv reports is exactly the stored path.
    QCOMPARE(mpv->stringProperty("path").value_or(QString()), file.path);
}

void TestMusicPlayer::speaker_mutesThenSetsFull() {
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(4),
                                                   QStringLiteral("speaker"), 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    PlaybackState *playback = music.playback();
    music.play(file.id, library.folder.id);
    // 0.4 is set first, so the second toggle can show it is not restored.
    playback->setVolume(0.4);
    QTRY_COMPARE(playback->volume(), 0.4);
    // The first toggle mutes to 0.
    playback->toggleSpeaker();
    QTRY_COMPARE(playback->volume(), 0.0);
    playback->toggleSpeaker();
    QTRY_COMPARE(playback->volume(), 1.0); // full, not the 0.4 from before
}

void TestMusicPlayer::volumeLoopShuffleAndPosition_keptBetweenRuns() {
    PlayerTestLibrary library;
    const ZirFile first = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(5),
                                                    QStringLiteral("first"), 30);
    const ZirFile second = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(6),
                                                     QStringLiteral("second"), 30);
    {
        MusicPlayerProvider music(objectbox(), library.memory.get(),
                                  PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
        music.play(first.id, library.folder.id);
        QTRY_VERIFY(music.playback()->playing());
        // Volume, repeat-list, shuffle and a position of 12 s: everything the second run must find
        // again.
        music.playback()->setVolume(0.3);
        setLoopType(music, 2);
        music.toggleShuffle();
        music.playback()->seekTo(12);
        QTRY_VERIFY(music.playback()->position() >= 12);
        music.play(second.id, library.folder.id); // the first track's place is kept
        QTRY_COMPARE(music.audioPlayer()->currentFileId(), second.id);
        // The first track's place is in memory, within 1.5 s of 12.
        QTRY_VERIFY(qAbs(library.memory->position(first.id) - 12) < 1.5);
    }
    PlayerMemory memory; // as after a restart
    // Given a new PlayerMemory instead of library.memory, so loop type, shuffle, volume and
    // position must come from what the first run stored.
    MusicPlayerProvider music(objectbox(), &memory,
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    QCOMPARE(music.loopType(), 2);
    QVERIFY(music.isShuffle());
    QCOMPARE(music.playback()->volume(), 0.3);
    music.play(first.id, library.folder.id);
    QTRY_VERIFY(music.playback()->playing() && music.playback()->position() > 0);
    // At least 11: one second of slack below the kept 12 s.
    QVERIFY(music.playback()->position() >= 11);
    // The kept volume also reaches the player once one exists.
    QTRY_COMPARE(music.playback()->volume(), 0.3);
}

void TestMusicPlayer::closingTheBar_stopsHidesTheListAndLetsThePlayerGo() {
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(7),
                                                   QStringLiteral("close"), 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    music.play(file.id, library.folder.id);
    // The track list is shown, so closing has something to hide.
    music.toggleShowTrackList();
    QTRY_VERIFY(music.playback()->playing());
    music._onCloseTrackBottomBar();
    // Id 0: no track on the bar any more.
    QCOMPARE(music.currentFileId(), 0);
    QVERIFY(!music.showTrackList());
    QTRY_VERIFY(music.playback()->idle());
    QCOMPARE(music.playerState(), int(MusicPlayerProvider::stopped));

    // Left closed, the player goes a little later (and libmpv with it); a track played after
    // that gets a new one.
    QVERIFY(music.audioPlayer());
    // Polled, because the player is released some time after the close, not at once.
    QTRY_VERIFY(!music.audioPlayer());
    QCOMPARE(music.playerState(), int(MusicPlayerProvider::stopped));
    // A new player is built for this play.
    music.play(file.id, library.folder.id);
    QTRY_VERIFY(music.playback()->playing());
}

void TestMusicPlayer::missingLibrary_isANoticeNotACrash() {
    PlayerTestLibrary library;
    const ZirFile file = fixtures::addFinishedFile(*objectbox(), library.folder.id, longTone(0),
                                                   QStringLiteral("no player"), 30);
    // The third argument names a library file that does not exist, so libmpv cannot load.
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio, false,
                                                         QStringLiteral("libmpv-missing.so.9")));
    music.play(file.id, library.folder.id);
    // The notice is set during play() itself, so it is checked without waiting.
    QVERIFY(!music.notice().isEmpty());
    QCOMPARE(music.noticeFileId(), file.id);
    QCOMPARE(music.currentFileId(), file.id); // the bar shows, with the notice and the offer
    QVERIFY(!music.audioPlayer());
    QCOMPARE(music.playerState(), int(MusicPlayerProvider::stopped));
    music.playback()->togglePause(); // buttons do nothing harmful
    // With no player, next() starts nothing and says so.
    QVERIFY(!music.next());
}

QTEST_GUILESS_MAIN(TestMusicPlayer)
#include "test_music_player.moc"
