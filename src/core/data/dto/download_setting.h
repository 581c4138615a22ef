#pragma once

#include <QString>

#include <optional>

struct SettingDownloadMapper;

// The last download options the user chose; the store only ever holds one, with id 1.
struct SettingDownload {
    qint64 id = 1;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<bool> useStartTime;
    std::optional<bool> useEndTime;
    bool dlVideo = false;
    bool dlAudio = false;
    bool dlThumbnail = false;
    bool dlSubtitles = false;
    QString vSize;
    QString aBitrate;
    std::optional<QString> vFormat;
    std::optional<QString> aFormat;
    bool sponsorBlock = false;
    std::optional<bool> isDownloadZir;

    SettingDownloadMapper toSettingMapper(const QString &ytUrl) const;
    bool operator==(const SettingDownload &) const = default;
};
