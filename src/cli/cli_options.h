#pragma once

#include "domain/model/download_setting_mapper.h"
#include "utils/result.h"

#include <QStringList>

#include <optional>

// The command line of tarnwick-cli, read into one record.
struct CliOptions {
    QString command; // download, playlist, list, resume, delete, help
    QStringList arguments;
    QString dataDir;
    QString downloadDir;
    bool verbose = false;

    std::optional<VideoFormat> video;
    std::optional<AudioFormat> audio;
    std::optional<VideoSize> height;
    std::optional<AudioBitrate> bitrate;
    QString start;
    QString end;

    // This run's limits (download_limits' overrides); none: the stored settings.
    std::optional<int> jobs;      // downloads at a time
    std::optional<int> fragments; // fragments of one HLS/DASH stream fetched at once
    // This run's proxy (proxy_setting's override): an address, "none" or "system".
    std::optional<QString> proxy;

    // The media extras of this run's downloads, on top of the settings' defaults.
    std::optional<QStringList> subtitles; // --subs
    bool autoSubtitles = false;           // --auto-subs
    bool subtitlesBeside = false;         // --subs-beside
    bool noCover = false;
    bool noMetadata = false;
    bool noChapters = false;
    std::optional<media_extras::SponsorBlockChoice> sponsorBlock;
    std::optional<MediaExtras::Codec> codec;
    std::optional<QString> limitRate;

    // Text files of links, one a line ("-": standard input), downloaded beside the links given.
    QStringList batchFiles;
    // Downloads media the library holds already; without it, such links are skipped.
    bool again = false;

    bool pickAll = false;
    QList<int> pick; // 1-based entry numbers

    static Result<CliOptions> parse(const QStringList &arguments);
    static QString usage();

    // The options record for a download: `base` with the choices of this command line.
    SettingDownloadMapper applyTo(SettingDownloadMapper base) const;
};
