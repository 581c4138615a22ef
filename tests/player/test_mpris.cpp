// The desktop's media controls (MPRIS) on a private session bus: what plays, and play / pause,
// next, loop and volume sent from another bus client.
#include "l10n/translation_manager.h"
#include "player/mpris_service.h"
#include "player_fixtures.h"
#include "player_test_support.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/video_player_provider.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
// MPRIS player interface name. Control methods are called on it directly. Property reads and
// writes go through org.freedesktop.DBus.Properties, with this name as their first argument.
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Another client on the bus, as a desktop shell would be.
class Remote {
public:
    // A second, separately named connection to the session bus, so calls reach the service over
    // the bus as they would from a desktop shell, not through the service's own connection.
    Remote() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "remote")) {}
    // Releases the named connection, so the next case's Remote can connect again under the same
    // name "remote".
    ~Remote() { QDBusConnection::disconnectFromBus("remote"); }
    // Sends without blocking. The service answers in this same thread, so the reply can only
    // appear while the event loop runs; the callers below keep it running with QTest::qWaitFor.
    QDBusPendingCall call(const QString &interface, const QString &method,
                          const QVariantList &arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            MprisService::serviceName, MprisService::objectPath, interface, method);
        message.setArguments(arguments);
        return m_bus.asyncCall(message);
    }
    // Reads one player property through Properties.Get, which wraps the value in a QDBusVariant
    // that is unwrapped here. A missing reply after 5 seconds, or an error reply, gives an invalid
    // QVariant, so the comparison fails instead of the test hanging.
    QVariant get(const QString &property) {
        QDBusPendingReply<QDBusVariant> reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {playerInterface, property});
        if (!QTest::qWaitFor([&] { return reply.isFinished(); }, 5000) || reply.isError())
            return {};
        return reply.value().variant();
    }
    // Properties.Set takes the value as a D-Bus variant, hence the QDBusVariant wrapper. Returns
    // true only when a non-error reply came within 5 seconds, so the service has handled the write
    // when this returns true.
    bool set(const QString &property, const QVariant &value) {
        QDBusPendingCall reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                 {playerInterface, property, QVariant::fromValue(QDBusVariant(value))});
        return QTest::qWaitFor([&] { return reply.isFinished(); }, 5000) && !reply.isError();
    }
    // Calls a method of the player interface itself, such as PlayPause or Seek, with the same
    // 5-second wait and error check.
    bool invoke(const QString &method, const QVariantList &arguments = {}) {
        QDBusPendingCall reply = call(playerInterface, method, arguments);
        return QTest::qWaitFor([&] { return reply.isFinished(); }, 5000) && !reply.isError();
    }

private:
    QDBusConnection m_bus;
};
} // namespace

class TestMpris : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void musicOnTheDesktopsControls();
    void videoWhenNoTrackIsChosen();

private:
    // Made in initTestCase and deleted in cleanupTestCase, so both cases share the generated
    // media.
    QTemporaryDir *m_media = nullptr;
};

void TestMpris::initTestCase() {
    // Fails the whole run at once, with a hint, when no session bus is reachable.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "needs a session bus: run under dbus-run-session");
    // Static so the translations stay applied for the whole run, not just for this function.
    static TranslationManager translations;
    translations.apply({QStringLiteral("en"), {}});
    m_media = new QTemporaryDir;
    // One tone per track in musicOnTheDesktopsControls, t0.m4a and t1.m4a.
    for (int i = 0; i < 2; ++i)
        QVERIFY(fixtures::makeTone(m_media->filePath(QStringLiteral("t%1.m4a").arg(i)), 30,
                                   400 + 100 * i)
                    .ok());
    // The clip played in videoWhenNoTrackIsChosen.
    QVERIFY(fixtures::makeVideo(m_media->filePath(QStringLiteral("v.mp4")), 30, {160, 90}).ok());
}

void TestMpris::cleanupTestCase() {
    delete m_media;
}

