/*
 * Turns the extras of one item into options for the download tool and reads them back, and checks
 * the values the user types for each extra. arguments builds the option list for a given container
 * and for video or audio. fromArguments recovers the extras from a stored list by looking for the
 * same option names, so the two depend on the constants below. The media_extras functions check
 * and normalise single values and return a failure message for bad input.
 */
#include "domain/model/media_extras.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// arguments writes these option names and fromArguments searches for them, so a changed spelling
// stops stored commands from being read back.
const QString kWriteSubs = QStringLiteral("--write-subs");
const QString kWriteAutoSubs = QStringLiteral("--write-auto-subs");
const QString kSubLangs = QStringLiteral("--sub-langs");
const QString kEmbedSubs = QStringLiteral("--embed-subs");
const QString kConvertSubs = QStringLiteral("--convert-subs");
const QString kEmbedThumbnail = QStringLiteral("--embed-thumbnail");
const QString kConvertThumbnails = QStringLiteral("--convert-thumbnails");
const QString kEmbedMetadata = QStringLiteral("--embed-metadata");
const QString kNoEmbedInfoJson = QStringLiteral("--no-embed-info-json");
const QString kEmbedChapters = QStringLiteral("--embed-chapters");
const QString kNoEmbedChapters = QStringLiteral("--no-embed-chapters");
const QString kSponsorRemove = QStringLiteral("--sponsorblock-remove");
const QString kSponsorMark = QStringLiteral("--sponsorblock-mark");
const QString kSponsorApi = QStringLiteral("--sponsorblock-api");
const QString kForceKeyframes = QStringLiteral("--force-keyframes-at-cuts");
const QString kLimitRate = QStringLiteral("--limit-rate");
const QString kSort = QStringLiteral("-S");
const QString kRemuxVideo = QStringLiteral("--remux-video");

// Gives the value after the first occurrence of the option; it is empty when the option is missing
// or is the last argument, because value() out of range gives a null string.
QString valueAfter(const QStringList &arguments, const QString &option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 ? arguments.value(at + 1) : QString();
}

// Splits on commas, trims each part and drops blank parts: " en, ,de " gives [en, de].
QStringList commaList(const QString &text) {
    QStringList out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            out.append(part.trimmed());
    }
    return out;
}

} // namespace

// Only video in mp4, mkv or webm can take subtitles; for audio this is always false.
bool MediaExtras::embedsSubtitles(const QString &container, bool video) {
    return video && (container == QLatin1String("mp4") || container == QLatin1String("mkv") ||
                     container == QLatin1String("webm"));
}

// The download tool embeds pictures into these only (webm and the others make it fail).
bool MediaExtras::embedsCover(const QString &container) {
    static const QStringList takers{"mp4", "mkv", "m4a", "mp3"};
    return takers.contains(container);
}

// These are prefixes of the -S sort value, each ending in a comma; fromArguments finds the codec
// by its prefix, so these texts must not change.
QString MediaExtras::codecSortKeys(Codec codec) {
    switch (codec) {
    case Codec::compatible: // H.264 and AAC first; what editors and older players read
        return QStringLiteral("vcodec:h264,acodec:aac,");
    case Codec::best: // the tool's own order of codecs: AV1 > VP9 > H.265 > H.264
        return QStringLiteral("vcodec,acodec,");
    case Codec::small:
        return QStringLiteral("+size,+br,");
    }
    return {};
}

