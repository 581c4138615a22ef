#include "domain/services/already_downloaded.h"

#include "data/store.h"

#include <QFileInfo>

#include <cstdlib>

namespace already_downloaded {

std::optional<ZirFile> find(const ObjectBox &store, const MediaKey &key, const Wanted &wanted) {
    const bool isVideo = enumFromValue<VideoFormat>(wanted.format).has_value();
    for (const ZirFile &file : store.filesOfMedia(key, DownloadStatus::successful)) {
        if (file.id == wanted.exceptId || file.format != wanted.format)
            continue;
        if (isVideo && file.videoQuality != wanted.videoQuality)
            continue;
        // Lengths are whole seconds, rounded by whoever wrote them.
        if (std::llabs(file.duration - wanted.duration) > 1)
            continue;
        if (!QFileInfo(file.path).isFile()) // gone from disk: downloading it is no repeat
            continue;
        return file;
    }
    return std::nullopt;
}

} // namespace already_downloaded
