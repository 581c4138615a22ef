#pragma once

#include "data/dto/file.h"
#include "provider/media_player.h"

#include <QList>
#include <QString>

class ObjectBox;

enum class MediaKind { video, audio };

// A file the players can play: of that kind's formats, downloaded successfully, and on disk at
// an absolute path.
bool isPlayable(const ZirFile &file, MediaKind kind);

// The playable files of a folder, in the order the store lists them.
QList<ZirFile> playableFilesInFolder(const ObjectBox &store, qint64 folderId, MediaKind kind);

QList<PlayerEntry> playerEntries(const QList<ZirFile> &files);
QList<qint64> fileIds(const QList<ZirFile> &files);
// The position of the file with that id, or -1.
int indexOfFile(const QList<ZirFile> &files, qint64 fileId);

// What the players show of a file, from its stored media information.
struct MediaLabels {
    QString title;     // "" when the information has none
    QString artist;    // the first artist, or ""
    QString thumbnail; // the picture's address, or ""
};
// Reads the information text from the store when the record came from a list without it.
MediaLabels mediaLabels(const ZirFile &file, const ObjectBox *store);
