#include "domain/model/media_key.h"

std::optional<MediaKey> mediaKeyOf(const QString &site, const QString &id,
                                   const QString &webpageUrl) {
    // The generic extractor names a media file after the last part of its address, which
    // countless sites share ("video.mp4"): there, the whole address is the id.
    const QString key = site == QLatin1String("Generic") ? webpageUrl : id;
    if (site.isEmpty() || key.isEmpty())
        return std::nullopt;
    return MediaKey{site, key};
}

std::optional<MediaKey> mediaKeyOfInformation(const QJsonObject &information) {
    return mediaKeyOf(information.value(QLatin1String("extractor_key")).toString(),
                      information.value(QLatin1String("id")).toString(),
                      information.value(QLatin1String("webpage_url")).toString());
}

std::optional<MediaKey> mediaKeyOfEntry(const QJsonObject &entry) {
    return mediaKeyOf(entry.value(QLatin1String("ie_key")).toString(),
                      entry.value(QLatin1String("id")).toString(),
                      entry.value(QLatin1String("webpage_url")).toString());
}
