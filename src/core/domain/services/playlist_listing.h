#pragma once

#include "domain/model/metadata.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <functional>

// What the download tool lists for a playlist link.
struct PlaylistListing {
    QString title;
    bool hasEntries = false; // false: the link names a single item after all
    QList<VideoInfo> entries;
};

// Lists a playlist's entries with the download tool, run in `baseDir`, which writes the
// description to "<baseDir>/playlist.info.json"; the file is read and deleted. Any failure
// (the tool, a missing file, wrong JSON) ends with the error "Error".
void fetchPlaylist(const QString &url, const QString &baseDir,
                   std::function<void(const Result<PlaylistListing> &)> done);

// Reads a playlist description text.
Result<PlaylistListing> readPlaylistDescription(const QByteArray &json);
