// The video drawn in the real window (Xvfb, software OpenGL): libmpv stays out of the process
// until the first play; the picture is there, the right way up and moving, and time runs at
// about a second per second, on the page, in the mini frame and on the page again.
#include "app_harness.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "player/mpv_video_item.h"
#include "player/players.h"
#include "player/window_video_output.h"
#include "player_fixtures.h"
#include "provider/playback_state.h"
#include "provider/video_player_provider.h"
#include "router.h"
#include "screens/home_page/main_window_state.h"
#include "tarnwick_app.h"

#include "provider/music_player_provider.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <optional>

namespace {

// Reads this process's memory map and looks for libmpv.so in it; if the file cannot be opened, the
// short-circuit makes the answer false, the same as "not loaded".
bool libmpvMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmpv.so");
}

// Where the 16:9 picture lies inside the view (mpv fits it in and fills the rest with black).
QRect pictureRect(const QRect &view) {
    // Fits a 16:9 box inside the view and centres it. For an 800x600 view: width = min(800, 1066)
    // = 800 and height = 450, so it sits 75 px down. For a 1600x600 view: width = 1066 and height
    // = 599 (integer division drops the .625), so it starts 267 px in.
    const int width = qMin(view.width(), view.height() * 16 / 9);
    const int height = width * 9 / 16;
    return QRect(view.x() + (view.width() - width) / 2, view.y() + (view.height() - height) / 2,
                 width, height);
}

// A channel must pass 170 while the other two stay under 90, so blurred or dark edge pixels count
// as neither colour.
bool isRed(QRgb c) {
    return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isBlue(QRgb c) {
    return qBlue(c) > 170 && qRed(c) < 90 && qGreen(c) < 90;
}

// Red above, blue below, both across the picture's width.
QString checkUpright(const QImage &image, const QRect &picture) {
    // The grab may hold several physical pixels per scene unit, so every sample point is scaled by
    // the ratio. Six points are tested: 20%, 50% and 80% across, each at a quarter and three
    // quarters down. The first failing column returns a message naming both colours, so a flipped
    // picture (blue on top) fails at 0.2.
    const qreal ratio = image.devicePixelRatio();
    for (const qreal x : {0.2, 0.5, 0.8}) {
        const int px = int((picture.x() + picture.width() * x) * ratio);
        const QRgb top = image.pixel(px, int((picture.y() + picture.height() * 0.25) * ratio));
        const QRgb bottom = image.pixel(px, int((picture.y() + picture.height() * 0.75) * ratio));
        if (!isRed(top) || !isBlue(bottom))
            return QStringLiteral("at %1 of the width: top %2, bottom %3")
                .arg(x)
                .arg(QColor(top).name(), QColor(bottom).name());
    }
    // The empty string means upright; checkView tests for isEmpty.
    return {};
}

// The share of the picture's pixels that differ between two grabs.
double changed(const QImage &a, const QImage &b, const QRect &picture) {
    // Both images are scaled with a's ratio. Every second pixel in each direction is compared.
    // Because the loops stop before bottom() and right(), the last row and column are left out.
    const qreal ratio = a.devicePixelRatio();
    const QRect r(picture.topLeft() * ratio, picture.size() * ratio);
    int differing = 0, total = 0;
    for (int y = r.top(); y < r.bottom(); y += 2) {
        for (int x = r.left(); x < r.right(); x += 2) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            ++total;
            // Summed channel differences must exceed 60. For example, (200,10,10) against
            // (170,30,10) gives 30+20+0 = 50, which is not counted as changed.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) >
                60)
                ++differing;
        }
    }
    // An empty rectangle gives total 0, so the function returns 0 instead of dividing by zero, and
    // the caller's 0.002 check then fails.
    return total ? double(differing) / total : 0;
}