QStringList MediaExtras::arguments(const QString &container, bool video) const {
    QStringList out;
    // With no languages there are no subtitle options at all, whatever autoSubtitles says.
    if (!subtitleLanguages.isEmpty()) {
        out << kWriteSubs;
        if (autoSubtitles)
            out << kWriteAutoSubs;
        out << kSubLangs << subtitleLanguages.join(QLatin1Char(','));
        // Embedded subtitles need no file format; subtitles kept as files are converted to
        // subtitleFileFormat, for example --convert-subs srt.
        if (!subtitlesAsFiles(container, video)) {
            out << kEmbedSubs;
            if (container == QLatin1String("webm")) // it takes WebVTT only
                out << kConvertSubs << QStringLiteral("vtt");
        } else {
            out << kConvertSubs << subtitleFileFormat;
        }
    }
    // The cover is embedded only where embedsCover allows it: a webm video with cover set gets no
    // thumbnail options.
    const bool withCover = cover && embedsCover(container);
    if (withCover)
        out << kEmbedThumbnail << kConvertThumbnails << QStringLiteral("jpg");
    // The tool embeds into the file it downloaded, which need not be in the asked container
    // (a site's single webm file for mp4): one that cannot take what is embedded is first
    // re-wrapped into mkv, which takes anything and which the cut step re-wraps as asked.
    const bool embeds =
        withCover || (!subtitleLanguages.isEmpty() && !subtitlesAsFiles(container, video));
    // For example, an mp4 video with a cover adds --remux-video mp4>mp4/mkv; webm and audio-only
    // downloads get no remux option.
    if (video && embeds && container == QLatin1String("mp4"))
        out << kRemuxVideo << QStringLiteral("mp4>mp4/mkv");
    else if (video && embeds && container == QLatin1String("mkv"))
        out << kRemuxVideo << QStringLiteral("mkv");
    if (metadata) // the information file stays out of the media
        out << kEmbedMetadata << kNoEmbedInfoJson;
    // With chapters off, --no-embed-chapters is written only when metadata or marking would add
    // chapters by themselves.
    if (chapters)
        out << kEmbedChapters;
    else if (metadata || sponsorBlock == SponsorBlock::mark)
        out << kNoEmbedChapters; // both would add them by themselves
    if (sponsorBlock != SponsorBlock::off) {
        // The categories become one comma-joined value, for example --sponsorblock-remove
        // sponsor,intro.
        out << (sponsorBlock == SponsorBlock::remove ? kSponsorRemove : kSponsorMark)
            << sponsorCategories.join(QLatin1Char(','));
        if (!sponsorBlockApi.isEmpty())
            out << kSponsorApi << sponsorBlockApi;
        // A cut between key frames is otherwise moved to the key frame before it.
        if (sponsorBlock == SponsorBlock::remove)
            out << kForceKeyframes;
    }
    if (!speedLimit.isEmpty())
        out << kLimitRate << speedLimit;
    return out;
}

// Reads an option list back into extras: each flag is on when its option is present, and each
// value is the argument after its option; anything not found keeps the defaults of MediaExtras.
MediaExtras MediaExtras::fromArguments(const QStringList &arguments) {
    MediaExtras e;
    // Languages count only when --write-subs is present, so a --sub-langs on its own gives none.
    e.subtitleLanguages = arguments.contains(kWriteSubs)
                              ? commaList(valueAfter(arguments, kSubLangs))
                              : QStringList();
    e.autoSubtitles = arguments.contains(kWriteAutoSubs);
    e.subtitlesBeside = !e.subtitleLanguages.isEmpty() && !arguments.contains(kEmbedSubs);
    // The format is read only for subtitles kept beside the file, because the webm case writes
    // --convert-subs vtt for embedding, which is not a file format the user chose.
    if (e.subtitlesBeside)
        e.subtitleFileFormat = valueAfter(arguments, kConvertSubs);
    e.cover = arguments.contains(kEmbedThumbnail);
    e.metadata = arguments.contains(kEmbedMetadata);
    e.chapters = arguments.contains(kEmbedChapters);
    if (arguments.contains(kSponsorRemove)) {
        e.sponsorBlock = SponsorBlock::remove;
        e.sponsorCategories = commaList(valueAfter(arguments, kSponsorRemove));
    } else if (arguments.contains(kSponsorMark)) {
        e.sponsorBlock = SponsorBlock::mark;
        e.sponsorCategories = commaList(valueAfter(arguments, kSponsorMark));
    }
    e.sponsorBlockApi = valueAfter(arguments, kSponsorApi);
    e.speedLimit = valueAfter(arguments, kLimitRate);
    const QString sort = valueAfter(arguments, kSort);
    // The match is by prefix, so whatever follows the codec keys in -S is ignored; with no match,
    // codec keeps its default.
    for (Codec codec : {Codec::best, Codec::small, Codec::compatible}) {
        if (sort.startsWith(codecSortKeys(codec))) {
            e.codec = codec;
            break;
        }
    }
    return e;
}

