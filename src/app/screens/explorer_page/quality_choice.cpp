/*
 * Maps the quality box's list index to and from the download options. In all three functions,
 * dlVideo decides whether VideoSize or AudioBitrate is meant, so the list, the current index and
 * the chosen value always refer to the same kind of setting.
 */
#include "screens/explorer_page/quality_choice.h"

#include <algorithm>

namespace quality_choice {

namespace {

template <typename E> int indexIn(E member) {
    const auto members = enumMembers<E>();
    // A member missing from the list gives members.size(), one past the last entry.
    return int(std::find(members.begin(), members.end(), member) - members.begin());
}

template <typename E> std::optional<E> memberAt(int index) {
    const auto members = enumMembers<E>();
    // Out-of-range indexes, including -1 from an empty choice, give nothing, and chosen passes
    // that on.
    if (index < 0 || index >= int(members.size()))
        return std::nullopt;
    return members[std::size_t(index)];
}

} // namespace

QStringList entries(const SettingDownloadMapper &config) {
    const QString caption = config.dlVideo ? qtTrId("videoQuality") : qtTrId("audioQuality");
    const QStringList values =
        config.dlVideo ? enumValues<VideoSize>() : enumValues<AudioBitrate>();
    QStringList shown;
    shown.reserve(values.size());
    for (const QString &value : values)
        shown.append(caption + QLatin1String(": ") + value);
    return shown;
}

int currentIndex(const SettingDownloadMapper &config) {
    return config.dlVideo ? indexIn(config.vSize) : indexIn(config.aBitrate);
}

std::optional<SettingDownloadMapper> chosen(const SettingDownloadMapper &config, int index) {
    // Works on a copy: only the field of the current mode changes, and the other keeps its value.
    SettingDownloadMapper changed = config;
    if (config.dlVideo) {
        const std::optional<VideoSize> size = memberAt<VideoSize>(index);
        if (!size)
            return std::nullopt;
        changed.vSize = *size;
    } else {
        const std::optional<AudioBitrate> bitrate = memberAt<AudioBitrate>(index);
        if (!bitrate)
            return std::nullopt;
        changed.aBitrate = *bitrate;
    }
    return changed;
}

} // namespace quality_choice
