#pragma once

#include "data/dto/file.h"
#include "domain/model/media_key.h"

#include <optional>

class ObjectBox;

// The library is the record of what was downloaded: a request whose media is there already,
// finished in the same form with its file still on disk, need not run again.
namespace already_downloaded {

// What a request asks for, beside the media itself.
struct Wanted {
    QString format;       // "mp4", "mp3", ...
    QString videoQuality; // the height; only video compares it
    qint64 duration = 0;  // the length kept: a clip of the media is another thing than all of it
    qint64 exceptId = 0;  // the request's own item
};

// The newest finished item of that media in that form, or none.
std::optional<ZirFile> find(const ObjectBox &store, const MediaKey &key, const Wanted &wanted);

} // namespace already_downloaded
