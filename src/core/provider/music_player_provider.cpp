/*
 * Plays one audio track at a time and builds the track list from the track's folder. play() reads
 * the file and folder from the store, rebuilds the list through playOrder() and hands the player
 * only the single track. When a track ends, onFileEnded() calls step() to pick the next one by
 * loop mode. Store changes reach the list through a 200 ms single-shot timer. The player is made
 * on first use by ensurePlayer() and dropped by dispose(), either from the release timer after the
 * bar closes or from the destructor.
 */
#include "provider/music_player_provider.h"

#include "data/store.h"
#include "provider/playback_state.h"
#include "provider/player_files.h"
#include "provider/player_memory.h"
#include "provider/playlist_model.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace {
// The key under which loop mode and playback are kept in the player memory.
const QString playerName = QStringLiteral("music");
}

MusicPlayerProvider::MusicPlayerProvider(ObjectBox *store, PlayerMemory *memory,
                                         MediaPlayerFactory factory, QObject *parent)
    : QObject(parent), m_store(store), m_memory(memory), m_factory(std::move(factory)),
      m_playback(std::make_unique<PlaybackState>(playerName, memory)),
      m_playList(std::make_unique<PlaylistModel>(store)) {
    // Starts the current track again within its folder; does nothing when no track is set.
    m_playback->replay = [this] {
        if (m_currentFile)
            play(m_currentFile->id, folderId());
    };
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(200);
    // Each store change restarts the timer, so a burst of changes within 200 ms rebuilds the list
    // once.
    connect(&m_refresh, &QTimer::timeout, this, &MusicPlayerProvider::refreshPlayList);
    // Not at once: a track started straight after keeps the same player.
    m_release.setSingleShot(true);
    m_release.setInterval(releaseAfterCloseMs);
    connect(&m_release, &QTimer::timeout, this, [this] {
        // A track started before the timer ran keeps the player.
        if (!m_currentFile)
            dispose();
    });
    if (m_store) {
        // The timer is the context, so these connections end with it; changes are ignored while no
        // folder is listed.
        connect(m_store, &ObjectBox::filesChanged, &m_refresh, [this] {
            if (m_folder)
                m_refresh.start();
        });
        connect(m_store, &ObjectBox::foldersChanged, &m_refresh, [this] {
            if (m_folder)
                m_refresh.start();
        });
    }
}

MusicPlayerProvider::~MusicPlayerProvider() {
    dispose();
}

const QList<ZirFile> &MusicPlayerProvider::playList() const {
    return m_playList->files();
}

int MusicPlayerProvider::loopType() const {
    if (!m_loopType)
        m_loopType = m_memory ? m_memory->loopType(playerName, 0) : 0;
    return *m_loopType;
}

bool MusicPlayerProvider::isShuffle() const {
    if (!m_shuffle)
        m_shuffle = m_memory && m_memory->shuffle();
    return *m_shuffle;
}

MediaPlayer *MusicPlayerProvider::ensurePlayer() {
    if (m_player)
        return m_player.get();
    Result<std::unique_ptr<MediaPlayer>> made =
        m_factory ? m_factory()
                  : Result<std::unique_ptr<MediaPlayer>>::failure(QStringLiteral("no player"));
    // On failure the reason goes to the notice and null is returned, so every caller must check
    // for a missing player.
    if (!made) {
        qCWarning(lcPlayer).noquote() << "The music player is not available:" << made.error();
        setNotice(qtTrId("playerUnavailable").arg(made.error()), currentFileId());
        return nullptr;
    }
    m_player = std::move(made).value();
    m_player->setLoop(MediaPlayer::Loop::none); // the provider picks what follows a track
    connect(m_player.get(), &MediaPlayer::fileEnded, this, &MusicPlayerProvider::onFileEnded);
    connect(m_player.get(), &MediaPlayer::pausedChanged, this,
            &MusicPlayerProvider::updatePlayerState);
    connect(m_player.get(), &MediaPlayer::idleChanged, this,
            &MusicPlayerProvider::updatePlayerState);
    connect(m_player.get(), &MediaPlayer::fileLoaded, this, [this](qint64 fileId) {
        // A notice is cleared only when the file it names is the current one and has loaded.
        if (fileId == currentFileId() && m_notice.fileId == fileId)
            clearNotice();
    });
    m_playback->attach(m_player.get());
    return m_player.get();
}

