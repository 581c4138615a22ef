/*
 * Keeps the user's settings in a QSettings INI file named settings.ini, placed in the given folder
 * or in pathResource() when none is given. init must succeed first: until then m_settings is null,
 * every getter returns its fallback and every setter does nothing. Getters go through text,
 * integer and flag, which turn a missing or mistyped value into a per-setting default. Setters go
 * through _write, which syncs at once, records writeStatus and emits changed, plus writeFailed
 * when the file could not take the value. The two count settings are clamped both when read and
 * when written.
 */
#include "data/storage_services.h"

#include "utils/log_categories.h"
#include "utils/resource_paths.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
// Key names as they appear in the file; renaming one leaves values already stored under the old
// name unread, because a missing key yields the getter's default.
const char *const kThemeMode = "themeMode";
const char *const kLocale = "locale";
const char *const kPathDownload = "pathDonwload";
const char *const kMinimizeToTray = "isMinimizeToTray";
const char *const kUseExternalPlayer = "isUseExternalPlayer";
const char *const kShowPopup = "isShowPopup";
const char *const kCreateSubFolder = "isCeateSubFolder";
const char *const kHomepageUrl = "homepageUrl";
const char *const kYtdlpVersion = "ytdlpVersion";
const char *const kFfmpegVersion = "ffmpegVersion";
const char *const kToolFetchConsent = "toolFetchConsent";
const char *const kLastToolCheck = "lastToolCheck";
const char *const kDownloadsAtOnce = "downloadsAtOnce";
const char *const kConcurrentFragments = "concurrentFragments";
const char *const kDownloadAgain = "downloadAgain";
const char *const kProxy = "proxy";
} // namespace

StorageService::StorageService(QString directory, QObject *parent)
    : QObject(parent), m_directory(std::move(directory)) {}

QString StorageService::fileName() const {
    // For example, a directory of "/tmp/x" gives "/tmp/x/settings.ini", and an empty one gives the
    // same name inside pathResource().
    return (m_directory.isEmpty() ? pathResource() : m_directory) + QStringLiteral("/settings.ini");
}

