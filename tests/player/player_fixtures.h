#pragma once

#include "data/dto/file.h"
#include "utils/result.h"

#include <QSize>
#include <QString>
#include <QStringList>

class ObjectBox;

// Media for the player tests, made by ffmpeg at test time, and library records for them.
namespace fixtures {

// A video whose top half is red and bottom half blue, with a white square moving across the
// middle (so two pictures a moment apart differ) and a tone; key frames 4 s apart.
Status makeVideo(const QString &path, double seconds, QSize size = {320, 180}, bool audio = true);
// A sine tone; the container follows the file's extension.
Status makeTone(const QString &path, double seconds, int frequency);
// A file with the name of a media file and none of its content.
Status makeDamaged(const QString &path);

// Stores a finished download of that file in the folder, with an information text giving its
// title (and artist); the record's title is the file's name, as the runner leaves it.
ZirFile addFinishedFile(ObjectBox &store, qint64 folderId, const QString &path,
                        const QString &title, qint64 seconds, const QString &artist = {},
                        DownloadStatus status = DownloadStatus::successful,
                        const QString &thumbnail = {});
// A still picture for a thumbnail.
Status makePicture(const QString &path, const QString &source);

// Titles as sites give them: long, non-Latin, with commas and "key=value" parts.
const QStringList &titles();

} // namespace fixtures
