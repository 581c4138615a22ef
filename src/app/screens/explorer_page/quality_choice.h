#pragma once

#include "domain/model/download_setting_mapper.h"

#include <QStringList>

#include <optional>

// The quality box of the download options: video heights while video is downloaded, audio
// bitrates while audio is, each shown with its caption ("Video quality: 720p").
namespace quality_choice {

QStringList entries(const SettingDownloadMapper &config);
// The entry of the size or bitrate in force.
int currentIndex(const SettingDownloadMapper &config);
// The options with the entry at `index` in force, or nothing for an index out of range.
std::optional<SettingDownloadMapper> chosen(const SettingDownloadMapper &config, int index);

} // namespace quality_choice
