#include "shell/container_fit.h"

#include <QRegularExpression>
#include <QSet>

namespace container_fit {

Streams fromProbeLines(const QStringList &lines) {
    static const QRegularExpression stream(
        QStringLiteral("Stream #0:(\\d+)\\S*: (Video|Audio|Subtitle): ([A-Za-z0-9_]+)"));
    Streams found;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = stream.match(line);
        if (!m.hasMatch())
            continue;
        const int index = m.captured(1).toInt();
        if (m.captured(2) == QLatin1String("Subtitle")) {
            found.subtitleIndexes.append(index);
            continue;
        }
        if (line.contains(QLatin1String("(attached pic)"))) {
            if (found.coverIndex < 0)
                found.coverIndex = index;
            continue;
        }
        found.known = true;
        const bool video = m.captured(2) == QLatin1String("Video");
        QString &codec = video ? found.video : found.audio;
        if (codec.isEmpty()) {
            codec = m.captured(3);
            (video ? found.videoIndex : found.audioIndex) = index;
        }
    }
    return found;
}

QStringList extraStreamArguments(const QString &container, const Streams &streams) {
    const bool mp4 = container == QLatin1String("mp4") || container == QLatin1String("mov");
    const bool webm = container == QLatin1String("webm");
    const bool mkv = container == QLatin1String("mkv");
    const bool subtitles = (mp4 || webm || mkv) && !streams.subtitleIndexes.isEmpty();
    const bool cover = (mp4 || mkv) && streams.coverIndex >= 0;
    if (!streams.known || (!subtitles && !cover))
        return {};
    const auto map = [](int index) {
        return QStringList{"-map", QStringLiteral("0:%1").arg(index)};
    };
    QStringList out;
    if (streams.videoIndex >= 0)
        out << map(streams.videoIndex);
    if (streams.audioIndex >= 0)
        out << map(streams.audioIndex);
    if (subtitles) {
        for (int index : streams.subtitleIndexes)
            out << map(index);
        out << "-c:s" << (mp4 ? "mov_text" : webm ? "webvtt" : "copy");
    }
    if (cover) { // the picture stays a picture, copied whatever the video's encoder
        const QString picture =
            streams.videoIndex >= 0 ? QStringLiteral("v:1") : QStringLiteral("v:0");
        out << map(streams.coverIndex) << QStringLiteral("-c:") + picture << "copy"
            << QStringLiteral("-disposition:") + picture << "attached_pic";
    }
    return out;
}

bool fits(const QString &container, Kind kind, const QString &codec) {
    using Set = QSet<QString>;
    if (container == QLatin1String("mkv"))
        return true;
    static const Set mp4Video = {"h264", "hevc", "av1", "vp9", "mpeg4"};
    static const Set mp4Audio = {"aac", "mp3", "ac3", "eac3", "alac", "flac", "opus"};
    static const Set webmVideo = {"vp8", "vp9", "av1"};
    static const Set webmAudio = {"opus", "vorbis"};
    static const Set flvVideo = {"h264"};
    static const Set flvAudio = {"aac", "mp3"};
    static const Set aviVideo = {"h264", "mpeg4", "mjpeg", "msmpeg4v3"};
    static const Set aviAudio = {"mp3", "ac3", "pcm_s16le"};
    const bool video = kind == Kind::video;
    if (container == QLatin1String("mp4") || container == QLatin1String("mov"))
        return (video ? mp4Video : mp4Audio).contains(codec);
    if (container == QLatin1String("webm"))
        return (video ? webmVideo : webmAudio).contains(codec);
    if (container == QLatin1String("flv"))
        return (video ? flvVideo : flvAudio).contains(codec);
    if (container == QLatin1String("avi"))
        return (video ? aviVideo : aviAudio).contains(codec);
    return false;
}

QString mergeContainers(const QString &container) {
    if (container == QLatin1String("mp4") || container == QLatin1String("webm"))
        return container + QStringLiteral("/mkv");
    return QStringLiteral("mkv");
}

QString formatSelector(const QString &container, bool sameExtension) {
    if (!sameExtension && (container == QLatin1String("mp4") || container == QLatin1String("mov")))
        return QStringLiteral(
            "bv*[vcodec~='^(avc|h264|hev|hvc|h265|av01|vp0?9)']+ba[acodec~='^(mp4a|aac|opus|mp3|"
            "ac-3|ec-3|flac|alac)']/b[vcodec~='^(avc|h264|av01|vp0?9)']/bv*+ba/b");
    if (container == QLatin1String("webm"))
        return QStringLiteral("bv*[ext=webm]+ba[ext=webm]/b[ext=webm]/bv*+ba/b");
    if (container == QLatin1String("flv") || container == QLatin1String("avi"))
        return QStringLiteral("bv*[vcodec^=avc]+ba[acodec^=mp4a]/b[vcodec^=avc]/bv*+ba/b");
    if (container == QLatin1String("mkv"))
        return QStringLiteral("bv*+ba/b");
    return QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b[ext=mp4]/bv*+ba/b");
}

} // namespace container_fit
