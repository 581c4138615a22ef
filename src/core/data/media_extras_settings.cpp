/*
 * Keeps the media extras defaults in the settings store, one key each. read turns every key back
 * into a MediaExtras field, falling back to that field's default when the value is missing, of the
 * wrong type or rejected by its parser; write stores a whole record; the setters check one entered
 * text with the same parsers and store the parser's normal form. A blank text given to a setter
 * stores the empty string, which read then turns into the default.
 */
#include "data/media_extras_settings.h"

#include "data/storage_services.h"
#include "utils/service_registry.h"

namespace media_extras_settings {
namespace {

const QString kSubtitleLanguages = QStringLiteral("subtitleLanguages");
const QString kAutoSubtitles = QStringLiteral("autoSubtitles");
const QString kSubtitlesBeside = QStringLiteral("subtitlesBeside");
const QString kSubtitleFileFormat = QStringLiteral("subtitleFileFormat");
const QString kCover = QStringLiteral("embedCover");
const QString kMetadata = QStringLiteral("embedMetadata");
const QString kChapters = QStringLiteral("embedChapters");
const QString kSponsorBlock = QStringLiteral("sponsorBlockMode");
const QString kSponsorCategories = QStringLiteral("sponsorBlockCategories");
const QString kSponsorBlockApi = QStringLiteral("sponsorBlockApi");
const QString kCodec = QStringLiteral("codecPreference");
const QString kSpeedLimit = QStringLiteral("speedLimit");

// Only a stored string counts; any other stored type reads as empty, which the callers treat as
// missing.
QString text(const StorageService &settings, const QString &key) {
    const QVariant v = settings._read(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// Accepts a stored bool, or the text true or false in any case and with surrounding spaces, so a
// value kept as text still reads; anything else gives the fallback.
bool flag(const StorageService &settings, const QString &key, bool fallback) {
    const QVariant v = settings._read(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toLower() : QString();
    return s == QLatin1String("true") ? true : s == QLatin1String("false") ? false : fallback;
}

// A text read through its parser; the fallback when it is missing or not valid.
template <typename T, typename Parse>
T parsed(const StorageService &settings, const QString &key, Parse parse, T fallback) {
    const QString stored = text(settings, key);
    if (stored.isEmpty())
        return fallback;
    // The parser's success value is converted to the field's type T; a parse failure gives the
    // fallback rather than an error.
    const auto value = parse(stored);
    return value ? T(*value) : fallback;
}

template <typename Parse>
Status store(StorageService &settings, const QString &key, const QString &value, Parse parse) {
    // Blank input clears the key instead of failing, so every setter takes "" as its way back to
    // the default.
    if (value.trimmed().isEmpty()) {
        settings._write(key, QString());
        return {};
    }
    const auto normal = parse(value);
    if (!normal)
        return Status::failure(normal.error());
    settings._write(key, *normal);
    return {};
}

// The setters call this only after checking the list, so the empty text for a failed list is not
// what they store.
QString joined(const Result<QStringList> &list) {
    return list ? list->join(QLatin1Char(',')) : QString();
}

} // namespace

MediaExtras defaults() {
    // Without a registered settings store the record's own defaults are used.
    const auto settings = ServiceRegistry::instance().find<StorageService>();
    return settings ? read(*settings) : MediaExtras();
}

MediaExtras read(const StorageService &s) {
    // d holds the defaults that every unreadable key falls back to.
    const MediaExtras d;
    MediaExtras e;
    e.subtitleLanguages =
        parsed(s, kSubtitleLanguages, media_extras::parseLanguages, d.subtitleLanguages);
    e.autoSubtitles = flag(s, kAutoSubtitles, d.autoSubtitles);
    e.subtitlesBeside = flag(s, kSubtitlesBeside, d.subtitlesBeside);
    e.subtitleFileFormat =
        parsed(s, kSubtitleFileFormat, media_extras::parseSubtitleFileFormat, d.subtitleFileFormat);
    e.cover = flag(s, kCover, d.cover);
    e.metadata = flag(s, kMetadata, d.metadata);
    e.chapters = flag(s, kChapters, d.chapters);
    // Only the exact texts remove and mark select a mode; the empty text that setSponsorBlock
    // stores for off, and anything else, read as off.
    const QString mode = text(s, kSponsorBlock);
    e.sponsorBlock = mode == QLatin1String("remove") ? MediaExtras::SponsorBlock::remove
                     : mode == QLatin1String("mark") ? MediaExtras::SponsorBlock::mark
                                                     : MediaExtras::SponsorBlock::off;
    e.sponsorCategories =
        parsed(s, kSponsorCategories, media_extras::parseSponsorCategories, d.sponsorCategories);
    e.sponsorBlockApi =
        parsed(s, kSponsorBlockApi, media_extras::parseApiAddress, d.sponsorBlockApi);
    e.codec = parsed(s, kCodec, media_extras::parseCodec, d.codec);
    e.speedLimit = parsed(s, kSpeedLimit, media_extras::parseSpeedLimit, d.speedLimit);
    return e;
}

void write(StorageService &s, const MediaExtras &e) {
    // Lists are stored as one comma-joined text, the same form the setters store.
    s._write(kSubtitleLanguages, e.subtitleLanguages.join(QLatin1Char(',')));
    s._write(kAutoSubtitles, e.autoSubtitles);
    s._write(kSubtitlesBeside, e.subtitlesBeside);
    s._write(kSubtitleFileFormat, e.subtitleFileFormat);
    s._write(kCover, e.cover);
    s._write(kMetadata, e.metadata);
    s._write(kChapters, e.chapters);
    s._write(kSponsorBlock, media_extras::sponsorBlockName(e.sponsorBlock));
    s._write(kSponsorCategories, e.sponsorCategories.join(QLatin1Char(',')));
    s._write(kSponsorBlockApi, e.sponsorBlockApi);
    s._write(kCodec, media_extras::codecName(e.codec));
    s._write(kSpeedLimit, e.speedLimit);
}

Status setSubtitleLanguages(StorageService &s, const QString &languages) {
    // The list the parser returns is joined with commas, so the stored text is the parser's form
    // of the list rather than the text as typed.
    return store(s, kSubtitleLanguages, languages, [](const QString &v) -> Result<QString> {
        const Result<QStringList> list = media_extras::parseLanguages(v);
        if (!list)
            return Result<QString>::failure(list.error());
        return joined(list);
    });
}
void setAutoSubtitles(StorageService &s, bool on) {
    s._write(kAutoSubtitles, on);
}
void setSubtitlesBeside(StorageService &s, bool on) {
    s._write(kSubtitlesBeside, on);
}
Status setSubtitleFileFormat(StorageService &s, const QString &format) {
    return store(s, kSubtitleFileFormat, format, media_extras::parseSubtitleFileFormat);
}
void setCover(StorageService &s, bool on) {
    s._write(kCover, on);
}
void setMetadata(StorageService &s, bool on) {
    s._write(kMetadata, on);
}
void setChapters(StorageService &s, bool on) {
    s._write(kChapters, on);
}
Status setSponsorBlock(StorageService &s, const QString &mode) {
    // Trims and lowercases, so " Mark " is stored as mark; off is stored as the empty text, which
    // read also maps to off.
    return store(s, kSponsorBlock, mode, [](const QString &v) -> Result<QString> {
        const QString m = v.trimmed().toLower();
        if (m == QLatin1String("off"))
            return QString();
        if (m != QLatin1String("remove") && m != QLatin1String("mark"))
            return Result<QString>::failure(
                QStringLiteral("\"%1\" is not off, remove or mark").arg(v));
        return m;
    });
}
Status setSponsorCategories(StorageService &s, const QString &categories) {
    return store(s, kSponsorCategories, categories, [](const QString &v) -> Result<QString> {
        const Result<QStringList> list = media_extras::parseSponsorCategories(v);
        if (!list)
            return Result<QString>::failure(list.error());
        return joined(list);
    });
}
Status setSponsorBlockApi(StorageService &s, const QString &address) {
    return store(s, kSponsorBlockApi, address, media_extras::parseApiAddress);
}
Status setCodec(StorageService &s, const QString &codec) {
    // The stored text is codecName of the parsed codec, not the text that was entered.
    return store(s, kCodec, codec, [](const QString &v) -> Result<QString> {
        const Result<MediaExtras::Codec> c = media_extras::parseCodec(v);
        if (!c)
            return Result<QString>::failure(c.error());
        return media_extras::codecName(*c);
    });
}
Status setSpeedLimit(StorageService &s, const QString &rate) {
    return store(s, kSpeedLimit, rate, media_extras::parseSpeedLimit);
}

} // namespace media_extras_settings
