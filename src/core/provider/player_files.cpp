/*
 * Picks the files of a folder that a player can open and turns them into what the players and
 * lists need. That means entries with cleaned paths, plain id lists, an index lookup, and the
 * title, artist and picture shown for a file. The labels come from the file's stored metadata,
 * which is read from the store when the given record lacks it.
 */
#include "provider/player_files.h"

#include "data/store.h"
#include "domain/services/files_services.h"

#include <QDir>

bool isPlayable(const ZirFile &file, MediaKind kind) {
    // Video players accept only video formats and music players only audio formats. A format that
    // does not parse as the kind's enum rejects the file.
    const bool formatFits = kind == MediaKind::video
                                ? enumFromValue<VideoFormat>(file.format).has_value()
                                : enumFromValue<AudioFormat>(file.format).has_value();
    // A relative path would be resolved against whatever folder the program runs in.
    return formatFits && file.downloadStatus() == DownloadStatus::successful &&
           QDir::isAbsolutePath(file.path) && FileService::instance().isExistFile(file.path);
}

QList<ZirFile> playableFilesInFolder(const ObjectBox &store, qint64 folderId, MediaKind kind) {
    QList<ZirFile> files;
    // The store's order is kept; callers such as the video player reverse it themselves.
    for (const ZirFile &file : store.getAllFileInParentFolder(folderId)) {
        if (isPlayable(file, kind))
            files.append(file);
    }
    return files;
}

QList<PlayerEntry> playerEntries(const QList<ZirFile> &files) {
    QList<PlayerEntry> entries;
    entries.reserve(files.size());
    for (const ZirFile &file : files)
        entries.append({file.id, QDir::cleanPath(file.path)});
    return entries;
}

QList<qint64> fileIds(const QList<ZirFile> &files) {
    QList<qint64> ids;
    ids.reserve(files.size());
    for (const ZirFile &file : files)
        ids.append(file.id);
    return ids;
}

int indexOfFile(const QList<ZirFile> &files, qint64 fileId) {
    // This is a linear search that returns the first match, so an id absent from the list, such as
    // 0, gives -1.
    for (int i = 0; i < files.size(); ++i) {
        if (files[i].id == fileId)
            return i;
    }
    return -1;
}

MediaLabels mediaLabels(const ZirFile &file, const ObjectBox *store) {
    std::optional<ZirFile> whole;
    // The full record is read only when the given one has no metadata loaded and a store is
    // available. If the store finds nothing, the given record is used.
    if (!file.metaDataLoaded && store)
        whole = store->getFile(file.id);
    const Result<VideoInfo> info = (whole ? *whole : file).metadata();
    // When the metadata cannot be read, every label is empty.
    if (!info)
        return {};
    MediaLabels labels;
    labels.title = info->title.value_or(QString());
    // The artist list wins over the single artist field; only its first name is shown.
    if (!info->artists.isEmpty())
        labels.artist = info->artists.first();
    else
        labels.artist = info->artist.value_or(QString());
    labels.thumbnail = info->thumbnail.value_or(QString());
    return labels;
}
