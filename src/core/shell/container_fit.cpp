#include "shell/container_fit.h"

#include <QRegularExpression>
#include <QSet>

namespace container_fit {

Streams fromProbeLines(const QStringList &lines) {
    static const QRegularExpression stream(
        QStringLiteral("Stream #\\d+:\\d+\\S*: (Video|Audio): ([A-Za-z0-9_]+)"));
    Streams found;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = stream.match(line);
        if (!m.hasMatch() || line.contains(QLatin1String("(attached pic)")))
            continue;
        found.known = true;
        QString &codec = m.captured(1) == QLatin1String("Video") ? found.video : found.audio;
        if (codec.isEmpty())
            codec = m.captured(2);
    }
    return found;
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

QString formatSelector(const QString &container) {
    if (container == QLatin1String("webm"))
        return QStringLiteral("bv*[ext=webm]+ba[ext=webm]/b[ext=webm]/bv*+ba/b");
    if (container == QLatin1String("flv") || container == QLatin1String("avi"))
        return QStringLiteral("bv*[vcodec^=avc]+ba[acodec^=mp4a]/b[vcodec^=avc]/bv*+ba/b");
    if (container == QLatin1String("mkv"))
        return QStringLiteral("bv*+ba/b");
    return QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b[ext=mp4]/bv*+ba/b");
}

} // namespace container_fit
