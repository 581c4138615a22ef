/*
 * Runs the video player. It builds the playlist from the playable videos of one folder, in the
 * reverse of the store's order, and creates the MediaPlayer through the factory only when playback
 * first needs one. It keeps the list model, the player's entries and the PlaybackState in step.
 * While a folder is watched, store changes are gathered by a 200 ms single-shot timer and applied
 * by refreshFromStore, which changes the entries without reopening the player. Closing stops the
 * player and frees it after a delay unless a view opens again. A file that fails to play sets a
 * notice tied to that file, which clears once the file loads.
 */
#include "provider/video_player_provider.h"

#include "data/store.h"
#include "provider/music_player_provider.h"
#include "provider/playback_state.h"
#include "provider/player_files.h"
#include "provider/player_memory.h"
#include "provider/playlist_model.h"
#include "utils/log_categories.h"

#include <QDebug>

namespace {
// This name keys the video player's volume and loop type in PlayerMemory.
const QString playerName = QStringLiteral("video");
}

VideoPlayerProvider::VideoPlayerProvider(ObjectBox *store, MusicPlayerProvider *music,
                                         PlayerMemory *memory, MediaPlayerFactory factory,
                                         QObject *parent)
    : QObject(parent), m_store(store), m_music(music), m_memory(memory),
      m_factory(std::move(factory)),
      m_playback(std::make_unique<PlaybackState>(playerName, memory)),
      m_videos(std::make_unique<PlaylistModel>(store)) {
    // PlaybackState::play calls this when the player is idle. It restarts the video that was
    // playing if it is still listed; otherwise it reopens the whole playlist at its index.
    m_playback->replay = [this] {
        if (m_player && playingFileId() != 0)
            m_player->playEntry(playingFileId());
        else if (!m_playlist.medias.isEmpty())
            setPlayList();
    };
    // Each change restarts the timer, so a burst of store signals within 200 ms leads to one
    // refresh.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(200);
    connect(&m_refresh, &QTimer::timeout, this, &VideoPlayerProvider::refreshFromStore);
    if (m_store) {
        const auto folderChanged = [this] {
            if (m_watchingFolder)
                m_refresh.start();
        };
        // Changes are ignored unless a folder is watched. Using m_refresh as the context ties the
        // connections to the timer's lifetime.
        connect(m_store, &ObjectBox::filesChanged, &m_refresh, folderChanged);
        connect(m_store, &ObjectBox::foldersChanged, &m_refresh, folderChanged);
    }
    // Not at once: a video opened again straight after keeps the same player.
    m_release.setSingleShot(true);
    m_release.setInterval(releaseAfterCloseMs);
    connect(&m_release, &QTimer::timeout, this, [this] {
        // The player is freed only if neither the full nor the mini view has opened meanwhile.
        if (!m_isPlayingVideo && !m_isMiniSizePlayingVideo)
            dispose();
    });
}

VideoPlayerProvider::~VideoPlayerProvider() {
    // dispose stores the playing file's position before the player is destroyed.
    dispose();
}

const QList<ZirFile> &VideoPlayerProvider::videos() const {
    return m_videos->files();
}

bool VideoPlayerProvider::isPlaying() const {
    return m_player && !m_player->idle() && !m_player->paused();
}

qint64 VideoPlayerProvider::playingFileId() const {
    if (!m_player)
        return 0;
    const qint64 id = m_player->currentFileId();
    // The player's current file counts only while it is in the list; a file that left it gives 0.
    return indexOfFile(videos(), id) >= 0 ? id : 0;
}

std::optional<ZirFile> VideoPlayerProvider::playingFile() const {
    const int index = indexOfFile(videos(), playingFileId());
    return index >= 0 ? std::optional<ZirFile>(videos()[index]) : std::nullopt;
}

int VideoPlayerProvider::loopType() const {
    // The loop type is read from memory once and cached. The default of 2 makes applyLoop loop the
    // whole playlist.
    if (!m_loopType)
        m_loopType = m_memory ? m_memory->loopType(playerName, 2) : 2;
    return *m_loopType;
}

