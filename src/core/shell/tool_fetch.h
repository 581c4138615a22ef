#pragma once

#include <QString>
#include <QUrl>

// One tool to fetch: where from, how to check it and what it is.
struct ToolFetch {
    enum class Packaging {
        zipArchive, // a zip archive holding the program at its top level
        singleFile, // the program itself (yt-dlp's single-file build)
    };
    QString tool; // "yt-dlp", "ffmpeg", "deno"
    QUrl url;
    QString sha256;  // lower-case hex; empty when the source publishes none
    QString version; // the version the source announces
    Packaging packaging = Packaging::zipArchive;

    bool operator==(const ToolFetch &) const = default;
};
