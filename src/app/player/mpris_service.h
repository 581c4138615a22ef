#pragma once

#include <QObject>
#include <QTimer>
#include <QVariantMap>

class MusicPlayerProvider;
class PlaybackState;
class VideoPlayerProvider;

// The players on the desktop's media controls and media keys (MPRIS over D-Bus): what plays,
// play, pause, next, previous, seek, volume, loop and shuffle. The music player is shown while
// it has a track, else the video player while a video plays.
class MprisService final : public QObject {
    Q_OBJECT
public:
    static constexpr const char *serviceName = "org.mpris.MediaPlayer2.tarnwick";
    static constexpr const char *objectPath = "/org/mpris/MediaPlayer2";

    MprisService(MusicPlayerProvider *music, VideoPlayerProvider *video, QObject *parent = nullptr);
    ~MprisService() override;
    bool registered() const { return m_registered; }

    // What the two interfaces read and do.
    QString playbackStatus() const;
    QString loopStatus() const;
    void setLoopStatus(const QString &status);
    bool shuffle() const;
    void setShuffle(bool shuffle);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const; // microseconds
    bool canGoNext() const;
    bool canPlay() const;
    bool canSeek() const;
    void next();
    void previous();
    void play();
    void pause();
    void playPause();
    void stop();
    void seek(qlonglong offset);
    void setPosition(const QString &trackId, qlonglong position);

signals:
    void raiseRequested();
    void seeked(qlonglong position);

private:
    bool musicActive() const;
    PlaybackState *active() const;
    void announce();
    MusicPlayerProvider *m_music;
    VideoPlayerProvider *m_video;
    bool m_registered = false;
    QTimer m_announce; // changes, gathered into one PropertiesChanged
};