MediaPlayer *VideoPlayerProvider::ensurePlayer() {
    if (m_player)
        return m_player.get();
    // If the factory is missing or fails, a warning is logged, a notice is tied to the file that
    // was asked for, and null is returned. Each later call tries again.
    Result<std::unique_ptr<MediaPlayer>> made =
        m_factory ? m_factory()
                  : Result<std::unique_ptr<MediaPlayer>>::failure(QStringLiteral("no player"));
    if (!made) {
        qCWarning(lcPlayer).noquote() << "The video player is not available:" << made.error();
        setNotice(qtTrId("playerUnavailable").arg(made.error()), m_startFileId);
        return nullptr;
    }
    m_player = std::move(made).value();
    connect(m_player.get(), &MediaPlayer::currentFileChanged, this,
            &VideoPlayerProvider::onCurrentFileChanged);
    connect(m_player.get(), &MediaPlayer::pausedChanged, this, &VideoPlayerProvider::changed);
    connect(m_player.get(), &MediaPlayer::idleChanged, this, &VideoPlayerProvider::changed);
    connect(m_player.get(), &MediaPlayer::fileEnded, this, &VideoPlayerProvider::onFileEnded);
    // Once the player starts a file, currentIndex follows the player again instead of the last
    // jump.
    connect(m_player.get(), &MediaPlayer::fileStarted, this, [this] { m_jumpTarget = 0; });
    connect(m_player.get(), &MediaPlayer::fileLoaded, this, [this](qint64 fileId) {
        if (fileId == m_notice.fileId)
            clearNotice();
    });
    m_playback->attach(m_player.get());
    emit playerChanged();
    return m_player.get();
}

void VideoPlayerProvider::playingVideo(qint64 fileId, qint64 folderId) {
    qCDebug(lcPlayer) << "playing video";
    // A zero file or folder id changes nothing.
    if (fileId == 0 || folderId == 0)
        return; // the player goes on with what it plays
    getPlayListVideo(fileId, folderId);
    // The list is filled first and the player opened with it; only then do store changes start
    // refreshing it.
    setPlayList();
    m_watchingFolder = true;
}

QList<ZirFile> VideoPlayerProvider::folderVideos() const {
    if (!m_store || !m_folder)
        return {};
    const QList<ZirFile> files = playableFilesInFolder(*m_store, m_folder->id, MediaKind::video);
    // The playable videos are used in the reverse of the store's order.
    return QList<ZirFile>(files.crbegin(), files.crend());
}

void VideoPlayerProvider::getPlayListVideo(qint64 fileId, qint64 folderId) {
    qCDebug(lcPlayer) << "get playlist video";
    m_startFileId = fileId;
    // Any music is stopped first, so only one player sounds.
    if (m_music)
        m_music->stopForVideo();
    setIsPlayingVideo(true);
    m_folder = m_store ? m_store->getFolderById(folderId) : std::nullopt;
    // For an unknown folder, the view is still marked as playing, but the previous list and
    // playlist stay.
    if (!m_folder)
        return;
    m_videos->setFiles(folderVideos());
    m_playlist.medias = playerEntries(videos());
    // A file that is not in the list starts the playlist at its first entry.
    m_playlist.index = qMax(0, indexOfFile(videos(), fileId));
    emit changed();
}

void VideoPlayerProvider::setPlayList() {
    qCDebug(lcPlayer) << "set playlist";
    MediaPlayer *player = ensurePlayer();
    if (!player)
        return;
    applyLoop();
    // An empty playlist stops the player instead of opening nothing.
    if (m_playlist.medias.isEmpty()) {
        player->stop();
        return;
    }
    player->open(m_playlist.medias, m_playlist.medias[m_playlist.index].fileId);
    player->setPaused(false);
}

void VideoPlayerProvider::refreshFromStore() {
    if (!m_store || !m_folder)
        return;
    // If the folder is gone, m_folder becomes empty, folderVideos gives no files, and the player
    // is stopped below.
    m_folder = m_store->getFolderById(m_folder->id);
    const QList<ZirFile> fresh = folderVideos();
    const qint64 playing = playingFileId();
    // This is checked against the new list before the model changes, while the playing id is still
    // resolved against the old one.
    const bool playingStays = indexOfFile(fresh, playing) >= 0;
    m_videos->setFiles(fresh);
    m_playlist.medias = playerEntries(fresh);
    // When the playing video left, the index falls to 0, matching the first remaining video that
    // the player is given.
    m_playlist.index = qMax(0, indexOfFile(fresh, playing));
    if (m_player) {
        if (fresh.isEmpty()) {
            m_player->stop();
        } else {
            // The video that plays goes on; when it left, the first one that remains plays.
            m_player->setEntries(m_playlist.medias, playingStays ? 0 : fresh.first().id);
            applyLoop();
        }
    }
    emit changed();
}

void VideoPlayerProvider::applyLoop() {
    if (!m_player)
        return;
    // 0 stops at the list's end, 1 repeats the file, and any other value loops the playlist.
    switch (loopType()) {
    case 0:
        m_player->setLoop(MediaPlayer::Loop::none);
        break;
    case 1:
        m_player->setLoop(MediaPlayer::Loop::file);
        break;
    default:
        m_player->setLoop(MediaPlayer::Loop::playlist);
        break;
    }
}

void VideoPlayerProvider::jumpIndex(int index) {
    // Without a player, or with an index out of range, nothing happens.
    if (m_player && index >= 0 && index < videos().size()) {
        m_jumpTarget = videos()[index].id;
        m_player->playEntry(m_jumpTarget);
        m_player->setPaused(false);
    }
}

