#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Which media an item holds, as the download tool names it: its extractor ("Youtube",
// "Vimeo", ...) and the media's id on that site. Two links to one video have one key.
struct MediaKey {
    QString site;
    QString id;
    bool operator==(const MediaKey &) const = default;
};

// The key from the tool's names: the extractor, the media's id and its page's address.
std::optional<MediaKey> mediaKeyOf(const QString &site, const QString &id,
                                   const QString &webpageUrl);
// The key of the media an information file describes; none when it names no id.
std::optional<MediaKey> mediaKeyOfInformation(const QJsonObject &information);
// The key of a playlist entry as a flat listing gives it; none when the listing leaves it open
// (then only the entry's own information tells).
std::optional<MediaKey> mediaKeyOfEntry(const QJsonObject &entry);
