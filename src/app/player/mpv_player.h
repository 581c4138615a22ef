#pragma once

#include "player/mpv_api.h"
#include "provider/media_player.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct MpvPlayerOptions {
    enum class Kind { video, audio };
    Kind kind = Kind::video;
    bool nullVideo = false; // vo=null: no picture (tests without a display)
    bool nullAudio = false; // ao=null: no sound (tests, benchmarks)
    bool untimed = false;   // with nullAudio: play as fast as decoding goes
    QString library = MpvApi::defaultLibrary();
};

// A libmpv player. Commands go to mpv as argument arrays, one after the other and never blocking
// the caller (each waits for the reply to the one before); mpv's events come back
// to this object's thread through one queued drain per wake-up. The playlist is mirrored here,
// entry by entry, so every event names a library file id.
class MpvPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // Loads libmpv (at the first player), makes and configures the player.
    static Result<std::unique_ptr<MpvPlayer>> create(const MpvPlayerOptions &options);
    ~MpvPlayer() override;

    void open(const QList<PlayerEntry> &entries, qint64 startFileId) override;
    void setEntries(const QList<PlayerEntry> &entries, qint64 continueWith = 0) override;
    void playEntry(qint64 fileId) override;
    void stop() override;
    void setPaused(bool paused) override;
    void seek(double seconds, bool relative, bool exact = true) override;
    void setVolume(double percent) override;
    void setMuted(bool muted) override;
    void setLoop(Loop loop) override;
    QList<qint64> entryIds() const override;

    const MpvApi &api() const { return *m_api; }
    mpv_handle *handle() const { return m_handle; }

    // Video drawn through the render API: files wait until a window has made the render context
    // (video cannot start without one), or until a few seconds have passed.
    bool drawsVideo() const { return m_drawsVideo; }
    void setVideoOutputReady(bool ready);
    // A window's render context for this player registers how to free it; every registered one
    // is freed before the player ends. Callable from any thread.
    int addVideoOutput(std::function<bool()> release);
    void removeVideoOutput(int id);

    // Direct reads, for tests and benchmarks.
    std::optional<double> doubleProperty(const char *name) const;
    std::optional<qint64> intProperty(const char *name) const;
    std::optional<QString> stringProperty(const char *name) const;

    static constexpr int videoOutputWaitMs = 3000;

private:
    struct Entry {
        qint64 fileId = 0;
        QString path;
        quint64 token = 0; // of the command that added it
        qint64 mpvId = 0;  // mpv's playlist entry id, known once the command's reply came
    };
    enum Observed : quint64 { timePos = 1, duration, pause, idleActive, playlistPos, volume, mute };

    MpvPlayer(std::shared_ptr<const MpvApi> api, mpv_handle *handle, bool drawsVideo);
    // Gives the command's token; `loadsFileId` names the file a loadfile adds.
    quint64 command(const QList<QByteArray> &args, qint64 loadsFileId = 0);
    void dispatch();
    bool send(const QList<QByteArray> &args, quint64 token);
    void appendEntry(const PlayerEntry &entry, const char *mode);
    int indexOfFile(qint64 fileId) const;
    void applyLoop();
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void onCommandReply(const mpv_event &event);
    void onPropertyChange(const mpv_event &event);
    void onStartFile(qint64 mpvId);
    void onEndFile(const mpv_event_end_file &end);
    void fileChanging(); // a command that leaves the current file

    std::shared_ptr<const MpvApi> m_api; // holds the library while the player lives
    mpv_handle *m_handle;
    bool m_drawsVideo;
    std::atomic_bool m_drainQueued{false};

    QList<Entry> m_entries;
    QHash<quint64, qint64> m_loadTokens;       // command token -> file id, until the reply
    QHash<qint64, qint64> m_fileOfMpvId;       // every entry made in this run
    QHash<quint64, QByteArray> m_commandNames; // for the log, until the reply
    quint64 m_nextToken = 1;
    qint64 m_playingMpvId = 0;
    qint64 m_unresolvedStart = 0; // a start whose entry id was not known yet
    qint64 m_playlistPos = -1;
    bool m_fileLoaded = false;
    std::optional<double> m_pendingSeek;
    Loop m_loop = Loop::none;
    QByteArray m_sentLoopFile, m_sentLoopPlaylist;

    bool m_outputReady = false;
    bool m_gaveUpWaiting = false;
    bool m_videoLost = false;
    // Commands not sent yet, in order; one is sent when the one before has its reply.
    QList<std::pair<QList<QByteArray>, quint64>> m_queue;
    bool m_awaitingReply = false;
    QTimer m_outputWait;
    QTimer m_returnMemory;

    QMutex m_outputsMutex;
    QMap<int, std::function<bool()>> m_outputs;
    int m_nextOutputId = 1;
};
