#pragma once

#include "utils/locale_code.h"
#include "utils/result.h"

#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>

// The user's settings and the installed tool versions, in an INI file in the resource folder.
// Every getter gives the default when the key is missing or holds a value of the wrong type;
// every setter writes at once and announces the change.
class StorageService final : public QObject {
    Q_OBJECT
public:
    // The settings file lives in `directory` (pathResource when empty).
    explicit StorageService(QString directory = {}, QObject *parent = nullptr);

    // Opens the settings file. A file that cannot be read as settings is kept aside as
    // "<name>.broken" and a fresh one is started, so nothing is silently overwritten.
    Status init();
    QString fileName() const;

    int themeMode() const;
    void themeMode(int index);
    LocaleCode locale() const;
    void locale(const LocaleCode &value);
    QString pathDonwload() const;
    void pathDonwload(const QString &path);
    bool isMinimizeToTray() const;
    void isMinimizeToTray(bool value);
    bool isUseExternalPlayer() const;
    void isUseExternalPlayer(bool value);
    bool isShowPopup() const;
    void isShowPopup(bool value);
    bool isCreateSubFolder() const;
    QString homepageUrl() const;
    void homepageUrl(const QString &url);
    QString ytdlpVersion() const;
    void ytdlpVersion(const QString &version);
    QString ffmpegVersion() const;
    void ffmpegVersion(const QString &version);
    // Whether the user let Tarnwick fetch tools from their own releases: "" never asked,
    // "yes" or "no".
    QString toolFetchConsent() const;
    void toolFetchConsent(const QString &answer);
    // When the tools' own releases were last looked at (UTC), invalid when never.
    QDateTime lastToolCheck() const;
    void lastToolCheck(const QDateTime &at);
    // How many downloads run at a time (1..10, 3 by default). Values outside the range are
    // clamped, when read and when written.
    static constexpr int minDownloadsAtOnce = 1, maxDownloadsAtOnce = 10,
                         defaultDownloadsAtOnce = 3;
    int downloadsAtOnce() const;
    void downloadsAtOnce(int count);
    // How many fragments of an HLS/DASH stream the download tool fetches at once (1..16, 4 by
    // default), clamped like downloadsAtOnce.
    static constexpr int minConcurrentFragments = 1, maxConcurrentFragments = 16,
                         defaultConcurrentFragments = 4;
    int concurrentFragments() const;
    void concurrentFragments(int count);
    // The proxy of downloads and the browser: "" the system's, "none", or an address without
    // its password (see proxy_setting.h, which is the way to change it).
    QString proxy() const;
    void proxy(const QString &value);
    // Whether a link whose media the library holds already is downloaded again without asking
    // (and a playlist's picker leaves such entries ticked). Off by default.
    bool downloadAgain() const;
    void downloadAgain(bool value);

    // The stored value of `key` as it is (invalid when missing), for settings kept by their
    // own modules (media_extras_settings).
    QVariant _read(const QString &key) const;
    // The one writing primitive of all setters. A value the file could not take stays in force
    // for this run only; `writeFailed` tells so.
    void _write(const QString &key, const QVariant &value);
    // How the last write went.
    const Status &writeStatus() const { return m_writeStatus; }
    // Where init kept a settings file it could not read ("" when it read it).
    QString brokenCopy() const { return m_brokenCopy; }

signals:
    void changed(const QString &key);
    void writeFailed(const QString &key, const QString &error);

private:
    QString text(const char *key, const QString &fallback) const;
    int integer(const char *key, int fallback) const;
    bool flag(const char *key, bool fallback) const;

    QString m_directory;
    std::unique_ptr<QSettings> m_settings;
    Status m_writeStatus;
    QString m_brokenCopy;
};
