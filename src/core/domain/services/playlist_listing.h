#pragma once

#include "domain/model/metadata.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <functional>

class ProcessRunner;
class QObject;

// What the download tool lists for a playlist link.
struct PlaylistListing {
    QString title;
    bool hasEntries = false;  // false: the link names a single item after all
    QList<VideoInfo> entries; // each with the media the listing names (listedMedia)
};

// Lists a playlist's entries with the download tool. Every listing writes its description into
// a folder of its own under the work folders, which is read and removed, so listings running
// side by side never read each other's entries. Any failure (the tool, a missing file, wrong
// JSON) ends with the error "Error". The tool may start later, once the tools are looked up;
// a listing stopped through the returned runner and deleted ends without calling `done`,
// whether its tool runs yet or not. The runner belongs to `owner`, which stops it when it goes.
ProcessRunner *fetchPlaylist(const QString &url, QObject *owner,
                             std::function<void(const Result<PlaylistListing> &)> done);

// Reads a playlist description text.
Result<PlaylistListing> readPlaylistDescription(const QByteArray &json);