namespace media_extras {

// Each code must start with a letter or digit and be at most 35 characters of letters, digits, _ .
// * or -. An "all" in any case, anywhere in the list, collapses the list: "en,ALL" gives [all].
Result<QStringList> parseLanguages(const QString &text) {
    static const QRegularExpression language(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.*-]{0,34}$"));
    const QStringList parts = commaList(text);
    if (parts.isEmpty())
        return Result<QStringList>::failure(
            QStringLiteral("Give subtitle languages such as \"en,de\", or \"all\""));
    for (const QString &part : parts) {
        if (!language.match(part).hasMatch())
            return Result<QStringList>::failure(
                QStringLiteral("\"%1\" is not a language code (such as en, de or pt-BR)")
                    .arg(part));
    }
    if (parts.contains(QLatin1String("all"), Qt::CaseInsensitive))
        return QStringList{QStringLiteral("all")};
    return parts;
}

QStringList sponsorCategoryNames() {
    return {"sponsor", "intro",       "outro",          "selfpromo", "preview",
            "filler",  "interaction", "music_offtopic", "all"};
}

Result<QStringList> parseSponsorCategories(const QString &text) {
    // The text is lower-cased before splitting, so "Sponsor, INTRO" gives [sponsor, intro];
    // duplicates are kept.
    const QStringList parts = commaList(text.toLower());
    if (parts.isEmpty())
        return Result<QStringList>::failure(QStringLiteral("Give at least one category"));
    for (const QString &part : parts) {
        if (!sponsorCategoryNames().contains(part))
            return Result<QStringList>::failure(
                QStringLiteral("\"%1\" is not a SponsorBlock category (%2)")
                    .arg(part, sponsorCategoryNames().join(QLatin1String(", "))));
    }
    return parts;
}

Result<SponsorBlockChoice> parseSponsorBlock(const QString &text) {
    using R = Result<SponsorBlockChoice>;
    // The text before the first colon is the mode and the rest is the categories:
    // "mark:intro,outro" gives mark with [intro, outro]; "remove" alone takes the default
    // categories of MediaExtras; "remove:" fails because it has no category.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString mode = (colon < 0 ? text : text.left(colon)).trimmed().toLower();
    SponsorBlockChoice choice;
    if (mode == QLatin1String("remove"))
        choice.mode = MediaExtras::SponsorBlock::remove;
    else if (mode == QLatin1String("mark"))
        choice.mode = MediaExtras::SponsorBlock::mark;
    else
        return R::failure(
            QStringLiteral("\"%1\" is not remove or mark (remove|mark[:CATEGORIES])").arg(text));
    if (colon < 0) {
        choice.categories = MediaExtras().sponsorCategories;
        return choice;
    }
    const Result<QStringList> categories = parseSponsorCategories(text.mid(colon + 1));
    if (!categories)
        return R::failure(categories.error());
    choice.categories = *categories;
    return choice;
}

// Matches the trimmed text against codecName without regard to case, so " Best " gives best.
Result<MediaExtras::Codec> parseCodec(const QString &text) {
    for (auto codec :
         {MediaExtras::Codec::compatible, MediaExtras::Codec::best, MediaExtras::Codec::small}) {
        if (text.trimmed().compare(codecName(codec), Qt::CaseInsensitive) == 0)
            return codec;
    }
    return Result<MediaExtras::Codec>::failure(
        QStringLiteral("\"%1\" is not one of compatible, best, small").arg(text));
}

QString codecName(MediaExtras::Codec codec) {
    switch (codec) {
    case MediaExtras::Codec::compatible:
        return QStringLiteral("compatible");
    case MediaExtras::Codec::best:
        return QStringLiteral("best");
    case MediaExtras::Codec::small:
        return QStringLiteral("small");
    }
    return {};
}

QString sponsorBlockName(MediaExtras::SponsorBlock mode) {
    switch (mode) {
    case MediaExtras::SponsorBlock::off:
        return QString();
    case MediaExtras::SponsorBlock::remove:
        return QStringLiteral("remove");
    case MediaExtras::SponsorBlock::mark:
        return QStringLiteral("mark");
    }
    return {};
}

Result<QString> parseSpeedLimit(const QString &text) {
    // Accepts up to nine digits, then optionally a point and up to three decimals, then an
    // optional K, M or G: "1.5k" gives "1.5K", while "0", "2 M" and "1.2345M" fail.
    static const QRegularExpression rate(QStringLiteral("^(\\d{1,9}(?:\\.\\d{1,3})?)([KMGkmg]?)$"));
    const QRegularExpressionMatch m = rate.match(text.trimmed());
    if (!m.hasMatch() || m.captured(1).toDouble() <= 0)
        return Result<QString>::failure(
            QStringLiteral("\"%1\" is not a speed such as 500K or 2M (bytes a second)").arg(text));
    return m.captured(1) + m.captured(2).toUpper();
}

// Empty input gives an empty result; any other address must parse in strict mode with a host and
// an http or https scheme, and it is returned in its encoded form.
Result<QString> parseApiAddress(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString(); // the public service
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return Result<QString>::failure(
            QStringLiteral("\"%1\" is not an http or https address").arg(text));
    return QString::fromUtf8(url.toEncoded());
}

Result<QString> parseSubtitleFileFormat(const QString &text) {
    // The text is trimmed and lower-cased, so " SRT " gives "srt".
    const QString format = text.trimmed().toLower();
    if (format == QLatin1String("srt") || format == QLatin1String("vtt"))
        return format;
    return Result<QString>::failure(QStringLiteral("\"%1\" is not srt or vtt").arg(text));
}

} // namespace media_extras
