#include "screens/browser_page/download_settings_state.h"

#include "app_log_categories.h"
#include "data/store.h"
#include "utils/browser_address.h"
#include "utils/handle_resume_download.h"

#include <QDebug>

DownloadSettingsState::DownloadSettingsState(QObject *parent)
    : QObject(parent), m_options(new DownloadOptionsState(this)) {
    connect(m_options, &DownloadOptionsState::configChanged, this, &DownloadSettingsState::changed);
    setUrl(QString());
}

void DownloadSettingsState::setUrl(const QString &url) {
    m_url = url;
    m_options->load(storedOptions(url));
}

QString DownloadSettingsState::thumbnailUrl() const {
    return thumbnailUrlFor(m_url);
}

void DownloadSettingsState::chooseVideo() {
    m_options->change([](SettingDownloadMapper &c) {
        SettingDownloadMapper::Changes changes{.dlVideo = true, .dlAudio = false};
        if (!c.vFormat)
            changes.vFormat = VideoFormat::mp4;
        c = c.set(changes);
    });
}

void DownloadSettingsState::chooseAudio() {
    m_options->change([](SettingDownloadMapper &c) {
        SettingDownloadMapper::Changes changes{.dlVideo = false, .dlAudio = true};
        if (!c.aFormat)
            changes.aFormat = AudioFormat::mp3;
        c = c.set(changes);
    });
}

void DownloadSettingsState::setSubtitles(bool on) {
    m_options->change([on](SettingDownloadMapper &c) { c = c.set({.dlSubtitles = on}); });
}

void DownloadSettingsState::saveSettings() {
    m_options->change([](SettingDownloadMapper &c) {
        if (c.dlVideo)
            c = c.set({.dlVideo = true,
                       .dlAudio = false,
                       .vFormat = c.vFormat.value_or(VideoFormat::mp4)});
        else
            c = c.set({.dlVideo = false,
                       .dlAudio = true,
                       .aFormat = c.aFormat.value_or(AudioFormat::mp3)});
    });
    ObjectBox *box = objectbox();
    if (!box) {
        qCWarning(lcBrowser) << "The download options cannot be saved: the library is not open";
        return;
    }
    if (Status s = box->putSettingDownload(config().toSettingDownload(false)); !s)
        qCWarning(lcBrowser).noquote() << s.error();
}
