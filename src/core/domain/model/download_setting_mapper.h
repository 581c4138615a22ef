#pragma once

#include "data/dto/download_setting.h"
#include "domain/model/media_extras.h"
#include "domain/model/yt_dlp_config_enums.h"

#include <QString>

#include <optional>

// The options of one download while the user edits them and while its runner uses them.
// A value: `set` returns a new record and leaves this one as it is.
struct SettingDownloadMapper {
    QString ytUrl;
    QString startTime = QStringLiteral("00:00:00");
    QString endTime = QStringLiteral("00:00:00");
    bool useStartTime = true;
    bool useEndTime = true;
    bool dlVideo = true;
    bool dlAudio = false;
    bool dlThumbnail = false;
    bool dlSubtitles = false;
    VideoSize vSize = VideoSize::v720p;
    AudioBitrate aBitrate = AudioBitrate::a128k;
    std::optional<VideoFormat> vFormat = VideoFormat::mp4;
    std::optional<AudioFormat> aFormat;
    bool sponsorBlock = false;
    // Subtitles, cover art, metadata, SponsorBlock, codec and speed: not part of the stored
    // options record (the settings hold their defaults); the item's download command keeps them.
    MediaExtras extras;

    // Optional named arguments of `set`; a format given here excludes the other kind.
    struct Changes {
        std::optional<QString> ytUrl;
        std::optional<QString> startTime;
        std::optional<QString> endTime;
        std::optional<bool> useStartTime;
        std::optional<bool> useEndTime;
        std::optional<bool> dlVideo;
        std::optional<bool> dlAudio;
        std::optional<bool> dlSubtitles;
        std::optional<VideoSize> vSize;
        std::optional<AudioBitrate> aBitrate;
        std::optional<VideoFormat> vFormat;
        std::optional<AudioFormat> aFormat;
    };
    SettingDownloadMapper set(const Changes &changes) const;

    // The record that the library page stores (isDownloadZir true) or the browser popup
    // stores (false), always with id 1.
    SettingDownload toSettingDownload(bool isDownloadZir) const;

    // "YtDlpConfig{ytUrl: ..., aFormat: ...}", for logs.
    QString toString() const;

    bool operator==(const SettingDownloadMapper &) const = default;
};
