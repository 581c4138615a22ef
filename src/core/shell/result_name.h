#pragma once

#include "domain/model/metadata.h"
#include "utils/result.h"

#include <QString>

// The name a finished download gets in the download folder.
struct ResultName {
    QString title;    // the file's name without extension, also the item's title
    QString fileName; // title + "." + extension
};

// The media's title made safe for a file name (control characters become blanks). An empty or
// missing title falls back to the media's id, else "download". When a file in `baseDir` already
// carries that name (with any extension), "_" and the item's id are added. The name is
// shortened, in bytes, so that it fits the file system's limit with room for "_<id>" and the
// extension.
ResultName chooseResultName(const VideoInfo &info, const QString &baseDir, qint64 fileId,
                            const QString &extension);

// Moves a file, across file systems too; an existing target is never overwritten.
Status moveFile(const QString &from, const QString &to);
