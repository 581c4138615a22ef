#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class MediaPlayer;
class PlayerMemory;

// "0:03:07" for 187 seconds: hours unpadded, minutes and seconds on two digits, whole seconds;
// "" for an absent value.
QString playerTimeText(std::optional<double> seconds);

// Where the progress slider stands: position ÷ duration, both in whole milliseconds, when the
// position is at least 1 ms and below the duration; 0 otherwise.
double progressValue(std::optional<double> position, std::optional<double> duration);

// The transport of one player as the screens see it: position, duration, pause, volume, and the
// controls the bar, the page and the keys share. Every value comes from what the player reports;
// a button only sends a command.
class PlaybackState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPlayer READ hasPlayer NOTIFY playerChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    Q_PROPERTY(double progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY stateChanged)
    Q_PROPERTY(bool idle READ idle NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged) // 0 to 1
    Q_PROPERTY(bool muted READ muted NOTIFY volumeChanged)
    Q_PROPERTY(bool seeking READ seeking NOTIFY seekingChanged)
public:
    // `name` keys the player's volume in `memory`.
    PlaybackState(QString name, PlayerMemory *memory, QObject *parent = nullptr);

    static constexpr int positionIntervalMs = 250;

    void attach(MediaPlayer *player);
    // Lets go of the player, keeping the position its file reached.
    void release();
    bool hasPlayer() const { return m_player; }

    double position() const;
    double duration() const;
    QString positionText() const;
    QString durationText() const;
    double progress() const;
    bool paused() const;
    bool idle() const;
    bool playing() const { return !idle() && !paused(); }
    double volume() const;
    bool muted() const;
    bool seeking() const { return m_seeking; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void seekBy(double seconds);
    Q_INVOKABLE void seekTo(double seconds);
    // A slider drag: pauses, follows the slider (0 to 1 of the duration), then puts the pause
    // state back as it was before the drag.
    Q_INVOKABLE void beginSeek();
    Q_INVOKABLE void seekToFraction(double value);
    Q_INVOKABLE void endSeek();
    Q_INVOKABLE void setVolume(double value); // 0 to 1
    Q_INVOKABLE void changeVolume(double delta);
    Q_INVOKABLE void toggleMute();
    // The speaker of the track bar: 0 when the volume is above 0, else 1.
    Q_INVOKABLE void toggleSpeaker();

    // Stores where the file that plays now stands (before the player goes away).
    void rememberPosition();

    // Play after the player went idle: the owner starts its current file again.
    std::function<void()> replay;

signals:
    void playerChanged();
    void positionChanged();
    void durationChanged();
    void stateChanged();
    void volumeChanged();
    void seekingChanged();

private:
    void tellPosition();
    QString m_name;
    PlayerMemory *m_memory;
    QPointer<MediaPlayer> m_player;
    qint64 m_trackedFileId = 0; // the file whose position is followed
    double m_lastTimePos = 0;
    double m_lastDuration = 0;
    bool m_seeking = false;
    bool m_pausedBeforeSeek = false;
    std::optional<double> m_seekTarget;
    // The position is told a few times a second: each change redraws the window, and mpv
    // reports it more often than the video has frames.
    QTimer m_positionTick;
    bool m_positionPending = false;
};
