#include "screens/video_play/video_player_view.h"

#include "player/mpv_api.h"
#include "provider/video_player_provider.h"
#include "screens/explorer_page/library_menus.h"
#include "utils/log_categories.h"
#include "utils/service_registry.h"

#include <QDebug>
#include <QTimer>

VideoPlayerView::VideoPlayerView(QObject *parent)
    : QObject(parent),
      _videoPlayerProvider(ServiceRegistry::instance().find<VideoPlayerProvider>().get()) {}

void VideoPlayerView::setFileId(qint64 fileId) {
    if (fileId == m_fileId)
        return;
    m_fileId = fileId;
    // The page is about to play: the player's library loads while the rest of it is built.
    if (fileId != 0 && _videoPlayerProvider && !_videoPlayerProvider->player())
        MpvApi::loadInBackground();
    emit idsChanged();
}

VideoPlayerView::~VideoPlayerView() {
    qCDebug(lcPlayer) << "Dispose VideoPlayerView";
    if (!_videoPlayerProvider)
        return;
    // Just after the page has gone: a video that still plays goes on in the mini frame.
    QPointer<VideoPlayerProvider> provider = _videoPlayerProvider;
    QTimer::singleShot(0, provider, [provider] {
        if (provider && provider->isPlayingVideo())
            provider->setIsMiniSizePlayingVideo(true);
    });
}

void VideoPlayerView::start() {
    if (!_videoPlayerProvider)
        return;
    _videoPlayerProvider->setIsMiniSizePlayingVideo(false); // the page shows the picture now
    _videoPlayerProvider->playingVideo(m_fileId, m_folderId);
}

void VideoPlayerView::onTapItem(int index) {
    qCDebug(lcPlayer).noquote() << "onTapItem " + QString::number(index);
    if (_videoPlayerProvider)
        _videoPlayerProvider->jumpIndex(index);
}

void VideoPlayerView::handleRemove(int index, bool noteShown) {
    if (!_videoPlayerProvider)
        return;
    Result<library_actions::Deletion> deleted =
        _videoPlayerProvider->onRemoveFile(index, LibraryMenus::outsideFile(noteShown));
    if (m_menus)
        m_menus->report(std::move(deleted), {});
    else if (!deleted)
        qCDebug(lcPlayer).noquote() << deleted.error();
}
