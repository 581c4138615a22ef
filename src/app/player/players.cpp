/*
 * Builds the music and video player providers over one shared PlayerMemory, each with a factory
 * that makes an mpv player of its own kind, and sends a finished file to the desktop's player, the
 * music player, the mini frame or the video page. A single-shot timer lets a library loaded by
 * prepare() be unloaded again. The desktop media-control service is made once, on the first player
 * signal that finds either player holding something. dispose() drops that service before it
 * disposes both providers, and the destructor calls it too.
 */
#include "player/players.h"

#include "data/storage_services.h"
#include "data/store.h"
#include "player/mpris_service.h"
#include "player/mpv_api.h"
#include "player/mpv_player.h"
#include "provider/music_player_provider.h"
#include "provider/player_files.h"
#include "provider/player_memory.h"
#include "provider/video_player_provider.h"
#include "router.h"

#include <QDesktopServices>
#include <QFile>

namespace {

MediaPlayerFactory factory(MpvPlayerOptions options) {
    // Each call makes a fresh player from the captured copy of the options. A failure keeps its
    // error under the base result type, and a success is moved up to the MediaPlayer base.
    return [options]() -> Result<std::unique_ptr<MediaPlayer>> {
        Result<std::unique_ptr<MpvPlayer>> made = MpvPlayer::create(options);
        if (!made)
            return Result<std::unique_ptr<MediaPlayer>>::failure(made.error());
        return std::unique_ptr<MediaPlayer>(std::move(made).value());
    };
}

} // namespace

Players::Players(ObjectBox *store, StorageService *settings, Router *router, Options options,
                 QObject *parent)
    : QObject(parent), m_store(store), m_settings(settings), m_router(router),
      m_memory(std::make_unique<PlayerMemory>()) {
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    MpvPlayerOptions base;
    if (!options.library.isEmpty())
        base.library = options.library;
    // Kept for prepare(), which preloads the same library the factories use. With an empty option
    // this is the default value of MpvPlayerOptions.
    m_library = base.library;
    m_unloadPrepared.setSingleShot(true);
    // Each prepare() restarts the countdown, so the unload comes 60000 ms after the last call, not
    // the first.
    m_unloadPrepared.setInterval(preparedLibraryKeptMs);
    connect(&m_unloadPrepared, &QTimer::timeout, this, [] { MpvApi::unloadUnused(); });
    base.nullAudio = options.nullAudio;
    MpvPlayerOptions audio = base;
    // The music player's options differ from the video player's only in kind; both share the
    // library and the null-audio choice.
    audio.kind = MpvPlayerOptions::Kind::audio;
    m_music = std::make_shared<MusicPlayerProvider>(store, m_memory.get(), factory(audio));
    m_video =
        std::make_shared<VideoPlayerProvider>(store, m_music.get(), m_memory.get(), factory(base));
    // The desktop's media controls appear with the first player.
    connect(m_video.get(), &VideoPlayerProvider::playerChanged, this, &Players::startMpris);
    connect(m_music.get(), &MusicPlayerProvider::currentFileChanged, this, &Players::startMpris);
}

Players::~Players() {
    dispose();
}

void Players::dispose() {
    // The service was given raw pointers to both providers, so it goes before they are disposed.
    m_mpris.reset();
    if (m_video)
        m_video->dispose();
    if (m_music)
        m_music->dispose();
}

void Players::startMpris() {
    // Either signal can land here many times. An existing service, or two players with nothing
    // loaded, leave things as they are.
    if (m_mpris || (!m_video->player() && !m_music->audioPlayer()))
        return;
    m_mpris = std::make_unique<MprisService>(m_music.get(), m_video.get());
    connect(m_mpris.get(), &MprisService::raiseRequested, this, &Players::raiseRequested);
}

void Players::openFinishedFile(qint64 fileId, qint64 folderId) {
    const std::optional<ZirFile> file = m_store ? m_store->getFileRow(fileId) : std::nullopt;
    if (!file)
        return;
    if (m_settings && m_settings->isUseExternalPlayer()) {
        // The path goes to the desktop as it is; no shell sees it.
        openUrl(QUrl::fromLocalFile(file->path));
        return;
    }
    // An audio format goes to the music player, and the video is stopped before the music starts.
    if (enumFromValue<AudioFormat>(file->format)) {
        m_video->stopPlayingVideo();
        m_music->play(fileId, folderId);
        return;
    }
    if (m_music->showTrackList())
        m_music->toggleShowTrackList();
    // While the mini frame shows, the video plays in it and no page opens. Otherwise folder 7 and
    // file 42 push "/zir/video/7/42", with the folder first.
    if (m_video->isMiniSizePlayingVideo())
        m_video->playingVideo(fileId, folderId);
    else if (m_router)
        m_router->push(QStringLiteral("/zir/video/%1/%2").arg(folderId).arg(fileId));
}

void Players::expandMiniVideo() {
    m_video->setIsMiniSizePlayingVideo(false);
    if (m_router)
        m_router->push(QStringLiteral("/zir/video/0/0"));
}

void Players::prepare() {
    if (m_settings && m_settings->isUseExternalPlayer())
        return;
    MpvApi::loadInBackground(m_library); // at once when it is loaded already
    m_unloadPrepared.start();
}

bool Players::openExternally(qint64 fileId) {
    const std::optional<ZirFile> file = m_store ? m_store->getFileRow(fileId) : std::nullopt;
    // A row whose file is gone from disk returns false without asking the desktop.
    if (!file || !QFile::exists(file->path))
        return false;
    return openUrl(QUrl::fromLocalFile(file->path));
}

bool Players::isTextField(QObject *item) const {
    // inherits() compares class names, so subclasses of either text item count too.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}
