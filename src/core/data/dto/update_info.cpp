/*
 * Reads the update service's JSON answer into an UpdateInfo, checking each field's type: an absent
 * or null field keeps its default, and a field of another type ends the reading with a message
 * naming the field. The same reading runs again for the nested "ytdlp" and "ffmpeg" objects, so a
 * tool's entry has the same shape as the top level, and toString prints nested entries the same
 * way.
 */
#include "data/dto/update_info.h"

namespace {

bool absent(const QJsonValue &v) {
    return v.isUndefined() || v.isNull();
}

// Absent and null both give an empty text rather than a failure, so the result alone cannot tell a
// missing key from an empty one; the version loop below checks absent again for that reason.
Result<QString> text(const QJsonObject &json, const char *key) {
    const QJsonValue v = json.value(QLatin1String(key));
    if (absent(v))
        return QString();
    if (!v.isString())
        return Result<QString>::failure(
            QStringLiteral("Invalid update information: \"%1\" must be a text")
                .arg(QLatin1String(key)));
    return v.toString();
}

} // namespace

Result<UpdateInfo> UpdateInfo::fromJson(const QJsonObject &json) {
    using R = Result<UpdateInfo>;
    UpdateInfo info;
    const QJsonValue update = json.value(QStringLiteral("update"));
    if (!absent(update) && !update.isBool())
        return R::failure(
            QStringLiteral("Invalid update information: \"update\" must be true or false"));
    info.needUpdate = update.toBool(false);

    // latestVersion comes from the first of the three keys that is present: for {"latest_version":
    // null, "ytdlp_version": "1.2"} the first is skipped and "1.2" is taken. A wrong type in a key
    // reached before that fails the reading, and with none present the text stays empty.
    Result<QString> version = QString();
    for (const char *key : {"latest_version", "ytdlp_version", "ffmpeg_version"}) {
        version = text(json, key);
        if (!version)
            return R::failure(version.error());
        if (!absent(json.value(QLatin1String(key))))
            break;
    }
    info.latestVersion = *version;
    for (const auto &[key, field] :
         {std::pair{"download_url", &info.downloadUrl},
          std::pair{"release_notes", &info.releaseNotes}, std::pair{"sha256", &info.sha256}}) {
        const Result<QString> value = text(json, key);
        if (!value)
            return R::failure(value.error());
        *field = *value;
    }

    for (const auto &[key, field] :
         {std::pair{"ytdlp", &info.ytdlp}, std::pair{"ffmpeg", &info.ffmpeg}}) {
        const QJsonValue nested = json.value(QLatin1String(key));
        if (absent(nested))
            continue;
        if (!nested.isObject())
            return R::failure(QStringLiteral("Invalid update information: \"%1\" must be an object")
                                  .arg(QLatin1String(key)));
        // A nested failure is given back with the nested message unchanged.
        Result<UpdateInfo> tool = fromJson(nested.toObject());
        if (!tool)
            return tool;
        *field = std::make_shared<const UpdateInfo>(std::move(tool).value());
    }
    if (const QJsonValue homepage = json.value(QStringLiteral("homepage")); !absent(homepage)) {
        if (!homepage.isString())
            return R::failure(
                QStringLiteral("Invalid update information: \"homepage\" must be a text"));
        info.homepage = homepage.toString();
    }
    return info;
}

UpdateInfo UpdateInfo::copyWith(std::shared_ptr<const UpdateInfo> newFfmpeg,
                                std::shared_ptr<const UpdateInfo> newYtdlp) const {
    UpdateInfo copy = *this;
    // Both tool entries are replaced, so passing null clears one; every other field is copied from
    // this record.
    copy.ffmpeg = std::move(newFfmpeg);
    copy.ytdlp = std::move(newYtdlp);
    return copy;
}

QString UpdateInfo::toString() const {
    return QStringLiteral("UpdateInfo{\n  needUpdate: ") +
           (needUpdate ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral(",\n  latestVersion: ") + latestVersion +
           QStringLiteral(",\n  downloadUrl: ") + downloadUrl +
           QStringLiteral(",\n  releaseNotes: ") + releaseNotes + QStringLiteral(",\n  ytdlp: ") +
           (ytdlp ? ytdlp->toString() : QStringLiteral("null")) + QStringLiteral(",\n  ffmpeg: ") +
           (ffmpeg ? ffmpeg->toString() : QStringLiteral("null")) + QStringLiteral("\n}");
}
