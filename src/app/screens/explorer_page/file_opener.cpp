/*
 * Opens a finished library record: it looks the record up in the store, checks that its download
 * succeeded and that its path names an existing file, then offers it to the app's audio or video
 * player and falls back to the system handler. Each early return names why nothing was opened.
 */
#include "screens/explorer_page/file_opener.h"

#include "data/storage_services.h"
#include "data/store.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

FileOpener::FileOpener(StorageService *settings, QObject *parent)
    : QObject(parent), m_settings(settings) {
    // Through the desktop's own handler, with the path as a file address: never a shell text.
    openWithSystem = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
}

FileOpener::Outcome FileOpener::openFile(qint64 id, qint64 folderId) {
    ObjectBox *box = objectbox();
    const std::optional<ZirFile> file = box ? box->getFileRow(id) : std::nullopt;
    if (!file)
        return Outcome::unknown;
    if (file->downloadStatus() != DownloadStatus::successful)
        return Outcome::notFinished;
    if (file->path.isEmpty() || !QFileInfo(file->path).isFile())
        return Outcome::missing;
    // With external playback on, the players are skipped entirely.
    const bool external = m_settings && m_settings->isUseExternalPlayer();
    if (!external) {
        // Audio is any format that parses as an AudioFormat; every other format goes to the video
        // player.
        const bool audio = enumFromValue<AudioFormat>(file->format).has_value();
        const auto &player = audio ? playAudio : playVideo;
        // An unset player, or one that declines, falls through to the system handler.
        if (player && player(*file, folderId))
            return Outcome::opened;
    }
    return openWithSystem && openWithSystem(file->path) ? Outcome::opened : Outcome::failed;
}