void MusicPlayerProvider::play(qint64 fileId, qint64 folderId) {
    // The folder is looked up even when the file is missing; when the folder is not found,
    // m_folder becomes empty and the old list stays.
    const std::optional<ZirFile> file = m_store ? m_store->getFile(fileId) : std::nullopt;
    m_folder = m_store ? m_store->getFolderById(folderId) : std::nullopt;
    if (m_folder)
        setPlayList(playOrder(playableFilesInFolder(*m_store, m_folder->id, MediaKind::audio)));
    if (!file) {
        emit currentFileChanged(); // the folder may have changed
        return;
    }
    setCurrentFile(file);
    qCDebug(lcPlayer) << "check play";
    // A new start clears the end state that updatePlayerState() reports.
    m_completed = false;
    // Only an existing file at an absolute path goes to the player.
    if (!QDir::isAbsolutePath(file->path) || !QFileInfo(file->path).isFile()) {
        if (m_player)
            m_player->stop();
        setNotice(
            qtTrId("cannotPlayFile").arg(m_currentTitle.isEmpty() ? file->title : m_currentTitle),
            file->id);
        return;
    }
    MediaPlayer *player = ensurePlayer();
    if (!player)
        return;
    // A notice about this same file stays until fileLoaded shows it plays.
    if (m_notice.fileId != file->id)
        clearNotice();
    // The player gets one entry only; the provider keeps the list and picks what follows.
    player->open({{file->id, QDir::cleanPath(file->path)}}, file->id);
    player->setPaused(false);
}

QList<ZirFile> MusicPlayerProvider::playOrder(const QList<ZirFile> &files) {
    if (!isShuffle()) {
        // Without shuffle the list is the folder's files in reverse: a, b, c becomes c, b, a.
        QList<ZirFile> reversed(files.crbegin(), files.crend());
        return reversed;
    }
    // The shuffled order stays as it is while shuffle stays on; files that came since are put
    // in at random places, files that left are dropped.
    QHash<qint64, ZirFile> byId;
    for (const ZirFile &file : files)
        byId.insert(file.id, file);
    QList<qint64> order;
    // Ids still in the folder keep their shuffled order.
    for (const qint64 id : std::as_const(m_shuffleOrder)) {
        if (byId.contains(id))
            order.append(id);
    }
    const QSet<qint64> kept(order.cbegin(), order.cend());
    QRandomGenerator *random = QRandomGenerator::global();
    for (const ZirFile &file : files) {
        if (!kept.contains(file.id))
            order.insert(int(random->bounded(order.size() + 1)), file.id);
    }
    m_shuffleOrder = order;
    QList<ZirFile> result;
    for (const qint64 id : std::as_const(order))
        result.append(byId.value(id));
    return result;
}

void MusicPlayerProvider::refreshPlayList() {
    if (!m_folder || !m_store)
        return;
    // Read again, because the folder may have been deleted; then the list empties.
    m_folder = m_store->getFolderById(m_folder->id);
    if (!m_folder) {
        setPlayList({});
        return;
    }
    setPlayList(playOrder(playableFilesInFolder(*m_store, m_folder->id, MediaKind::audio)));
}

bool MusicPlayerProvider::next() {
    return step(1);
}

bool MusicPlayerProvider::previous() {
    return step(-1);
}

// The track `direction` places away (1 the next, -1 the previous): the same track while it
// loops, the other end of the list when the list loops.
bool MusicPlayerProvider::step(int direction) {
    const QList<ZirFile> list = playList();
    const int n = int(list.size());
    // When the current track is not in the list, i is -1, so next gives the first track and
    // previous gives nothing unless the list loops. Example: with 3 tracks, i = 2 and next, to = 3
    // is out of range and only loop 2 wraps to list[0].
    const int i = m_currentFile ? indexOfFile(list, m_currentFile->id) : -1;
    const int to = i + direction;
    std::optional<qint64> target;
    if (loopType() == 1)
        target = currentFileId();
    else if (to >= 0 && to < n)
        target = list[to].id;
    else if (loopType() == 2 && n > 0)
        target = list[direction > 0 ? 0 : n - 1].id;
    // Repeating the track when none is set gives 0 and starts nothing.
    if (!target || *target == 0)
        return false;
    play(*target, folderId());
    return true;
}