Status StorageService::init() {
    const QString file = fileName();
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // stops init.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return Status::failure(QStringLiteral("Cannot create the settings folder for ") + file);
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // The object reading the damaged file is destroyed before the file is moved, so the one
    // reopened below starts from no file at all.
    if (m_settings->status() == QSettings::FormatError) {
        m_settings.reset();
        const QString aside = file + QStringLiteral(".broken");
        // An older .broken copy is removed first, because QFile::rename does not overwrite an
        // existing target.
        QFile::remove(aside);
        if (!QFile::rename(file, aside))
            return Status::failure(
                QStringLiteral("The settings file %1 is damaged and cannot be moved aside")
                    .arg(file));
        qCWarning(lcStore).noquote() << "Damaged settings file kept as" << aside;
        m_brokenCopy = aside;
        // The same path now holds no file, so this QSettings starts empty and writes a new file on
        // the first save.
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    // Also catches an access error, and a format error that persists after the reopen.
    if (m_settings->status() != QSettings::NoError)
        return Status::failure(QStringLiteral("Cannot read the settings file ") + file);
    return {};
}

QString StorageService::text(const char *key, const QString &fallback) const {
    // Anything but a stored string gives the fallback, including the invalid QVariant of a missing
    // key or of a call made before init.
    const QVariant v = m_settings ? m_settings->value(QLatin1String(key)) : QVariant();
    return v.typeId() == QMetaType::QString ? v.toString() : fallback;
}

int StorageService::integer(const char *key, int fallback) const {
    const QVariant v = m_settings ? m_settings->value(QLatin1String(key)) : QVariant();
    bool ok = false;
    // toInt also parses text such as "5". A bool is refused even though it converts to 0 or 1, so
    // a flag stored under a count key yields the fallback, and "abc" fails the parse and yields it
    // too.
    const int n = v.toInt(&ok);
    return ok && v.typeId() != QMetaType::Bool ? n : fallback;
}

bool StorageService::flag(const char *key, bool fallback) const {
    const QVariant v = m_settings ? m_settings->value(QLatin1String(key)) : QVariant();
    // Accepts a real bool, or the text "true" or "false" in any case with surrounding spaces, so "
    // True " reads as true; "1", "yes" or a missing key give the fallback.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toLower() : QString();
    if (s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("false"))
        return false;
    return fallback;
}

QVariant StorageService::_read(const QString &key) const {
    // Returns the raw stored value with no type check and no default; the QVariant is invalid
    // before init succeeds.
    return m_settings ? m_settings->value(key) : QVariant();
}

void StorageService::_write(const QString &key, const QVariant &value) {
    // When init never succeeded there is no file, so the write is dropped and neither changed nor
    // writeFailed is emitted.
    if (!m_settings)
        return;
    if (m_settings->status() != QSettings::NoError) {
        // QSettings keeps its first error for good. A fresh one, holding every value in force,
        // tells whether this write (and those that failed before) reach the file now.
        auto fresh = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
        // The old object still answers with every value set during this run, including those that
        // failed to save, so they are written out again together with this one.
        for (const QString &k : m_settings->allKeys())
            fresh->setValue(k, m_settings->value(k));
        m_settings = std::move(fresh);
    }
    m_settings->setValue(key, value);
    // sync writes the file now, so the status read next belongs to this write and not to a later
    // one.
    m_settings->sync();
    // Only the last write is recorded, so a later successful save clears an earlier failure.
    m_writeStatus = m_settings->status() == QSettings::NoError
                        ? Status()
                        : Status::failure(QStringLiteral("Cannot save the settings file ") +
                                          m_settings->fileName());
    // Emitted even when the save failed, because the new value is in force in memory for the rest
    // of this run.
    emit changed(key);
    if (!m_writeStatus) {
        qCWarning(lcStore).noquote() << m_writeStatus.error();
        emit writeFailed(key, m_writeStatus.error());
    }
}

int StorageService::themeMode() const {
    // Falls back to 1 when the key is missing or does not hold a whole number.
    return integer(kThemeMode, 1);
}
void StorageService::themeMode(int index) {
    _write(QLatin1String(kThemeMode), index);
}

LocaleCode StorageService::locale() const {
    const QString stored = text(kLocale, QString());
    // A missing or empty value gives "en" with an empty second part; any other stored text is left
    // to LocaleCode::parse.
    return stored.isEmpty() ? LocaleCode{QStringLiteral("en"), {}} : LocaleCode::parse(stored);
}
void StorageService::locale(const LocaleCode &value) {
    _write(QLatin1String(kLocale), value.toString());
}

QString StorageService::pathDonwload() const {
    return text(kPathDownload, QString());
}
void StorageService::pathDonwload(const QString &path) {
    _write(QLatin1String(kPathDownload), path);
}

bool StorageService::isMinimizeToTray() const {
    // Defaults to on when the key is missing or holds something other than true or false.
    return flag(kMinimizeToTray, true);
}
void StorageService::isMinimizeToTray(bool value) {
    _write(QLatin1String(kMinimizeToTray), value);
}

bool StorageService::isUseExternalPlayer() const {
    return flag(kUseExternalPlayer, false);
}
void StorageService::isUseExternalPlayer(bool value) {
    _write(QLatin1String(kUseExternalPlayer), value);
}

bool StorageService::isShowPopup() const {
    return flag(kShowPopup, true);
}
void StorageService::isShowPopup(bool value) {
    _write(QLatin1String(kShowPopup), value);
}

bool StorageService::isCreateSubFolder() const {
    return flag(kCreateSubFolder, true);
}

QString StorageService::homepageUrl() const {
    return text(kHomepageUrl, QString());
}
void StorageService::homepageUrl(const QString &url) {
    _write(QLatin1String(kHomepageUrl), url);
}

QString StorageService::ytdlpVersion() const {
    // Callers see "0.0.0" until a version has been stored, and also when the stored value is not
    // text.
    return text(kYtdlpVersion, QStringLiteral("0.0.0"));
}
void StorageService::ytdlpVersion(const QString &version) {
    _write(QLatin1String(kYtdlpVersion), version);
}

QString StorageService::ffmpegVersion() const {
    return text(kFfmpegVersion, QStringLiteral("0.0.0"));
}
void StorageService::ffmpegVersion(const QString &version) {
    _write(QLatin1String(kFfmpegVersion), version);
}

QString StorageService::toolFetchConsent() const {
    return text(kToolFetchConsent, QString());
}
void StorageService::toolFetchConsent(const QString &answer) {
    _write(QLatin1String(kToolFetchConsent), answer);
}

QDateTime StorageService::lastToolCheck() const {
    // A missing or unparsable value gives an invalid QDateTime, which stands for never.
    return QDateTime::fromString(text(kLastToolCheck, QString()), Qt::ISODate);
}
void StorageService::lastToolCheck(const QDateTime &at) {
    // Converted to UTC before formatting, so the stored text does not depend on the local time
    // zone.
    _write(QLatin1String(kLastToolCheck), at.toUTC().toString(Qt::ISODate));
}

int StorageService::downloadsAtOnce() const {
    // Clamped on read as well, so a hand-edited 50 reads as 10 and 0 reads as 1.
    return std::clamp(integer(kDownloadsAtOnce, defaultDownloadsAtOnce), minDownloadsAtOnce,
                      maxDownloadsAtOnce);
}
void StorageService::downloadsAtOnce(int count) {
    // Clamped before storing, so writing 0 stores 1 and writing 12 stores 10.
    _write(QLatin1String(kDownloadsAtOnce),
           std::clamp(count, minDownloadsAtOnce, maxDownloadsAtOnce));
}

int StorageService::concurrentFragments() const {
    // The same clamping as downloadsAtOnce, with the range 1..16: a stored 20 reads as 16.
    return std::clamp(integer(kConcurrentFragments, defaultConcurrentFragments),
                      minConcurrentFragments, maxConcurrentFragments);
}
void StorageService::concurrentFragments(int count) {
    _write(QLatin1String(kConcurrentFragments),
           std::clamp(count, minConcurrentFragments, maxConcurrentFragments));
}

QString StorageService::proxy() const {
    return text(kProxy, QString());
}
void StorageService::proxy(const QString &value) {
    _write(QLatin1String(kProxy), value);
}

bool StorageService::downloadAgain() const {
    return flag(kDownloadAgain, false);
}
void StorageService::downloadAgain(bool value) {
    _write(QLatin1String(kDownloadAgain), value);
}
