#pragma once

#include "utils/result.h"

class ObjectBox;

// Makes the seven root folders (All, Audio, Video, Playlist, Collections, Download, Browser),
// in this order, each only when no folder of its type exists yet; a new store gives them the
// ids 1 to 7.
Status createRootFolder(ObjectBox &store);

// Ids of the root folders in a new store, which the download requests file new items under.
namespace root_folder_id {
inline constexpr qint64 all = 1;
inline constexpr qint64 audio = 2;
inline constexpr qint64 video = 3;
inline constexpr qint64 playlist = 4;
inline constexpr qint64 collections = 5;
inline constexpr qint64 download = 6;
inline constexpr qint64 browser = 7;
} // namespace root_folder_id
