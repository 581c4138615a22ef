/*
 * Builds test libraries in the store as downloads leave them. Helpers draw a per-seed PNG
 * thumbnail, build a compact JSON information text, write a five-byte media file, fill a record's
 * shared fields and file the record under the All, Download and Audio or Video roots.
 * seedFinishedLibrary reuses one media file and one picture for every record and commits in
 * transactions of up to 2,000. seedEveryStatus adds one record per table entry, then sets live
 * figures in LiveProgress by index into the returned ids.
 */
#include "library_fixtures.h"

#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/live_progress.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

// A 16:9 picture: a colour field with a few stripes, unlike for each seed.
QString drawThumbnail(const QString &folder, int seed) {
    QImage image(320, 180, QImage::Format_RGB32);
    // The hue steps 47 degrees per seed modulo 360: seed 1 gives 47 and seed 2 gives 94.
    image.fill(QColor::fromHsv((seed * 47) % 360, 150, 200));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(QColor::fromHsv((seed * 47 + 40 * (i + 1)) % 360, 120, 230));
        // Circles sit 70 pixels apart from x 60, and y is 90 shifted by 30 times ((i + seed) % 3 -
        // 1). With seed 1, circle 0 is at y 90 and circle 1 at y 120.
        painter.drawEllipse(QPointF(60 + 70 * i, 90 + 30 * ((i + seed) % 3 - 1)), 38, 38);
    }
    painter.end();
    // Each seed has its own file name, so drawing a seed again overwrites its picture.
    const QString path = QDir(folder).filePath(QStringLiteral("thumbnail-%1.png").arg(seed));
    image.save(path);
    return path;
}

// The id is "x" plus the duration, so records with equal durations get equal ids in this text.
QString information(const QString &title, const QString &thumbnail, qint64 duration) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("x%1").arg(duration)},
                                  {QStringLiteral("title"), title},
                                  {QStringLiteral("thumbnail"), thumbnail},
                                  {QStringLiteral("duration"), duration},
                                  {QStringLiteral("ext"), QStringLiteral("mp4")}})
            .toJson(QJsonDocument::Compact));
}

// Success needs the file to open and all five bytes to be written. Any other outcome returns a
// failure naming the path.
Status writeFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("media") != 5)
        return Status::failure(QStringLiteral("Cannot write ") + path);
    return {};
}

ZirFile record(const QString &url, const QString &format, DownloadStatus status) {
    ZirFile file;
    file.url = url;
    file.format = format;
    file.videoQuality = QStringLiteral("720");
    file.updatedAt = QStringLiteral("16-12-2026");
    file.status = enumCode(status);
    return file;
}

// A root folder the store does not return is skipped without a report, so the root folders must
// already exist for the record to be filed under them. The record goes under Audio when its format
// parses as an AudioFormat.
Status add(ObjectBox &store, ZirFile &file) {
    QList<ZirFolder> folders;
    const bool audio = enumFromValue<AudioFormat>(file.format).has_value();
    for (qint64 id : {root_folder_id::all, root_folder_id::download,
                      audio ? root_folder_id::audio : root_folder_id::video}) {
        if (std::optional<ZirFolder> folder = store.getFolderById(id))
            folders.append(*folder);
    }
    return store.addFile(file, folders);
}

} // namespace

// A failure to write the shared media file ends the call before any record is added.
Status seedFinishedLibrary(ObjectBox &store, int count, const QString &downloadFolder) {
    const QString media = QDir(downloadFolder).filePath(QStringLiteral("shared clip.mp4"));
    if (Status s = writeFile(media); !s)
        return s;
    const QString picture = drawThumbnail(downloadFolder, 1);
    constexpr int batch = 2000;
    // With a count of 4,500, the batches cover 0–1999, 2000–3999 and 4000–4499.
    for (int start = 0; start < count; start += batch) {
        // A failing add ends this batch's loop, and its status comes back through inTransaction,
        // which stops all later batches.
        Status s = store.inTransaction([&]() -> Status {
            for (int i = start; i < std::min(count, start + batch); ++i) {
                // Indexes 3, 7, 11 and so on are mp3 records; the rest are mp4.
                const bool audio = i % 4 == 3;
                ZirFile file =
                    record(QStringLiteral("https://www.youtube.com/watch?v=seed%1").arg(i),
                           audio ? QStringLiteral("mp3") : QStringLiteral("mp4"),
                           DownloadStatus::successful);
                const QString title =
                    QStringLiteral("Recorded lecture %1: notes on the week").arg(i);
                file.title = title;
                file.path = media;
                // Durations run from 60 to 3659 seconds and repeat every 3600 records.
                file.duration = 60 + i % 3600;
                file.percentDownloaded = 100;
                file.metaData = information(title, picture, file.duration);
                if (Status added = add(store, file); !added)
                    return added;
            }
            return {};
        });
        if (!s)
            return s;
    }
    return {};
}

