#pragma once

#include "data/dto/file.h"
#include "domain/services/library_actions.h"
#include "provider/media_player.h"
#include "provider/playback_state.h"
#include "provider/player_notice.h"
#include "provider/playlist_model.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class MusicPlayerProvider;
class ObjectBox;
class PlayerMemory;

// The shared video state: turns a file of a folder into a playlist of the folder's playable
// videos, drives the player and tells the video page and the mini video what plays. The player
// is made at the first video. The playlist and the listed videos are kept equal: when the
// folder changes, the player's playlist is changed in place and the video that plays goes on.
class VideoPlayerProvider final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool isPlayingVideo READ isPlayingVideo NOTIFY changed)
    Q_PROPERTY(bool isMiniSizePlayingVideo READ isMiniSizePlayingVideo NOTIFY changed)
    Q_PROPERTY(qint64 playingFileId READ playingFileId NOTIFY changed)
    Q_PROPERTY(QString playingTitle READ playingTitle NOTIFY changed)
    Q_PROPERTY(qint64 folderId READ folderId NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
    Q_PROPERTY(int loopType READ loopType NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(qint64 noticeFileId READ noticeFileId NOTIFY changed)
    Q_PROPERTY(PlaylistModel *videos READ videosModel CONSTANT)
    Q_PROPERTY(PlaybackState *playback READ playback CONSTANT)
    Q_PROPERTY(MediaPlayer *player READ player NOTIFY playerChanged)
public:
    struct Playlist {
        QList<PlayerEntry> medias; // the file id is each entry's "track"
        int index = 0;             // where playing starts
    };

    VideoPlayerProvider(ObjectBox *store, MusicPlayerProvider *music, PlayerMemory *memory,
                        MediaPlayerFactory factory, QObject *parent = nullptr);
    ~VideoPlayerProvider() override;

    // Opens the folder's videos at that file; ids of 0 keep what plays.
    Q_INVOKABLE void playingVideo(qint64 fileId, qint64 folderId);
    void getPlayListVideo(qint64 fileId, qint64 folderId);
    void setPlayList();
    Q_INVOKABLE void jumpIndex(int index);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void stopPlayingVideo();
    Q_INVOKABLE void setIsPlayingVideo(bool flag);
    Q_INVOKABLE void setIsMiniSizePlayingVideo(bool flag);
    // 0: the list plays once; 1: the video repeats; 2: the list repeats.
    Q_INVOKABLE void handleSetLoopType();
    // Deletes the listed video at that position from the library and its file to the trash,
    // by library_actions' rules (what it removed can be put back).
    Result<library_actions::Deletion>
    onRemoveFile(int index,
                 library_actions::OutsideFile outside = library_actions::OutsideFile::keepItem);
    // The position of that video in the list, or -1.
    Q_INVOKABLE int indexOfVideo(qint64 fileId) const;
    Q_INVOKABLE void clearNotice();
    void dispose();

    bool isPlaying() const;
    bool isPlayingVideo() const { return m_isPlayingVideo; }
    bool isMiniSizePlayingVideo() const { return m_isMiniSizePlayingVideo; }
    const QList<ZirFile> &videos() const;
    const Playlist &playlist() const { return m_playlist; }
    std::optional<ZirFile> playingFile() const;
    qint64 playingFileId() const;
    QString playingTitle() const { return m_playingTitle; }
    const std::optional<ZirFolder> &folder() const { return m_folder; }
    qint64 folderId() const { return m_folder ? m_folder->id : 0; }
    QString folderName() const { return m_folder ? m_folder->name : QString(); }
    int loopType() const;
    QString notice() const { return m_notice.text; }
    qint64 noticeFileId() const { return m_notice.fileId; }
    PlaylistModel *videosModel() const { return m_videos.get(); }
    PlaybackState *playback() const { return m_playback.get(); }
    // The player (for the video views); none before the first video, nor a little while
    // after the video was closed.
    MediaPlayer *player() const { return m_player.get(); }
    static constexpr int releaseAfterCloseMs = 1500;

signals:
    void changed();
    void playerChanged();

private:
    MediaPlayer *ensurePlayer();
    QList<ZirFile> folderVideos() const;
    void refreshFromStore();
    void applyLoop();
    void onCurrentFileChanged(qint64 fileId);
    int currentIndex() const;
    void onFileEnded(qint64 fileId, MediaPlayer::EndReason reason, const QString &error);
    void setNotice(const QString &text, qint64 fileId);

    ObjectBox *m_store;
    MusicPlayerProvider *m_music;
    PlayerMemory *m_memory;
    MediaPlayerFactory m_factory;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<PlaybackState> m_playback;
    std::unique_ptr<PlaylistModel> m_videos;
    Playlist m_playlist;
    std::optional<ZirFolder> m_folder;
    QString m_playingTitle;
    bool m_isPlayingVideo = false;
    bool m_isMiniSizePlayingVideo = false;
    bool m_watchingFolder = false; // the folder subscription of the last start
    qint64 m_startFileId = 0;
    qint64 m_jumpTarget = 0; // asked for and not started yet: next and previous go from it
    mutable std::optional<int> m_loopType;
    PlayerNotice m_notice;
    QTimer m_refresh; // store changes, gathered into one rebuild of the list
    QTimer m_release; // a player closed a while ago goes, with its decoders and picture
};
