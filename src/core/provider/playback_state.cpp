/*
 * Connects one MediaPlayer to the screens: it turns the player's signals into this object's notify
 * signals and sends the screens' commands back to the player. attach wires the player up, slows
 * position reports down with a single-shot timer, and follows the current file. Whenever that file
 * changes, ends before its end, or the player is released, its last position and duration are
 * stored in PlayerMemory. While no player is attached or the player is idle, every read returns a
 * neutral value: 0, empty text, or not paused. A slider drag must call beginSeek, then any number
 * of seekToFraction, then endSeek.
 */
#include "provider/playback_state.h"

#include "provider/media_player.h"
#include "provider/player_memory.h"

#include <cmath>

// Negative, infinite or NaN seconds also give "". Seconds are floored, so 187.9 gives "0:03:07"
// and 3725 gives "1:02:05".
QString playerTimeText(std::optional<double> seconds) {
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return {};
    // The value is floored before the divisions, so a fraction never rounds up into the next
    // second.
    const qint64 whole = qint64(std::floor(*seconds));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

double progressValue(std::optional<double> position, std::optional<double> duration) {
    if (!position || !duration)
        return 0;
    // Both values are floored to whole milliseconds, so 30.0004 s of 120.0009 s gives 30000 /
    // 120000 = 0.25.
    const qint64 positionMs = qint64(std::floor(*position * 1000));
    const qint64 durationMs = qint64(std::floor(*duration * 1000));
    // A duration of 0 or less always lands here, because a position of at least 1 ms is then not
    // below it, so the division never meets a zero.
    if (positionMs < 1 || positionMs >= durationMs)
        return 0;
    return double(positionMs) / double(durationMs);
}

PlaybackState::PlaybackState(QString name, PlayerMemory *memory, QObject *parent)
    : QObject(parent), m_name(std::move(name)), m_memory(memory) {
    // The tick is single-shot and restarts only when a change came in meanwhile. Quiet playback
    // therefore leaves no timer running, and the last change of a burst is still told.
    m_positionTick.setInterval(positionIntervalMs);
    m_positionTick.setSingleShot(true);
    connect(&m_positionTick, &QTimer::timeout, this, [this] {
        if (std::exchange(m_positionPending, false)) {
            emit positionChanged();
            m_positionTick.start();
        }
    });
}

// The first change after a quiet interval is told at once and starts the tick. Later changes
// within the interval only set the pending flag, so at most one positionChanged goes out per 250
// ms.
void PlaybackState::tellPosition() {
    if (m_positionTick.isActive()) {
        m_positionPending = true;
        return;
    }
    emit positionChanged();
    m_positionTick.start();
}

// With null, no connections are made; only the notify signals below go out, so bound properties
// reread the neutral values.
void PlaybackState::attach(MediaPlayer *player) {
    m_player = player;
    if (player) {
        connect(player, &MediaPlayer::timePosChanged, this, &PlaybackState::tellPosition);
        connect(player, &MediaPlayer::durationChanged, this, &PlaybackState::durationChanged);
        // A new duration also changes progress, and progress notifies through positionChanged.
        connect(player, &MediaPlayer::durationChanged, this, &PlaybackState::positionChanged);
        connect(player, &MediaPlayer::pausedChanged, this, &PlaybackState::stateChanged);
        connect(player, &MediaPlayer::idleChanged, this, &PlaybackState::stateChanged);
        connect(player, &MediaPlayer::volumeChanged, this, &PlaybackState::volumeChanged);
        connect(player, &MediaPlayer::mutedChanged, this, &PlaybackState::volumeChanged);
        // Tracked id 0 means no file is followed yet, so nothing is stored on the first switch.
        // The last position is reset so the new file does not inherit the old one's.
        connect(player, &MediaPlayer::currentFileChanged, this, [this](qint64 fileId) {
            if (m_trackedFileId != 0 && m_trackedFileId != fileId)
                rememberPosition();
            m_trackedFileId = fileId;
            m_lastTimePos = 0;
        });
        connect(player, &MediaPlayer::timePosChanged, this, [this] {
            // Reports that arrive while the player is on another file are ignored, so they cannot
            // overwrite the tracked file's last position.
            if (m_player && m_player->currentFileId() == m_trackedFileId) {
                m_lastTimePos = m_player->timePos();
                m_lastDuration = m_player->duration();
            }
        });
        connect(player, &MediaPlayer::fileEnded, this,
                [this](qint64 fileId, MediaPlayer::EndReason reason) {
                    if (fileId != m_trackedFileId)
                        return;
                    // A file played to its end forgets its position so it starts from the
                    // beginning next time. Any other end stores where it stopped. Tracking is then
                    // cleared so the following file switch stores nothing twice.
                    if (reason == MediaPlayer::EndReason::eof && m_memory)
                        m_memory->forgetPosition(fileId);
                    else
                        rememberPosition();
                    m_trackedFileId = 0;
                });
        if (m_memory) {
            player->setVolume(m_memory->volume(m_name));
            // The player asks this callback for each file it opens. It captures the memory pointer
            // rather than this object.
            player->startPosition = [memory = m_memory](qint64 fileId) {
                return memory->position(fileId);
            };
        }
    }
    // Every notify signal goes out, so the screens reread all values from the new player or from
    // the neutral state.
    emit playerChanged();
    emit positionChanged();
    emit durationChanged();
    emit stateChanged();
    emit volumeChanged();
}

double PlaybackState::position() const {
    return m_player && !m_player->idle() ? m_player->timePos() : 0;
}

double PlaybackState::duration() const {
    return m_player && !m_player->idle() ? m_player->duration() : 0;
}

QString PlaybackState::positionText() const {
    return m_player && !m_player->idle() ? playerTimeText(m_player->timePos()) : QString();
}

QString PlaybackState::durationText() const {
    // The text stays empty while the player reports no duration above 0.
    return m_player && !m_player->idle() && m_player->duration() > 0
               ? playerTimeText(m_player->duration())
               : QString();
}

double PlaybackState::progress() const {
    if (!m_player || m_player->idle())
        return 0;
    return progressValue(m_player->timePos(), m_player->duration());
}

bool PlaybackState::paused() const {
    return m_player && m_player->paused();
}

bool PlaybackState::idle() const {
    return !m_player || m_player->idle();
}

double PlaybackState::volume() const {
    // The player's volume is a percentage; the screens use 0 to 1.
    if (m_player)
        return m_player->volume() / 100.0;
    // Without a player, the stored volume is shown so the slider is right before playback starts;
    // without memory it is full volume.
    return m_memory ? m_memory->volume(m_name) / 100.0 : 1.0;
}

bool PlaybackState::muted() const {
    return m_player && m_player->muted();
}

void PlaybackState::release() {
    // The tracked file is stored first, while its id and last position are still held, and only
    // then is the player detached.
    rememberPosition();
    attach(nullptr);
}

void PlaybackState::rememberPosition() {
    if (m_memory && m_trackedFileId != 0)
        m_memory->rememberPosition(m_trackedFileId, m_lastTimePos, m_lastDuration);
}

void PlaybackState::play() {
    if (!m_player)
        return;
    // An idle player is restarted through the owner when it set replay. Otherwise the player is
    // only unpaused.
    if (m_player->idle() && replay) {
        replay();
        return;
    }
    m_player->setPaused(false);
}

void PlaybackState::pause() {
    if (m_player)
        m_player->setPaused(true);
}

void PlaybackState::togglePause() {
    // An idle player counts as not playing, so the toggle calls play and can restart it through
    // replay.
    if (playing())
        pause();
    else
        play();
}

void PlaybackState::seekBy(double seconds) {
    if (m_player)
        m_player->seek(seconds, true);
}

void PlaybackState::seekTo(double seconds) {
    if (m_player) // a file still opening starts there
        m_player->seek(qMax(0.0, seconds), false);
}

// A repeated begin is ignored, so the pause state saved by the first call survives. The old target
// is cleared so that endSeek seeks only if the slider moved.
void PlaybackState::beginSeek() {
    if (!m_player || m_seeking)
        return;
    m_seeking = true;
    m_pausedBeforeSeek = m_player->paused();
    m_seekTarget.reset();
    m_player->setPaused(true);
    emit seekingChanged();
}

void PlaybackState::seekToFraction(double value) {
    if (!m_player || m_player->idle() || m_player->duration() <= 0)
        return;
    // The duration is floored to milliseconds and the target rounded to them. Value 0.5 of
    // 120.0009 s gives 60000 ms, so 60.0 s; values outside 0 to 1 are clamped first.
    const double durationMs = std::floor(m_player->duration() * 1000);
    const double targetMs = std::round(qBound(0.0, value, 1.0) * durationMs);
    m_seekTarget = targetMs / 1000.0;
    // The third argument is false during a drag and true for a single seek outside one.
    m_player->seek(*m_seekTarget, false, !m_seeking);
}

void PlaybackState::endSeek() {
    if (!m_player || !m_seeking)
        return;
    m_seeking = false;
    if (m_seekTarget && !m_player->idle())
        m_player->seek(*m_seekTarget, false, true); // the drag's key-frame seeks end exactly
    // The pause state goes back to what it was before beginSeek, even when the player went idle
    // meanwhile.
    m_player->setPaused(m_pausedBeforeSeek);
    emit seekingChanged();
}

void PlaybackState::setVolume(double value) {
    // The value is clamped, so 1.3 gives 100 percent and −0.2 gives 0. The new value is stored
    // even when no player is attached.
    const double percent = qBound(0.0, value, 1.0) * 100.0;
    if (m_memory)
        m_memory->setVolume(m_name, percent);
    // With a player, volumeChanged arrives through the player's own signal connected in attach.
    // Without one, it is emitted here.
    if (m_player)
        m_player->setVolume(percent);
    else
        emit volumeChanged();
}

void PlaybackState::changeVolume(double delta) {
    // setVolume clamps the sum, so repeated steps stop at 0 and at 1.
    setVolume(volume() + delta);
}

void PlaybackState::toggleMute() {
    if (m_player)
        m_player->setMuted(!m_player->muted());
}

void PlaybackState::toggleSpeaker() {
    // Only the volume is checked, not the mute flag. A volume of 0.4 goes to 0, and 0 goes to 1,
    // not back to 0.4.
    setVolume(volume() > 0 ? 0.0 : 1.0);
}