// Media seconds per second of the clock while the player's position runs through `span`
// seconds; none when it does not get there within a minute. Both ends are taken as the player
// reports its position, so a busy machine makes both equally late.
std::optional<double> playbackRate(MediaPlayer *player, double span) {
    // start = -1 marks "no report yet" and rate = 0 marks "not measured". The lambda holds all
    // three by reference, so it must be disconnected before they go out of scope.
    QElapsedTimer clock;
    double start = -1;
    double rate = 0;
    const QMetaObject::Connection reports =
        QObject::connect(player, &MediaPlayer::timePosChanged, player, [&] {
            const double now = player->timePos();
            // A backward jump (a seek or a loop) restarts the clock, so the span is never measured
            // across it. Once rate is set, the `rate == 0` guard keeps later reports from changing
            // it. For example, start 2.0 s and a report of 5.1 s after 3.05 s of clock gives 3.1 /
            // 3.05 ≈ 1.02.
            if (start < 0 || now < start) { // the first report, or a jump back
                start = now;
                clock.start();
            } else if (now >= start + span && rate == 0) {
                rate = (now - start) / (clock.nsecsElapsed() / 1e9);
            }
        });
    // qWaitFor spins the event loop, so the position reports are delivered while it waits, for up
    // to 60 s.
    const bool ranThrough = QTest::qWaitFor([&] { return rate > 0; }, 60000);
    QObject::disconnect(reports);
    if (!ranThrough)
        return std::nullopt;
    return rate;
}

} // namespace

// QtTest runs these slots in declaration order, and they share one harness, one file and the start
// counters. Each test builds on what the one before left: the page opens, shrinks to the mini
// frame, expands, then the music takes over and the player is disposed.
class TestVideoRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void libmpv_isNotLoadedBeforeTheFirstPlay();
    void videoPage_drawsTheMovingPictureUpright();
    void miniFrame_goesOnWithTheSamePicture();
    void expand_bringsThePageBackOnTheSamePicture();
    void videoPage_keysAndFullScreen();
    void videoPage_rowMenuDeletesWithUndo();
    void trackBar_spaceAndFocus();
    void endingThePlayer_withTheWindowOpen_freesTheRenderContextFirst();

private:
    void checkView(QQuickItem *view, const char *where);
    // Created in initTestCase and destroyed in cleanupTestCase, so the application lives across
    // every slot.
    std::unique_ptr<AppHarness> m_harness;
    // The 60 s video added by the first playing test; later tests check that it is still the one
    // playing.
    ZirFile m_file;
    // A snapshot of m_starts taken when the first page check ends. Comparing against it shows that
    // later moves did not start the file again.
    int m_startsBefore = 0;
    // Counts fileStarted signals from the video player once the connection is made.
    int m_starts = 0;
};

void TestVideoRender::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs a display: run under xvfb-run");
    m_harness = std::make_unique<AppHarness>();
    QVERIFY(m_harness->start());
}

void TestVideoRender::cleanupTestCase() {
    m_harness.reset();
}

void TestVideoRender::libmpv_isNotLoadedBeforeTheFirstPlay() {
    // Gives start-up work half a second to run before checking that nothing has mapped libmpv.
    QTest::qWait(500);
    QVERIFY(m_harness->find(QStringLiteral("mainContent")));
    QVERIFY2(!libmpvMapped(), "libmpv was loaded at start-up");
}

void TestVideoRender::checkView(QQuickItem *view, const char *where) {
    QVERIFY2(view, where);
    // The view's scene rectangle becomes the 16:9 picture area. Requiring more than 100 px makes
    // sure the view has really been laid out.
    const QRect picture = pictureRect(AppHarness::sceneRect(view));
    QVERIFY(picture.width() > 100);
    // A picture arrives and time runs at about a second per second.
    const auto framesDrawn = [view] { return view->property("framesDrawn").toULongLong(); };
    const quint64 drawn = framesDrawn();
    // More than five new frames must be drawn within 30 s before timing starts.
    QTRY_VERIFY_WITH_TIMEOUT(framesDrawn() > drawn + 5, 30000);
    MediaPlayer *player = m_harness->app().players()->video()->player();
    // Measures over 3 media seconds and accepts 0.7 to 1.3 media seconds per second.
    const std::optional<double> rate = playbackRate(player, 3.0);
    QVERIFY2(rate, "the position did not run through 3 s within a minute");
    qInfo("%s: %.2f media seconds per second", where, *rate);
    QVERIFY2(*rate > 0.7 && *rate < 1.3, qPrintable(QString::number(*rate)));

    // The two grabs are taken at least 0.7 media seconds and more than five frames apart. Both
    // must be upright, and more than 0.2% of the sampled pixels must differ, which shows the
    // picture moves.
    const QImage first = m_harness->grab();
    const double firstAt = player->timePos();
    const quint64 firstFrames = framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(player->timePos() > firstAt + 0.7 && framesDrawn() > firstFrames + 5,
                             30000);
    const QImage second = m_harness->grab();
    for (const QImage &image : {first, second}) {
        const QString upright = checkUpright(image, picture);
        QVERIFY2(upright.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(where, upright)));
    }
    QVERIFY2(changed(first, second, picture) > 0.002, "two grabs show the same picture");
}

