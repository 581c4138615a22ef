#pragma once

#include "utils/result.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One entry of a player's playlist: a library file and its absolute path.
struct PlayerEntry {
    qint64 fileId = 0;
    QString path;
    bool operator==(const PlayerEntry &) const = default;
};

// What the two shared playback states need of a media player. Commands are carried out in the
// order they are given, without waiting; what the player reports arrives through the signals
// and the last reported values. Entries are named by file id, never by position.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class EndReason { eof, stopped, error };
    enum class Loop { none, file, playlist };

    using QObject::QObject;

    // Replaces the playlist and starts at the entry of `startFileId` (the first when absent).
    virtual void open(const QList<PlayerEntry> &entries, qint64 startFileId) = 0;
    // Changes the playlist in place into `entries`: entries that stay keep playing. When the
    // entry that plays leaves, `continueWith` (when it is among `entries`) plays next.
    virtual void setEntries(const QList<PlayerEntry> &entries, qint64 continueWith = 0) = 0;
    virtual void playEntry(qint64 fileId) = 0;
    virtual void stop() = 0;
    virtual void setPaused(bool paused) = 0;
    // `exact` false allows a faster seek to the nearest key frame (while a slider is dragged).
    virtual void seek(double seconds, bool relative, bool exact = true) = 0;
    virtual void setVolume(double percent) = 0; // 0 to 100
    virtual void setMuted(bool muted) = 0;
    // A list of one entry never repeats as a list.
    virtual void setLoop(Loop loop) = 0;
    virtual QList<qint64> entryIds() const = 0;

    // Where a file starts when it begins to play, in seconds (0: at its beginning).
    std::function<double(qint64 fileId)> startPosition;

    // The last values the player reported.
    double timePos() const { return m_timePos; }
    double duration() const { return m_duration; }
    bool paused() const { return m_paused; }
    bool idle() const { return m_idle; }
    double volume() const { return m_volume; }
    bool muted() const { return m_muted; }
    // The entry that plays or played last; 0 when there is none.
    qint64 currentFileId() const { return m_currentFileId; }

signals:
    void timePosChanged();
    void durationChanged();
    void pausedChanged();
    void idleChanged();
    void volumeChanged();
    void mutedChanged();
    void currentFileChanged(qint64 fileId);
    // Every start of an entry, also when the same file starts again.
    void fileStarted(qint64 fileId);
    void fileLoaded(qint64 fileId);
    void fileEnded(qint64 fileId, MediaPlayer::EndReason reason, const QString &error);

protected:
    void reportTimePos(double seconds);
    void reportDuration(double seconds);
    void reportPaused(bool paused);
    void reportIdle(bool idle);
    void reportVolume(double percent);
    void reportMuted(bool muted);
    void reportCurrentFile(qint64 fileId);

private:
    double m_timePos = 0;
    double m_duration = 0;
    bool m_paused = false;
    bool m_idle = true;
    double m_volume = 100;
    bool m_muted = false;
    qint64 m_currentFileId = 0;
};

// Makes the player at its first use; an error says why there is none (a missing library).
using MediaPlayerFactory = std::function<Result<std::unique_ptr<MediaPlayer>>()>;
