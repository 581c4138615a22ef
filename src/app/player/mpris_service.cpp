/*
 * Publishes the music and video players on the session bus under the MPRIS interfaces. Two
 * adaptors, created as children of MprisService, map D-Bus properties and method calls onto its
 * methods, which pick the active player through musicActive and forward to that player or its
 * PlaybackState. Changes from either player restart a zero-interval timer, and announce then sends
 * one PropertiesChanged with the current values. Times cross the bus in microseconds and are
 * converted from and to the seconds PlaybackState uses.
 */
#include "player/mpris_service.h"

#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/video_player_provider.h"
#include "utils/log_categories.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {

// Example: file id 42 gives /org/mpris/MediaPlayer2/Track/42; setPosition compares a caller's
// track id against this same text.
QString trackPath(qint64 fileId) {
    return QStringLiteral("/org/mpris/MediaPlayer2/Track/%1").arg(fileId);
}

// org.mpris.MediaPlayer2
class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported)
public:
    explicit MprisRootAdaptor(MprisService *service)
        : QDBusAbstractAdaptor(service), m_service(service) {}
    // Quit is refused: CanQuit is false and the Quit slot does nothing, while Raise is passed on
    // as raiseRequested.
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Tarnwick"); }
    QString desktopEntry() const { return QStringLiteral("tarnwick"); }
    // Both supported lists are empty, matching OpenUri doing nothing.
    QStringList supported() const { return {}; }

public slots:
    void Raise() { emit m_service->raiseRequested(); }
    void Quit() {}

private:
    MprisService *m_service;
};

// org.mpris.MediaPlayer2.Player
class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoNext)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPlay)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit MprisPlayerAdaptor(MprisService *service)
        : QDBusAbstractAdaptor(service), m_service(service) {
        // The adaptor relays its Seeked signal onto the bus, so the service's seeked reaches
        // clients through this connection.
        connect(service, &MprisService::seeked, this, &MprisPlayerAdaptor::Seeked);
    }
    QString playbackStatus() const { return m_service->playbackStatus(); }
    QString loopStatus() const { return m_service->loopStatus(); }
    void setLoopStatus(const QString &status) { m_service->setLoopStatus(status); }
    // Rate is fixed at 1.0, and MinimumRate and MaximumRate read the same value, so clients see
    // one speed and setRate is ignored.
    double rate() const { return 1.0; }
    void setRate(double) {}
    bool shuffle() const { return m_service->shuffle(); }
    void setShuffle(bool shuffle) { m_service->setShuffle(shuffle); }
    QVariantMap metadata() const { return m_service->metadata(); }
    double volume() const { return m_service->volume(); }
    void setVolume(double volume) { m_service->setVolume(volume); }
    qlonglong position() const { return m_service->position(); }
    // CanGoPrevious reads the same answer as CanGoNext, and CanPause the same as CanPlay.
    bool canGoNext() const { return m_service->canGoNext(); }
    bool canPlay() const { return m_service->canPlay(); }
    bool canSeek() const { return m_service->canSeek(); }
    bool canControl() const { return true; }

public slots:
    void Next() { m_service->next(); }
    void Previous() { m_service->previous(); }
    void Pause() { m_service->pause(); }
    void PlayPause() { m_service->playPause(); }
    void Stop() { m_service->stop(); }
    void Play() { m_service->play(); }
    void Seek(qlonglong offset) { m_service->seek(offset); }
    void SetPosition(const QDBusObjectPath &trackId, qlonglong position) {
        m_service->setPosition(trackId.path(), position);
    }
    void OpenUri(const QString &) {} // only the library's files are played

signals:
    void Seeked(qlonglong position);

private:
    MprisService *m_service;
};

} // namespace

MprisService::MprisService(MusicPlayerProvider *music, VideoPlayerProvider *video, QObject *parent)
    : QObject(parent), m_music(music), m_video(video) {
    // The adaptors are children of this object and are exported with it by registerObject; they
    // need no other owner.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    m_announce.setSingleShot(true);
    m_announce.setInterval(0);
    connect(&m_announce, &QTimer::timeout, this, &MprisService::announce);
    // Several changes in one pass of the event loop, such as a new track that also changes state
    // and duration, restart the same zero-interval timer and so give one announcement.
    const auto changed = [this] { m_announce.start(); };
    connect(music, &MusicPlayerProvider::currentFileChanged, this, changed);
    connect(music, &MusicPlayerProvider::playerStateChanged, this, changed);
    connect(music, &MusicPlayerProvider::loopTypeChanged, this, changed);
    connect(music, &MusicPlayerProvider::isShuffleChanged, this, changed);
    connect(music->playback(), &PlaybackState::volumeChanged, this, changed);
    connect(music->playback(), &PlaybackState::stateChanged, this, changed);
    connect(music->playback(), &PlaybackState::durationChanged, this, changed);
    connect(video, &VideoPlayerProvider::changed, this, changed);
    connect(video->playback(), &PlaybackState::volumeChanged, this, changed);
    connect(video->playback(), &PlaybackState::stateChanged, this, changed);
    connect(video->playback(), &PlaybackState::durationChanged, this, changed);

    QDBusConnection bus = QDBusConnection::sessionBus();
    // Registration stops at the first failure; the object is unregistered in case only the service
    // name was refused, and m_registered staying false keeps announce and the destructor off the
    // bus.
    if (!bus.isConnected() || !bus.registerObject(QString::fromLatin1(objectPath), this) ||
        !bus.registerService(QString::fromLatin1(serviceName))) {
        qCWarning(lcPlayer) << "No media controls on the desktop:" << bus.lastError().message();
        bus.unregisterObject(QString::fromLatin1(objectPath));
        return;
    }
    m_registered = true;
}

