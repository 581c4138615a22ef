#pragma once

#include "data/dto/file.h"
#include "provider/media_player.h"
#include "provider/playback_state.h"
#include "provider/player_notice.h"
#include "provider/playlist_model.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class ObjectBox;
class PlayerMemory;

// The shared music state: the audio player, the track that plays, the play list built from that
// track's folder, loop and shuffle, the list panel and the player's state. The player is made at
// the first track. The provider picks the next track itself when one ends, so the music goes on
// whatever the window shows.
class MusicPlayerProvider final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 currentFileId READ currentFileId NOTIFY currentFileChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY currentFileChanged)
    Q_PROPERTY(QString currentArtist READ currentArtist NOTIFY currentFileChanged)
    Q_PROPERTY(QString currentThumbnail READ currentThumbnail NOTIFY currentFileChanged)
    Q_PROPERTY(qint64 folderId READ folderId NOTIFY currentFileChanged)
    Q_PROPERTY(PlaylistModel *playList READ playListModel CONSTANT)
    Q_PROPERTY(int loopType READ loopType NOTIFY loopTypeChanged)
    Q_PROPERTY(bool isShuffle READ isShuffle NOTIFY isShuffleChanged)
    Q_PROPERTY(bool showTrackList READ showTrackList NOTIFY showTrackListChanged)
    Q_PROPERTY(int playerState READ playerState NOTIFY playerStateChanged)
    Q_PROPERTY(PlaybackState *playback READ playback CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(qint64 noticeFileId READ noticeFileId NOTIFY noticeChanged)
public:
    enum PlayerState { stopped, playing, paused, completed };
    Q_ENUM(PlayerState)

    MusicPlayerProvider(ObjectBox *store, PlayerMemory *memory, MediaPlayerFactory factory,
                        QObject *parent = nullptr);
    ~MusicPlayerProvider() override;

    // Plays the file and lists the playable audio of the folder.
    Q_INVOKABLE void play(qint64 fileId, qint64 folderId);
    // Both return whether a track was started.
    Q_INVOKABLE bool next();
    Q_INVOKABLE bool previous();
    Q_INVOKABLE void stop();
    void setPlayList(const QList<ZirFile> &list);
    Q_INVOKABLE void toggleShuffle();
    Q_INVOKABLE void toggleShowTrackList();
    Q_INVOKABLE void handleSetLoopType();
    void setPlayerState(PlayerState state);
    void setCurrentFile(const std::optional<ZirFile> &file);
    // The bar's close button: no track, no list panel, no sound.
    Q_INVOKABLE void _onCloseTrackBottomBar();
    // What starting a video does to the music.
    void stopForVideo();
    Q_INVOKABLE void clearNotice();
    // Stores where the track stands and lets the player go (the application ends).
    void dispose();

    const std::optional<ZirFile> &currentFile() const { return m_currentFile; }
    qint64 currentFileId() const { return m_currentFile ? m_currentFile->id : 0; }
    QString currentTitle() const { return m_currentTitle; }
    QString currentArtist() const { return m_currentArtist; }
    QString currentThumbnail() const { return m_currentThumbnail; }
    const std::optional<ZirFolder> &folder() const { return m_folder; }
    qint64 folderId() const { return m_folder ? m_folder->id : 0; }
    const QList<ZirFile> &playList() const;
    PlaylistModel *playListModel() const { return m_playList.get(); }
    int loopType() const;
    bool isShuffle() const;
    bool showTrackList() const { return m_showTrackList; }
    int playerState() const { return m_playerState; }
    PlaybackState *playback() const { return m_playback.get(); }
    QString notice() const { return m_notice.text; }
    qint64 noticeFileId() const { return m_notice.fileId; }
    // The audio player; none before the first track, nor a little while after the track bar
    // was closed.
    MediaPlayer *audioPlayer() const { return m_player.get(); }
    static constexpr int releaseAfterCloseMs = 1500;

signals:
    void currentFileChanged();
    void loopTypeChanged();
    void isShuffleChanged();
    void showTrackListChanged();
    void playerStateChanged();
    void noticeChanged();

private:
    MediaPlayer *ensurePlayer();
    bool step(int direction);
    QList<ZirFile> playOrder(const QList<ZirFile> &files);
    void refreshPlayList();
    void onFileEnded(qint64 fileId, MediaPlayer::EndReason reason, const QString &error);
    void updatePlayerState();
    void setNotice(const QString &text, qint64 fileId);

    ObjectBox *m_store;
    PlayerMemory *m_memory;
    MediaPlayerFactory m_factory;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<PlaybackState> m_playback;
    std::unique_ptr<PlaylistModel> m_playList;
    std::optional<ZirFile> m_currentFile;
    QString m_currentTitle, m_currentArtist, m_currentThumbnail;
    std::optional<ZirFolder> m_folder;
    mutable std::optional<int> m_loopType;
    mutable std::optional<bool> m_shuffle;
    QList<qint64> m_shuffleOrder; // kept until shuffle is switched
    bool m_showTrackList = false;
    int m_playerState = stopped;
    bool m_completed = false; // the last track ended and nothing follows
    PlayerNotice m_notice;
    QTimer m_refresh; // store changes, gathered into one rebuild of the list
    QTimer m_release; // the player of a closed track bar goes a little later
};
