#pragma once

#include "domain/model/json_fields.h"
#include "domain/model/media_key.h"
#include "utils/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The download tool's description of one media item (its information file, or one entry of a
// playlist description). Reading is strict: a value of the wrong type fails the whole reading
// with an error instead of producing a half-read record.

struct Format {
    std::optional<QString> url;
    std::optional<QString> ext;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> protocol;
    std::optional<QString> resolution;
    std::optional<QString> dynamic_range;
    std::optional<double> aspect_ratio;
    std::optional<QString> format_id;
    std::optional<QString> format;

    static Result<Format> fromJson(const Json &json);
    OrderedJson toJson() const;
    bool operator==(const Format &) const = default;
};

struct Thumbnail {
    std::optional<QString> url;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> id;
    std::optional<QString> resolution;

    static Result<Thumbnail> fromJson(const Json &json);
    OrderedJson toJson() const;
    bool operator==(const Thumbnail &) const = default;
};

struct VideoInfo {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    qint64 duration = 0;
    qint64 timestamp = 0;
    QStringList creators;
    std::optional<QString> channel;
    std::optional<QString> uploader;
    std::optional<QString> uploader_id;
    std::optional<qint64> view_count;
    std::optional<qint64> like_count;
    std::optional<qint64> repost_count;
    std::optional<qint64> comment_count;
    std::optional<QString> track;
    QStringList artists;
    std::optional<QString> channel_id;
    std::optional<QString> uploader_url;
    QList<Format> formats;
    QList<Thumbnail> thumbnails;
    std::optional<QString> webpage_url;
    std::optional<QString> original_url;
    std::optional<QString> display_id;
    std::optional<QString> fulltitle;
    std::optional<QString> duration_string;
    std::optional<QString> upload_date;
    std::optional<QString> artist;
    std::optional<QString> creator;
    std::optional<QString> format_id;
    std::optional<QString> url;
    std::optional<QString> ext;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> protocol;
    std::optional<QString> resolution;
    std::optional<QString> dynamic_range;
    std::optional<double> aspect_ratio;
    std::optional<QString> thumbnail;
    std::optional<QString> filename;

    // The folder a playlist entry's download is filed into; never read from or written to JSON.
    std::optional<qint64> playlistFolderId;
    // A playlist entry's media as the listing names it (mediaKeyOfEntry), when it does; never
    // read from or written to JSON.
    std::optional<MediaKey> listedMedia;

    static Result<VideoInfo> fromJson(const Json &json);
    // Decodes JSON text first; text that is not a JSON object is an error too.
    static Result<VideoInfo> fromJsonText(const QByteArray &text);
    // The keys in field order; absent fields are written as null.
    OrderedJson toJson() const;
    QByteArray toJsonText() const;
    bool operator==(const VideoInfo &) const = default;
};