MprisService::~MprisService() {
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromLatin1(serviceName));
    bus.unregisterObject(QString::fromLatin1(objectPath));
}

bool MprisService::musicActive() const {
    // The music player wins while it has a current file, or whenever no video plays; with nothing
    // playing at all, music is the one shown.
    return m_music->currentFileId() != 0 || !m_video->isPlayingVideo();
}

PlaybackState *MprisService::active() const {
    return musicActive() ? m_music->playback() : m_video->playback();
}

QString MprisService::playbackStatus() const {
    PlaybackState *state = active();
    // Idle maps to Stopped before paused is read, so an idle player never reports Paused.
    if (state->idle())
        return QStringLiteral("Stopped");
    return state->paused() ? QStringLiteral("Paused") : QStringLiteral("Playing");
}

QString MprisService::loopStatus() const {
    const int type = musicActive() ? m_music->loopType() : m_video->loopType();
    // Loop types 1 and 2 map to Track and Playlist; any other value reads as None.
    return type == 1   ? QStringLiteral("Track")
           : type == 2 ? QStringLiteral("Playlist")
                       : QStringLiteral("None");
}

void MprisService::setLoopStatus(const QString &status) {
    // Unknown text asks for type 0, the same as None.
    const int wanted = status == QLatin1String("Track")      ? 1
                       : status == QLatin1String("Playlist") ? 2
                                                             : 0;
    // The players only expose handleSetLoopType, so this calls it and re-reads the type up to
    // three times, returning as soon as it matches; if three calls never reach it, the type stays
    // wherever the last call put it.
    for (int i = 0; i < 3; ++i) {
        const int type = musicActive() ? m_music->loopType() : m_video->loopType();
        if (type == wanted)
            return;
        if (musicActive())
            m_music->handleSetLoopType();
        else
            m_video->handleSetLoopType();
    }
}

bool MprisService::shuffle() const {
    // Shuffle is read and set only on the music player; while video is active it reads false and
    // setShuffle does nothing.
    return musicActive() && m_music->isShuffle();
}

void MprisService::setShuffle(bool shuffle) {
    if (musicActive() && shuffle != m_music->isShuffle())
        m_music->toggleShuffle();
}

QVariantMap MprisService::metadata() const {
    QVariantMap map;
    const qint64 fileId = musicActive() ? m_music->currentFileId() : m_video->playingFileId();
    // With no file id the map stays empty, so no track id or title is sent.
    if (fileId == 0)
        return map;
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(trackPath(fileId))));
    const QString title = musicActive() ? m_music->currentTitle() : m_video->playingTitle();
    map.insert(QStringLiteral("xesam:title"), title);
    if (musicActive() && !m_music->currentArtist().isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{m_music->currentArtist()});
    if (musicActive() && !m_music->currentThumbnail().isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), m_music->currentThumbnail());
    // Duration in seconds becomes microseconds: 3.5 gives 3500000; a duration of 0 or less leaves
    // mpris:length out.
    if (const double duration = active()->duration(); duration > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(duration * 1e6));
    return map;
}

double MprisService::volume() const {
    return active()->volume();
}

void MprisService::setVolume(double volume) {
    active()->setVolume(volume);
}

qlonglong MprisService::position() const {
    // Example: 12.25 s of playback reads as 12250000.
    return qlonglong(active()->position() * 1e6);
}

bool MprisService::canGoNext() const {
    // True whenever the active player has a file or video; canPlay reuses the same answer.
    return musicActive() ? m_music->currentFileId() != 0 : m_video->isPlayingVideo();
}

bool MprisService::canPlay() const {
    return canGoNext();
}

bool MprisService::canSeek() const {
    return !active()->idle();
}

void MprisService::next() {
    if (musicActive())
        m_music->next();
    else
        m_video->next();
}

void MprisService::previous() {
    if (musicActive())
        m_music->previous();
    else
        m_video->previous();
}

void MprisService::play() {
    active()->play();
}

void MprisService::pause() {
    active()->pause();
}

void MprisService::playPause() {
    active()->togglePause();
}

void MprisService::stop() {
    if (musicActive())
        m_music->stop();
    else
        m_video->stopPlayingVideo();
}

void MprisService::seek(qlonglong offset) {
    // The offset arrives in microseconds and may be negative: -5000000 seeks back 5 s; seeked then
    // reports the position read after the seek.
    active()->seekBy(double(offset) / 1e6);
    emit seeked(position());
}

void MprisService::setPosition(const QString &trackId, qlonglong position) {
    const qint64 fileId = musicActive() ? m_music->currentFileId() : m_video->playingFileId();
    // A request for a track other than the current one, as when the track changed meanwhile, or a
    // negative position is dropped.
    if (trackId != trackPath(fileId) || position < 0)
        return;
    active()->seekTo(double(position) / 1e6);
    // Unlike seek, this reports the requested position instead of reading it back.
    emit seeked(position);
}

void MprisService::announce() {
    // Nothing is sent unless the service is on the bus.
    if (!m_registered)
        return;
    // Position is left out, so clients learn of jumps only through Seeked.
    const QVariantMap changed{
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("LoopStatus"), loopStatus()},
        {QStringLiteral("Shuffle"), shuffle()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoNext()},
        {QStringLiteral("CanPlay"), canPlay()},
        {QStringLiteral("CanPause"), canPlay()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(objectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The empty list names no invalidated properties, since each changed one carries its value.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

#include "mpris_service.moc"
