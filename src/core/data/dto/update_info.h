#pragma once

#include "utils/result.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The update service's answer: the application's own version and, nested, each tool's.
struct UpdateInfo {
    bool needUpdate = false;
    QString latestVersion;
    QString downloadUrl;
    QString releaseNotes;
    std::shared_ptr<const UpdateInfo> ytdlp;
    std::shared_ptr<const UpdateInfo> ffmpeg;
    std::optional<QString> homepage;
    // The SHA-256 (hex) of a tool's archive, when the service publishes it ("sha256").
    QString sha256;

    // Null values count as absent; a value of another type fails the reading.
    static Result<UpdateInfo> fromJson(const QJsonObject &json);
    UpdateInfo copyWith(std::shared_ptr<const UpdateInfo> newFfmpeg,
                        std::shared_ptr<const UpdateInfo> newYtdlp) const;
    // "UpdateInfo{\n  needUpdate: ...\n}", for the debug output (homepage and sha256 are not
    // part of it).
    QString toString() const;
};
