#pragma once

#include "data/dto/update_info.h"
#include "shell/https_fetch.h"
#include "utils/result.h"

#include <QObject>
#include <QUrl>

#include <functional>

class StorageService;

// Asks the maker's update service (configuration "updateService"; none when it is empty) which
// application and tool versions are current. The answer must be a JSON object with a "ytdlp"
// and an "ffmpeg" record. Nothing is stored here: the installed versions are recorded only
// once a tool has been installed.
class VersionCheck final : public QObject {
    Q_OBJECT
public:
    explicit VersionCheck(StorageService *settings, QObject *parent = nullptr);

    static bool isConfigured();
    // ".../version.php?current_version=1.3.0&ytdlp_version=...&ffmpeg_version=...&os=..."
    QUrl requestUrl() const;

    // `done` is called once, from the event loop.
    void checkVersion(std::function<void(const Result<UpdateInfo> &)> done);

private:
    StorageService *m_settings;
    HttpsFetch m_fetch;
};
