#pragma once

#include "utils/result.h"

#include <QList>
#include <QString>

class ObjectBox;

// Libraries for the screenshots and the library benchmark, written through the store as
// downloads leave them: each record filed under All, Download and Video or Audio, with an
// information text that names the media's title and thumbnail.

// `count` finished records whose files all exist (they share one small file in
// `downloadFolder`) and whose thumbnail is one local picture; written in batches of 2,000 per
// transaction. The root folders must exist.
Status seedFinishedLibrary(ObjectBox &store, int count, const QString &downloadFolder);

// The records of one screenshot of the Download folder, newest first as the page shows them:
// one waiting in the queue, one being prepared, one downloading (with speed and time left),
// one processing, one paused, one failed with the tool's error, one finished whose file was
// deleted, and finished ones with long, right-to-left and marked-up titles. Thumbnails are
// drawn into `pictureFolder`; finished files are written into `downloadFolder`. The live
// figures (queued, speed) are set in LiveProgress. Returns the ids, oldest first.
Result<QList<qint64>> seedEveryStatus(ObjectBox &store, const QString &downloadFolder,
                                      const QString &pictureFolder);
