#pragma once

#include "domain/model/media_extras.h"
#include "utils/result.h"

class StorageService;

// The defaults of the media extras in the settings store, one key each. A stored value that
// is missing or not valid reads as the record's default; a setter refuses a value that is not
// valid (with the reason) and stores the others in their normal form.
namespace media_extras_settings {

// The stored defaults of the registered StorageService, else the record's own.
MediaExtras defaults();
MediaExtras read(const StorageService &settings);
// Stores every value of a record (one that the parsers made, so each is taken).
void write(StorageService &settings, const MediaExtras &extras);

// "" for none, else a language list ("en, de") or "all".
Status setSubtitleLanguages(StorageService &settings, const QString &languages);
void setAutoSubtitles(StorageService &settings, bool on);
void setSubtitlesBeside(StorageService &settings, bool on);
Status setSubtitleFileFormat(StorageService &settings, const QString &format); // srt or vtt
void setCover(StorageService &settings, bool on);
void setMetadata(StorageService &settings, bool on);
void setChapters(StorageService &settings, bool on);
// "" (off), "remove" or "mark".
Status setSponsorBlock(StorageService &settings, const QString &mode);
Status setSponsorCategories(StorageService &settings, const QString &categories);
// "" for the public service.
Status setSponsorBlockApi(StorageService &settings, const QString &address);
Status setCodec(StorageService &settings, const QString &codec); // compatible, best, small
// "" for no limit.
Status setSpeedLimit(StorageService &settings, const QString &rate);

} // namespace media_extras_settings