void TestVideoRender::videoPage_drawsTheMovingPictureUpright() {
    const QString path = m_harness->documents() + QStringLiteral("/красный и синий, start=9.mp4");
    // Sixty seconds at 320x180, a 16:9 size that matches what pictureRect assumes.
    QVERIFY(fixtures::makeVideo(path, 60, {320, 180}).ok());
    m_file = m_harness->addFile(path, fixtures::titles()[0], 60, QStringLiteral("video"));
    Router *router = m_harness->app().router();
    // The route takes the root video folder's id followed by the file's id.
    router->push(QStringLiteral("/zir/video/%1/%2")
                     .arg(m_harness->rootFolderId(QStringLiteral("video")))
                     .arg(m_file.id));
    VideoPlayerProvider *video = m_harness->app().players()->video().get();
    // The player object exists only after the route is pushed, so the start counter can be
    // connected only then.
    QTRY_VERIFY(video->player());
    connect(video->player(), &MediaPlayer::fileStarted, this, [this] { ++m_starts; });
    QTRY_COMPARE_WITH_TIMEOUT(video->playingFileId(), m_file.id, 10000);
    QVERIFY2(libmpvMapped(), "libmpv is loaded once a video plays");
    MainWindowState *mainWindow = m_harness->app().mainWindow();
    // Checks that the callable is set before calling it.
    QVERIFY(mainWindow->isPlayingFullSizeVideo && mainWindow->isPlayingFullSizeVideo());
    checkView(m_harness->find(QStringLiteral("videoOutput"),
                              m_harness->find(QStringLiteral("videoPage"))),
              "video page");
    m_startsBefore = m_starts;
}

void TestVideoRender::miniFrame_goesOnWithTheSamePicture() {
    VideoPlayerProvider *video = m_harness->app().players()->video().get();
    // Taken before leaving the page; the position must have moved on by the end, showing playback
    // never stopped.
    const double before = video->playback()->position();
    m_harness->click(m_harness->find(QStringLiteral("videoBack")));
    QTRY_VERIFY(video->isMiniSizePlayingVideo());
    QTRY_VERIFY(!m_harness->find(QStringLiteral("videoPage")));
    QVERIFY(!m_harness->app().mainWindow()->isPlayingFullSizeVideo());
    QQuickItem *mini = m_harness->find(QStringLiteral("miniVideo"));
    QVERIFY(mini);
    checkView(m_harness->find(QStringLiteral("videoOutput"), mini), "mini frame");
    QCOMPARE(video->playingFileId(), m_file.id);
    QCOMPARE(m_starts, m_startsBefore); // not started again
    QVERIFY(video->playback()->position() > before);
}

void TestVideoRender::expand_bringsThePageBackOnTheSamePicture() {
    VideoPlayerProvider *video = m_harness->app().players()->video().get();
    const double before = video->playback()->position();
    QQuickItem *mini = m_harness->find(QStringLiteral("miniVideo"));
    // The expand button appears only while the pointer is over the mini output.
    m_harness->hover(m_harness->find(QStringLiteral("videoOutput"), mini));
    QTRY_VERIFY(m_harness->find(QStringLiteral("miniExpand")));
    m_harness->click(m_harness->find(QStringLiteral("miniExpand")));
    QTRY_VERIFY(m_harness->find(QStringLiteral("videoPage")));
    QVERIFY(!video->isMiniSizePlayingVideo());
    QCOMPARE(m_harness->app().router()->stack().size(), 2); // pushed over the folder's page
    checkView(m_harness->find(QStringLiteral("videoOutput"),
                              m_harness->find(QStringLiteral("videoPage"))),
              "video page again");
    QCOMPARE(video->playingFileId(), m_file.id);
    QCOMPARE(m_starts, m_startsBefore);
    QVERIFY(video->playback()->position() > before);
}