void MusicPlayerProvider::stop() {
    if (m_player)
        m_player->stop();
}

void MusicPlayerProvider::setPlayList(const QList<ZirFile> &list) {
    m_playList->setFiles(list);
}

void MusicPlayerProvider::toggleShuffle() {
    // Clearing the order makes the rebuild shuffle again from scratch.
    m_shuffle = !isShuffle();
    m_shuffleOrder.clear();
    if (m_memory)
        m_memory->setShuffle(*m_shuffle);
    emit isShuffleChanged();
    refreshPlayList();
}

void MusicPlayerProvider::toggleShowTrackList() {
    m_showTrackList = !m_showTrackList;
    emit showTrackListChanged();
}

void MusicPlayerProvider::handleSetLoopType() {
    // Cycles 0, 1, 2, 0 and stores the new mode in memory.
    m_loopType = (loopType() + 1) % 3;
    if (m_memory)
        m_memory->setLoopType(playerName, *m_loopType);
    emit loopTypeChanged();
}

void MusicPlayerProvider::setPlayerState(PlayerState state) {
    if (state == m_playerState)
        return;
    m_playerState = state;
    emit playerStateChanged();
}

void MusicPlayerProvider::updatePlayerState() {
    // No player or an idle one means stopped, or completed when the last track ended with nothing
    // after it.
    if (!m_player || m_player->idle())
        setPlayerState(m_completed ? completed : stopped);
    else
        setPlayerState(m_player->paused() ? paused : playing);
}

void MusicPlayerProvider::setCurrentFile(const std::optional<ZirFile> &file) {
    m_currentFile = file;
    const MediaLabels labels = file ? mediaLabels(*file, m_store) : MediaLabels{};
    m_currentTitle = labels.title;
    m_currentArtist = labels.artist;
    m_currentThumbnail = labels.thumbnail;
    // Id 0 clears the playing mark in the list.
    m_playList->setPlayingFileId(file ? file->id : 0);
    if (!file)
        clearNotice();
    emit currentFileChanged();
}

void MusicPlayerProvider::_onCloseTrackBottomBar() {
    setCurrentFile(std::nullopt);
    if (m_showTrackList)
        toggleShowTrackList();
    stop();
    // The player goes after releaseAfterCloseMs, unless a track starts before then.
    if (m_player)
        m_release.start();
}

void MusicPlayerProvider::stopForVideo() {
    setCurrentFile(std::nullopt);
    stop();
    if (m_player)
        m_release.start();
}

void MusicPlayerProvider::onFileEnded(qint64 fileId, MediaPlayer::EndReason reason,
                                      const QString &error) {
    if (!m_currentFile || fileId != m_currentFile->id)
        return; // a track that was replaced already
    if (reason == MediaPlayer::EndReason::error) {
        // A track that cannot be played is reported; going on would spin through the list.
        qCWarning(lcPlayer).noquote() << "Cannot play" << m_currentFile->path << error;
        setNotice(qtTrId("cannotPlayFile")
                      .arg(m_currentTitle.isEmpty() ? m_currentFile->title : m_currentTitle),
                  fileId);
        updatePlayerState();
        return;
    }
    if (reason != MediaPlayer::EndReason::eof)
        return;
    if (!next()) {
        // When next() finds nothing to start, the track stays current and reports completed.
        m_completed = true; // nothing follows: Play starts this track again
        updatePlayerState();
    }
}

void MusicPlayerProvider::setNotice(const QString &text, qint64 fileId) {
    m_notice = {text, fileId};
    emit noticeChanged();
}

void MusicPlayerProvider::clearNotice() {
    // clear() tells whether there was a notice, so only a real change is signalled.
    if (m_notice.clear())
        emit noticeChanged();
}

void MusicPlayerProvider::dispose() {
    // Stopped first, so a pending release cannot run after the player is gone.
    m_release.stop();
    if (!m_player)
        return;
    // The playback state lets go of the player before the player is destroyed.
    m_playback->release();
    m_player.reset();
}
