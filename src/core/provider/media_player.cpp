/*
 * Each report call stores what the player reported and emits the matching signal only when the
 * value differs, so a subclass can pass on every update without flooding watchers.
 */
#include "provider/media_player.h"

void MediaPlayer::reportTimePos(double seconds) {
    // Exact comparison: any difference, however small, is a change.
    if (seconds == m_timePos)
        return;
    m_timePos = seconds;
    emit timePosChanged();
}

void MediaPlayer::reportDuration(double seconds) {
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged();
}

void MediaPlayer::reportPaused(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

void MediaPlayer::reportIdle(bool idle) {
    if (idle == m_idle)
        return;
    m_idle = idle;
    emit idleChanged();
}

void MediaPlayer::reportVolume(double percent) {
    if (percent == m_volume)
        return;
    m_volume = percent;
    emit volumeChanged();
}

void MediaPlayer::reportMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

void MediaPlayer::reportCurrentFile(qint64 fileId) {
    if (fileId == m_currentFileId)
        return;
    m_currentFileId = fileId;
    // Unlike the other signals, this one carries the new id.
    emit currentFileChanged(fileId);
}