// Runs on the video page that the previous test restored.
void TestVideoRender::videoPage_keysAndFullScreen() {
    VideoPlayerProvider *video = m_harness->app().players()->video().get();
    PlaybackState *playback = video->playback();
    QQuickWindow *window = m_harness->window();
    QTRY_VERIFY(playback->playing());
    const auto key = [window](Qt::Key k) { QTest::keyClick(window, k); };

    key(Qt::Key_Space);
    QTRY_VERIFY(playback->paused());
    key(Qt::Key_Space);
    QTRY_VERIFY(playback->playing());
    // Waits until the position is past 3 s, so the Left seek has room to move back more than 3.5
    // s.
    QTRY_VERIFY(playback->position() > 3);
    double before = playback->position();
    key(Qt::Key_Right);
    QTRY_VERIFY(playback->position() > before + 3.5);
    before = playback->position();
    key(Qt::Key_Left);
    QTRY_VERIFY(playback->position() < before - 3.5);
    const double volume = playback->volume();
    key(Qt::Key_Down);
    // Volume is a fraction scaled to whole percent so the comparison avoids float error. For
    // example, 0.80 becomes 80, and Down must give 75.
    QTRY_COMPARE(qRound(playback->volume() * 100), qRound(volume * 100) - 5);
    key(Qt::Key_Up);
    QTRY_COMPARE(qRound(playback->volume() * 100), qRound(volume * 100));
    key(Qt::Key_M);
    QTRY_VERIFY(playback->muted());
    key(Qt::Key_M);
    QTRY_VERIFY(!playback->muted());

    // Full screen: the picture covers the window; the controls and the pointer go after a
    // moment without a movement.
    key(Qt::Key_F);
    QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
    QQuickItem *surface = m_harness->find(QStringLiteral("videoSurface"));
    QVERIFY(surface);
    QTRY_COMPARE(AppHarness::sceneRect(surface), QRect(QPoint(0, 0), window->size()));
    // Waits up to 6 s with no pointer movement for the controls to hide.
    QTRY_VERIFY_WITH_TIMEOUT(!m_harness->find(QStringLiteral("playerControls")), 6000);
    // Moving the pointer must bring the controls back.
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 3));
    QTRY_VERIFY(m_harness->find(QStringLiteral("playerControls")));
    key(Qt::Key_Escape);
    QTRY_VERIFY(window->visibility() != QWindow::FullScreen);
    // Once out of full screen, the surface is narrower than the window again.
    QTRY_VERIFY(AppHarness::sceneRect(surface).width() < window->width());
}

// A row of the page's list opens the file menu from its "more" button; its delete asks first,
// then the video leaves the list and the disk, and the notice's Undo brings it back.
void TestVideoRender::videoPage_rowMenuDeletesWithUndo() {
    // Placed in the file service's base folder rather than the documents folder, as a 5 s 160x90
    // clip.
    const QString path = FileService::instance()._baseDir() + QStringLiteral("/second.mp4");
    QVERIFY(fixtures::makeVideo(path, 5, {160, 90}).ok());
    const ZirFile second =
        m_harness->addFile(path, fixtures::titles()[1], 5, QStringLiteral("video"));
    const QString rowName = QStringLiteral("playlistRow:%1").arg(second.id);
    QTRY_VERIFY(m_harness->find(rowName)); // the list follows the folder
    // The "more" button is looked up inside that row only.
    QQuickItem *more = m_harness->find(QStringLiteral("moreButton"), m_harness->find(rowName));
    QVERIFY(more);
    m_harness->click(more);
    QTRY_VERIFY(m_harness->find(QStringLiteral("menuDelete")));
    m_harness->click(m_harness->find(QStringLiteral("menuDelete")));
    QTRY_VERIFY(m_harness->find(QStringLiteral("deleteConfirm")));
    QVERIFY(QFile::exists(path)); // nothing removed before the answer
    m_harness->click(m_harness->find(QStringLiteral("deleteConfirm")));
    QTRY_VERIFY(!m_harness->find(rowName));
    QVERIFY(!QFile::exists(path));
    // The database row is gone as well as the file on disk.
    QVERIFY(!objectbox()->getFileRow(second.id));

    QTRY_VERIFY(m_harness->find(QStringLiteral("toastUndo")));
    m_harness->click(m_harness->find(QStringLiteral("toastUndo")));
    QTRY_VERIFY(m_harness->find(rowName));
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_harness->app().players()->video()->playingFileId(), m_file.id); // played on
}

