#pragma once

#include "utils/result.h"

#include <QString>
#include <QStringList>

// What a download adds to the media beyond its streams: subtitles, cover art, metadata and
// chapters, SponsorBlock segments, which codecs are preferred, and how fast it may fetch. One
// record per download; the download command carries it, so a resume keeps it.
struct MediaExtras {
    enum class SponsorBlock { off, remove, mark };
    enum class Codec { compatible, best, small };

    QStringList subtitleLanguages; // empty: no subtitles; {"all"}: every language there is
    bool autoSubtitles = false;    // the site's automatic captions too
    bool subtitlesBeside = false;  // files next to the media instead of streams in it
    QString subtitleFileFormat = QStringLiteral("srt"); // of the files beside: srt or vtt
    bool cover = true;
    bool metadata = true;
    bool chapters = true;
    SponsorBlock sponsorBlock = SponsorBlock::off;
    QStringList sponsorCategories{QStringLiteral("sponsor")};
    QString sponsorBlockApi; // empty: the service's public address
    Codec codec = Codec::compatible;
    QString speedLimit; // empty: none; else a rate such as "500K" or "2M"

    bool operator==(const MediaExtras &) const = default;

    // The download tool's arguments for a media going into `container` ("mp4", "mp3", ...),
    // video or audio only. Streams the container cannot hold are asked for as files beside
    // (subtitles) or not at all (cover art). The codec preference is not among them: it is the
    // first key of the format order (codecSortKeys).
    QStringList arguments(const QString &container, bool video) const;
    // Reads back the record that `arguments` wrote into a stored download command.
    static MediaExtras fromArguments(const QStringList &arguments);

    // The first keys of the download tool's format order (-S) for a preference, with a comma
    // after them.
    static QString codecSortKeys(Codec codec);

    // Whether `container` holds subtitle streams / a cover picture as the download tool
    // writes them.
    static bool embedsSubtitles(const QString &container, bool video);
    // Whether the subtitles asked for are files beside the media in `container`.
    bool subtitlesAsFiles(const QString &container, bool video) const {
        return !subtitleLanguages.isEmpty() &&
               (subtitlesBeside || !embedsSubtitles(container, video));
    }
    static bool embedsCover(const QString &container);
};

// Reading the values that users type (the CLI's flags, the settings): each gives the value in
// the form the record keeps, or a plain-words error.
namespace media_extras {

// "en, de" or "all": languages (letters, digits, "-" and "_", regular-expression wildcards
// "." and "*" inside) separated by commas.
Result<QStringList> parseLanguages(const QString &text);
// "remove" or "mark", optionally followed by ":" and comma-separated categories.
struct SponsorBlockChoice {
    MediaExtras::SponsorBlock mode = MediaExtras::SponsorBlock::off;
    QStringList categories;
};
Result<SponsorBlockChoice> parseSponsorBlock(const QString &text);
Result<QStringList> parseSponsorCategories(const QString &text);
// The categories the SponsorBlock service knows.
QStringList sponsorCategoryNames();
Result<MediaExtras::Codec> parseCodec(const QString &text);
QString codecName(MediaExtras::Codec codec);
QString sponsorBlockName(MediaExtras::SponsorBlock mode);
// A rate in bytes a second: a number with an optional K, M or G ("500K", "2M", "1.5M").
Result<QString> parseSpeedLimit(const QString &text);
// An http or https address.
Result<QString> parseApiAddress(const QString &text);
Result<QString> parseSubtitleFileFormat(const QString &text);

} // namespace media_extras