int VideoPlayerProvider::currentIndex() const {
    // Presses that follow each other quickly go on from the video asked for last.
    return indexOfFile(videos(), m_jumpTarget != 0 ? m_jumpTarget : playingFileId());
}

void VideoPlayerProvider::next() {
    // With 3 videos at index 2, the next one wraps to 0 only under loop type 2. When nothing is
    // listed as current, the index is -1 and the next video is the first.
    const int n = int(videos().size());
    const int i = currentIndex();
    if (i + 1 < n)
        jumpIndex(i + 1);
    else if (loopType() == 2 && n > 0)
        jumpIndex(0);
}

void VideoPlayerProvider::previous() {
    const int n = int(videos().size());
    // From the first video, or with nothing current, the previous one is the last only under loop
    // type 2.
    const int i = currentIndex();
    if (i - 1 >= 0)
        jumpIndex(i - 1);
    else if (loopType() == 2 && n > 0)
        jumpIndex(n - 1);
}

void VideoPlayerProvider::stopPlayingVideo() {
    qCDebug(lcPlayer) << "stop video player";
    setIsPlayingVideo(false);
    setIsMiniSizePlayingVideo(false);
    // The player is only stopped here; the release timer frees it later unless a view opens again.
    if (m_player) {
        m_player->stop();
        m_release.start();
    }
    m_watchingFolder = false;
    // A pending refresh is dropped along with the watching.
    m_refresh.stop();
}

void VideoPlayerProvider::setIsPlayingVideo(bool flag) {
    if (flag == m_isPlayingVideo)
        return;
    m_isPlayingVideo = flag;
    emit changed();
}

void VideoPlayerProvider::setIsMiniSizePlayingVideo(bool flag) {
    if (flag == m_isMiniSizePlayingVideo)
        return;
    m_isMiniSizePlayingVideo = flag;
    emit changed();
}

void VideoPlayerProvider::handleSetLoopType() {
    // The loop type cycles 0, 1, 2, 0; the new value is stored, sent to the player and announced.
    m_loopType = (loopType() + 1) % 3;
    if (m_memory)
        m_memory->setLoopType(playerName, *m_loopType);
    applyLoop();
    emit changed();
}

Result<library_actions::Deletion>
VideoPlayerProvider::onRemoveFile(int index, library_actions::OutsideFile outside) {
    if (index < 0 || index >= videos().size())
        return Result<library_actions::Deletion>::failure(
            QStringLiteral("That video is no longer listed"));
    // The deletion's result is returned as it is. The refresh below runs whether or not the
    // deletion succeeded.
    Result<library_actions::Deletion> deleted =
        library_actions::deleteFile(videos()[index].id, outside);
    // The list and the player's playlist follow at once; a file moved to the trash meanwhile
    // keeps playing from there until the player moves on.
    refreshFromStore();
    return deleted;
}

int VideoPlayerProvider::indexOfVideo(qint64 fileId) const {
    return indexOfFile(videos(), fileId);
}

void VideoPlayerProvider::onCurrentFileChanged(qint64 fileId) {
    // The playing mark and the title follow the player's file; a file that is not listed gives an
    // empty title.
    m_videos->setPlayingFileId(fileId);
    const int index = indexOfFile(videos(), fileId);
    m_playingTitle = index >= 0 ? mediaLabels(videos()[index], m_store).title : QString();
    emit changed();
}

void VideoPlayerProvider::onFileEnded(qint64 fileId, MediaPlayer::EndReason reason,
                                      const QString &error) {
    // Only failures raise a notice; files that end normally or stop are left alone.
    if (reason != MediaPlayer::EndReason::error)
        return;
    const int index = indexOfFile(videos(), fileId);
    const QString name = index >= 0 ? mediaLabels(videos()[index], m_store).title : QString();
    qCWarning(lcPlayer).noquote() << "Cannot play video" << fileId << error;
    setNotice(
        qtTrId("cannotPlayFile").arg(name.isEmpty() && index >= 0 ? videos()[index].title : name),
        fileId);
    // mpv goes on with the next video by itself, and stops once every one has failed.
}

void VideoPlayerProvider::setNotice(const QString &text, qint64 fileId) {
    m_notice = {text, fileId};
    emit changed();
}

void VideoPlayerProvider::clearNotice() {
    if (m_notice.clear())
        emit changed();
}

void VideoPlayerProvider::dispose() {
    // The pending release is stopped so it cannot run again after this call.
    m_release.stop();
    if (!m_player)
        return;
    // PlaybackState stores the tracked position and detaches before the player is destroyed.
    m_playback->release();
    m_player.reset();
    emit playerChanged();
    qCDebug(lcPlayer) << "dispose video player";
}