void TestVideoRender::trackBar_spaceAndFocus() {
    const QString path = m_harness->documents() + QStringLiteral("/tone, vid=1.m4a");
    // A 60 s tone at 440 Hz, added as an audio file.
    QVERIFY(fixtures::makeTone(path, 60, 440).ok());
    const ZirFile track = m_harness->addFile(path, fixtures::titles()[2], 60,
                                             QStringLiteral("audio"), QStringLiteral("Aoi"));
    Players *players = m_harness->app().players();
    // Opening the audio file from the root audio folder must stop the video right away.
    players->openFinishedFile(track.id, m_harness->rootFolderId(QStringLiteral("audio")));
    QVERIFY(!players->video()->isPlayingVideo()); // the video stopped for the music
    MusicPlayerProvider *music = players->music().get();
    QTRY_VERIFY(music->playback()->playing());
    QTRY_VERIFY(m_harness->find(QStringLiteral("currentTrack")));
    QQuickItem *bar = m_harness->find(QStringLiteral("currentTrack"));
    QQuickWindow *window = m_harness->window();

    // A text field keeps the keys when the pointer passes over the bar.
    QQmlComponent component(qmlEngine(bar));
    // The field is built in the bar's own QML engine and parented to the window's content item, so
    // it is part of the same scene.
    component.setData("import QtQuick\nTextInput { width: 200; height: 24 }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto *field = qobject_cast<QQuickItem *>(made.get());
    QVERIFY(field);
    field->setParentItem(window->contentItem());
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    m_harness->hover(bar);
    // Gives hover handling 200 ms to act before checking that focus stayed on the field.
    QTest::qWait(200);
    QVERIFY2(field->hasActiveFocus(), "hovering the track bar took the keys from a text field");
    // Deletes the field so the next part runs without it.
    made.reset();

    // Without a text field, the bar takes the keys on hover; releasing space plays or pauses.
    QTest::mouseMove(window, QPoint(5, 5));
    m_harness->hover(bar);
    QTRY_VERIFY(bar->hasActiveFocus());
    QTest::keyPress(window, Qt::Key_Space);
    // Holding the key for 300 ms with no release must leave the music playing.
    QTest::qWait(300);
    QVERIFY(music->playback()->playing()); // pressing alone does nothing
    QTest::keyRelease(window, Qt::Key_Space);
    QTRY_VERIFY(music->playback()->paused());
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_VERIFY(music->playback()->playing());
}

void TestVideoRender::endingThePlayer_withTheWindowOpen_freesTheRenderContextFirst() {
    WindowVideoOutput *output = WindowVideoOutput::of(m_harness->window());
    // The window's output kept the context across all the earlier page changes.
    QVERIFY(output->hasRenderContext()); // kept by the window while the page came and went
    m_harness->app().players()->video()->dispose();
    // The context must already be gone when dispose returns, with no waiting.
    QVERIFY(!output->hasRenderContext());
    // The window goes on drawing.
    m_harness->app().router()->go(QStringLiteral("/zir/settings"));
    QTRY_VERIFY(m_harness->find(QStringLiteral("settingsPage")));
    QVERIFY(!m_harness->grab().isNull());
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestVideoRender)
#include "test_video_render.moc"