void TestMpris::musicOnTheDesktopsControls() {
    PlayerTestLibrary library;
    QList<ZirFile> tracks;
    for (int i = 0; i < 2; ++i)
        tracks.append(fixtures::addFinishedFile(*objectbox(), library.folder.id,
                                                m_media->filePath(QStringLiteral("t%1.m4a").arg(i)),
                                                fixtures::titles()[i], 30, QStringLiteral("Aoi")));
    // The video provider is given the music provider. MprisService reads both, so one bus object
    // reports whichever of them plays.
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    VideoPlayerProvider video(objectbox(), &music, library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::video));
    MprisService mpris(&music, &video);
    // Checked from both sides: the service says it registered, and the bus knows its name.
    QVERIFY(mpris.registered());
    QVERIFY(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(MprisService::serviceName));

    Remote remote;
    // Before anything plays, the status is Stopped.
    QCOMPARE(remote.get(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
    music.play(tracks[1].id, library.folder.id); // the list is [1, 0]
    QTRY_VERIFY(music.playback()->playing());
    // The new status reaches the bus asynchronously, hence QTRY_.
    QTRY_COMPARE(remote.get(QStringLiteral("PlaybackStatus")).toString(),
                 QStringLiteral("Playing"));
    // Metadata travels as a{sv} and arrives as a QDBusArgument inside the variant; qdbus_cast
    // demarshals it into a map.
    const QVariantMap metadata =
        qdbus_cast<QVariantMap>(remote.get(QStringLiteral("Metadata")).value<QDBusArgument>());
    QCOMPARE(metadata.value(QStringLiteral("xesam:title")).toString(), fixtures::titles()[1]);
    // The artist goes out as a list of strings, compared here with a one-entry list.
    QCOMPARE(metadata.value(QStringLiteral("xesam:artist")).toStringList(),
             QStringList{QStringLiteral("Aoi")});

    // PlayPause while playing gives Paused, both in the provider and on the bus; Play then
    // resumes.
    QVERIFY(remote.invoke(QStringLiteral("PlayPause")));
    QTRY_VERIFY(music.playback()->paused());
    QTRY_COMPARE(remote.get(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    QVERIFY(remote.invoke(QStringLiteral("Play")));
    QTRY_VERIFY(music.playback()->playing());

    // With the list [1, 0] and tracks[1] playing, Next moves to tracks[0].
    QVERIFY(remote.invoke(QStringLiteral("Next")));
    QTRY_COMPARE(music.currentFileId(), tracks[0].id);

    // LoopStatus "Playlist" shows up in the provider as loop type 2. Set only returns after the
    // service answered, so this is read without waiting.
    QVERIFY(remote.set(QStringLiteral("LoopStatus"), QStringLiteral("Playlist")));
    QCOMPARE(music.loopType(), 2);
    // Volume 0.5 arrives in the playback state as 0.5, the same 0 to 1 scale. It goes through the
    // player, so it is polled.
    QVERIFY(remote.set(QStringLiteral("Volume"), 0.5));
    QTRY_COMPARE(music.playback()->volume(), 0.5);
    // Stop leaves the player idle, not just paused.
    QVERIFY(remote.invoke(QStringLiteral("Stop")));
    QTRY_VERIFY(music.playback()->idle());
}

// Only a video plays and no track was chosen, so the bus reports the video's status and title.
void TestMpris::videoWhenNoTrackIsChosen() {
    PlayerTestLibrary library;
    const ZirFile clip = fixtures::addFinishedFile(*objectbox(), library.folder.id,
                                                   m_media->filePath(QStringLiteral("v.mp4")),
                                                   fixtures::titles()[2], 30);
    MusicPlayerProvider music(objectbox(), library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::audio));
    VideoPlayerProvider video(objectbox(), &music, library.memory.get(),
                              PlayerTestLibrary::factory(MpvPlayerOptions::Kind::video));
    MprisService mpris(&music, &video);
    Remote remote;
    video.playingVideo(clip.id, library.folder.id);
    // A position above 0 shows the clip really plays, not just that it was asked to.
    QTRY_VERIFY(video.isPlaying() && video.playback()->position() > 0);
    QTRY_COMPARE(remote.get(QStringLiteral("PlaybackStatus")).toString(),
                 QStringLiteral("Playing"));
    const QVariantMap metadata =
        qdbus_cast<QVariantMap>(remote.get(QStringLiteral("Metadata")).value<QDBusArgument>());
    QCOMPARE(metadata.value(QStringLiteral("xesam:title")).toString(), fixtures::titles()[2]);
    // MPRIS Seek takes a relative offset in microseconds as a 64-bit integer (qlonglong).
    // 10,000,000 µs is 10 s, so from near 0 the position passes 10.
    QVERIFY(remote.invoke(QStringLiteral("Seek"), {qlonglong(10'000'000)}));
    QTRY_VERIFY(video.playback()->position() >= 10);
    // PlayPause reaches the video player too.
    QVERIFY(remote.invoke(QStringLiteral("PlayPause")));
    QTRY_VERIFY(video.playback()->paused());
}

QTEST_GUILESS_MAIN(TestMpris)
#include "test_mpris.moc"
