/*
 * Makes test media by running the ffmpeg program on lavfi-generated sources, writes a noise file,
 * and stores finished-download records for them. Every media maker goes through one helper that
 * puts the error-only, overwrite and no-stdin flags before the caller's arguments and the output
 * path last, so ffmpeg chooses the container from the output's extension. addFinishedFile builds a
 * record with a compact JSON information text and stores it through the given store, stopping the
 * test program if that fails.
 */
#include "player_fixtures.h"

#include "data/store.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace fixtures {

namespace {
// Waits at most 300 s. A timeout, a non-zero exit, or an ffmpeg program that cannot be started all
// fail, with ffmpeg's stderr text in the message.
Status ffmpeg(const QStringList &arguments, const QString &output) {
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-v", "error", "-y", "-nostdin"} + arguments + QStringList{output});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return Status::failure(QStringLiteral("ffmpeg failed for %1: %2")
                                   .arg(output, QString::fromUtf8(process.readAllStandardError())));
    return {};
}
} // namespace

Status makeVideo(const QString &path, double seconds, QSize size, bool audio) {
    // QString::number gives the shortest form, e.g. 20 becomes "20" and 2.5 becomes "2.5", and the
    // text serves both lavfi's d= and -t.
    const QString d = QString::number(seconds);
    // Each colour band takes half the height: for 320x180, red and blue are each 320x90 and stack
    // back to 320x180.
    const QString half = QStringLiteral("%1x%2").arg(size.width()).arg(size.height() / 2);
    // Integer division: for a height of 180 the square is 25 px.
    const int box = size.height() / 7;
    QStringList args{
        "-f", "lavfi", "-i", QStringLiteral("color=c=red:s=%1:r=25:d=%2").arg(half, d),
        "-f", "lavfi", "-i", QStringLiteral("color=c=blue:s=%1:r=25:d=%2").arg(half, d),
        "-f", "lavfi", "-i", QStringLiteral("color=c=white:s=%1x%1:r=25:d=%2").arg(box).arg(d)};
    if (audio)
        args << "-f"
             << "lavfi"
             << "-i" << QStringLiteral("sine=frequency=440:duration=%1").arg(d);
    // The overlay's x is mod(t*width/3, width-box). For 320x180, the square moves 106 px/s and
    // wraps at 295 px, so it crosses in about 2.8 s; y centres it at (180-25)/2 = 77.
    args << "-filter_complex"
         << QStringLiteral("[0][1]vstack[bg];[bg][2]overlay=x='mod(t*%1,%2)':y=%3[v]")
                .arg(size.width() / 3)
                .arg(size.width() - box)
                .arg((size.height() - box) / 2)
         << "-map"
         << "[v]";
    // Input 3 is the sine source, which exists only when audio was asked for.
    if (audio)
        args << "-map"
             << "3"
             << "-c:a"
             << "aac"
             << "-b:a"
             << "64k";
    // At 25 fps, -g 100 puts a key frame every 4 s, and -t cuts the output to the requested
    // length.
    args << "-c:v"
         << "libx264"
         << "-preset"
         << "veryfast"
         << "-g"
         << "100"
         << "-pix_fmt"
         << "yuv420p"
         << "-t" << d;
    return ffmpeg(args, path);
}

Status makeTone(const QString &path, double seconds, int frequency) {
    return ffmpeg({"-f", "lavfi", "-i",
                   QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds)},
                  path);
}

Status makePicture(const QString &path, const QString &source) {
    return ffmpeg({"-f", "lavfi", "-i", source, "-frames:v", "1"}, path);
}

Status makeDamaged(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    // 64 KiB filled from the formula (i*7919+13) mod 251, so each run writes the same bytes.
    QByteArray noise(64 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    file.write(noise);
    return {};
}

ZirFile addFinishedFile(ObjectBox &store, qint64 folderId, const QString &path,
                        const QString &title, qint64 seconds, const QString &artist,
                        DownloadStatus status, const QString &thumbnail) {
    // The given title goes into the information text, while the record's own title comes from the
    // file name, e.g. "clip 1" for ".../clip 1.mp4".
    QJsonObject info{{"id", "fixture"}, {"title", title}, {"duration", seconds}};
    if (!thumbnail.isEmpty())
        info.insert("thumbnail", thumbnail);
    if (!artist.isEmpty())
        info.insert("artists", QJsonArray{artist});
    ZirFile file;
    file.title = QFileInfo(path).completeBaseName();
    file.path = path;
    file.url = QStringLiteral("https://media.example/watch?v=fixture");
    file.format = QFileInfo(path).suffix();
    file.status = enumCode(status);
    file.duration = seconds;
    file.percentDownloaded = 100;
    file.updatedAt = QStringLiteral("1-2-2025");
    file.metaData = QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
    QList<ZirFolder> folders;
    // An unknown folder id leaves the file in no folder rather than failing.
    if (std::optional<ZirFolder> folder = store.getFolderById(folderId))
        folders.append(*folder);
    // A store failure ends the whole test program, since callers get the record back and no error.
    if (Status added = store.addFile(file, folders); !added)
        qFatal("cannot store a fixture: %s", qPrintable(added.error()));
    return file;
}

const QStringList &titles() {
    // Built on the first call and kept for the life of the program.
    static const QStringList list{
        QStringLiteral("東京の夜景 4K 散歩 — Tokyo night walk, the long version with rain"),
        QStringLiteral("Видео номер два: очень длинное название, start=30,pause=yes"),
        QStringLiteral("مقطع صوتي من الحفلة الموسيقية الكاملة"),
        QStringLiteral("Live at the hall (2019), encore: \"One more\""),
        QStringLiteral("Mùa thu Hà Nội — bản phối mới nhất"),
        QStringLiteral("ギターの練習 第3回"),
        QStringLiteral("Ein Lied für Ölmühlen & Straßenbahnen"),
        QStringLiteral("Short"),
    };
    return list;
}

} // namespace fixtures