Result<QList<qint64>> seedEveryStatus(ObjectBox &store, const QString &downloadFolder,
                                      const QString &pictureFolder) {
    using R = Result<QList<qint64>>;
    struct Entry {
        DownloadStatus status;
        const char *format;
        const char *title;
        double percent;
        const char *error;
        bool fileOnDisk;
    };
    // Oldest first: the page shows the last one on top.
    const Entry entries[] = {
        {DownloadStatus::successful, "mp4",
         "A very long title of a recorded conference talk about building desktop software that "
         "keeps its users' data safe across every start, pause and resume, part three of five",
         100, "", true},
        {DownloadStatus::successful, "mp3", "\u202Eمقطع صوتي\u202C — نشرة الأخبار الصباحية", 100,
         "", true},
        {DownloadStatus::successful, "mkv", "<b>Not bold</b> &amp; <i>not italic</i>", 100, "",
         true},
        {DownloadStatus::successful, "webm", "Holiday film (deleted from disk)", 100, "", false},
        {DownloadStatus::failed, "mp4", "Private video", 0,
         "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found", false},
        {DownloadStatus::paused, "m4a", "Interview recording", 42.6, "", false},
        {DownloadStatus::processing, "mp4", "Mountain timelapse 4K", 100, "", false},
        {DownloadStatus::downloading, "mp4", "Cooking show: bread in one hour", 63.2, "", false},
        {DownloadStatus::fetching, "mp3", "", 0, "", false},
        {DownloadStatus::fetching, "mp4", "Playlist entry waiting its turn", 0, "", false},
    };
    QList<qint64> ids;
    // Seeds start at 2 and rise by one per entry, numbering the URL, the thumbnail and the file
    // name; the ten entries use seeds 2 to 11.
    int seed = 2;
    for (const Entry &entry : entries) {
        ZirFile file = record(QStringLiteral("https://www.youtube.com/watch?v=every%1").arg(seed),
                              QLatin1String(entry.format), entry.status);
        file.title = QString::fromUtf8(entry.title);
        file.percentDownloaded = entry.percent;
        file.error = QLatin1String(entry.error);
        // Seed 2 gives 95 + 1222 = 1317 seconds, and seed 11 gives 6816.
        file.duration = 95 + seed * 611;
        if (entry.status != DownloadStatus::fetching) {
            const QString picture = drawThumbnail(pictureFolder, seed);
            file.metaData = information(file.title, picture, file.duration);
        }
        // Finished records get a path such as "item 2.mp4", but the file is written only when
        // fileOnDisk is set, so the webm entry names a file that is not there.
        if (entry.status == DownloadStatus::successful) {
            file.path = QDir(downloadFolder)
                            .filePath(QStringLiteral("item %1.%2").arg(seed).arg(entry.format));
            if (entry.fileOnDisk) {
                if (Status s = writeFile(file.path); !s)
                    return R::failure(s.error());
            }
        }
        if (Status s = add(store, file); !s)
            return R::failure(s.error());
        ids.append(file.id);
        ++seed;
    }
    // The indexes follow the table: 7 is the downloading entry, which gets a progress line to
    // read; 4 is the failed one; 9 is the last fetching one, which is marked queued.
    LiveProgress &live = LiveProgress::instance();
    live.readProgressLine(ids[7], QStringLiteral("[download]  63.2% of   48.20MiB at  3.46MiB/s "
                                                 "ETA 00:05"));
    live.setReason(ids[4], QStringLiteral("ERROR: [generic] Unable to download webpage: HTTP "
                                          "Error 404: Not Found"));
    live.setQueued(ids[9], true);
    return ids;
}
