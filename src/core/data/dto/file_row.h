#pragma once

#include <QString>

// What a list row shows of a file record: the few columns a library page needs, read without
// the record's information text or command lines.
struct FileRow {
    qint64 id = 0;
    QString title;     // the media's own title, else the record's title (a playlist entry's)
    QString thumbnail; // the address the media information names, unchecked
    qint64 duration = 0;
    QString format;
    qint64 status = 0;
    double percentDownloaded = 0;
    QString error;
    QString updatedAt;
    QString path;

    bool operator==(const FileRow &) const = default;
};
