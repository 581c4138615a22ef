#pragma once

#include <QString>
#include <QStringList>

// Which of a media's streams a container takes as they are. A container change copies the
// streams that fit (a re-wrap, as fast as the disk) and re-encodes only the ones that do not.
namespace container_fit {

// The codecs of a media's first video and audio stream, as ffmpeg names them ("h264",
// "vp9", "aac", "opus"); empty when the media has no such stream.
struct Streams {
    QString video;
    QString audio;
    bool known = false; // false: nothing could be learned, every stream counts as unfitting
    // What the download tool added beside them: subtitle streams and a cover picture, by their
    // input stream numbers (-1: no cover).
    int videoIndex = -1;
    int audioIndex = -1;
    QList<int> subtitleIndexes;
    int coverIndex = -1;
};

// Reads the "Stream #0:1: Audio: aac ..." lines that ffmpeg prints about its input.
Streams fromProbeLines(const QStringList &lines);

enum class Kind { video, audio };
// Whether `container` ("mp4", "webm", "mkv", "avi", "flv", "mov") takes `codec` as it is.
bool fits(const QString &container, Kind kind, const QString &codec);

// What the download tool may merge separate video and audio into, best first: the container
// asked for when the selected formats can go there, else one that takes anything.
QString mergeContainers(const QString &container);

// The download tool's format choice for `container`: the site's streams that fit it, else the
// best there is (which the cut step then makes fit). `sameExtension`: for mp4, only the site's
// mp4 and m4a streams count as fitting (the most compatible choice); otherwise every stream
// whose codec mp4 takes (VP9, AV1, Opus), which the cut step re-wraps.
// ffmpeg's arguments that carry the subtitle streams and the cover picture of `streams` into
// `container` (mapping the main streams explicitly then); empty when there are none or the
// container takes none of them, so that the default stream choice stays.
QStringList extraStreamArguments(const QString &container, const Streams &streams);

QString formatSelector(const QString &container, bool sameExtension = true);

} // namespace container_fit
