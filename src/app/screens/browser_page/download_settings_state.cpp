#include "screens/browser_page/download_settings_state.h"

#include "app_log_categories.h"
#include "data/store.h"
#include "screens/explorer_page/input_filters.h"
#include "utils/browser_address.h"
#include "utils/handle_resume_download.h"

#include <QDebug>

namespace {

const QString kZero = QStringLiteral("00:00:00");

QString joined(const QStringList &parts) {
    return parts.join(QLatin1Char(':'));
}

} // namespace

DownloadSettingsState::DownloadSettingsState(QObject *parent) : QObject(parent) {
    setUrl(QString());
}

void DownloadSettingsState::setUrl(const QString &url) {
    m_url = url;
    m_config = storedOptions(url);
    m_isVideo = m_config.dlVideo;
    m_startParts = partsOf(m_config.startTime);
    m_endParts = partsOf(m_config.endTime);
    emit changed();
}

// A stored time always has three parts; anything else shows as 00:00:00.
QStringList DownloadSettingsState::partsOf(const QString &time) {
    return timeBoxesOf(time.count(QLatin1Char(':')) == 2 ? time : kZero);
}

QString DownloadSettingsState::thumbnailUrl() const {
    return thumbnailUrlFor(m_url);
}

QString DownloadSettingsState::videoFormat() const {
    return m_config.vFormat ? enumValue(*m_config.vFormat) : QString();
}

QString DownloadSettingsState::audioFormat() const {
    return m_config.aFormat ? enumValue(*m_config.aFormat) : QString();
}

QString DownloadSettingsState::videoSize() const {
    return enumValue(m_config.vSize);
}

QString DownloadSettingsState::audioBitrate() const {
    return enumValue(m_config.aBitrate);
}

QStringList DownloadSettingsState::videoFormats() {
    return enumValues<VideoFormat>();
}

QStringList DownloadSettingsState::audioFormats() {
    return enumValues<AudioFormat>();
}

QStringList DownloadSettingsState::videoSizes() {
    return enumValues<VideoSize>();
}

QStringList DownloadSettingsState::audioBitrates() {
    return enumValues<AudioBitrate>();
}

void DownloadSettingsState::update(const SettingDownloadMapper &config) {
    m_config = config;
    emit changed();
}

void DownloadSettingsState::chooseVideo() {
    m_isVideo = true;
    SettingDownloadMapper::Changes changes{.dlVideo = true, .dlAudio = false};
    if (!m_config.vFormat)
        changes.vFormat = VideoFormat::mp4;
    update(m_config.set(changes));
}

void DownloadSettingsState::chooseAudio() {
    m_isVideo = false;
    SettingDownloadMapper::Changes changes{.dlVideo = false, .dlAudio = true};
    if (!m_config.aFormat)
        changes.aFormat = AudioFormat::mp3;
    update(m_config.set(changes));
}

void DownloadSettingsState::setVideoFormat(const QString &value) {
    if (const auto format = enumFromValue<VideoFormat>(value))
        update(m_config.set({.dlVideo = true, .dlAudio = false, .vFormat = *format}));
}

void DownloadSettingsState::setAudioFormat(const QString &value) {
    if (const auto format = enumFromValue<AudioFormat>(value))
        update(m_config.set({.dlVideo = false, .dlAudio = true, .aFormat = *format}));
}

void DownloadSettingsState::setVideoSize(const QString &value) {
    if (const auto size = enumFromValue<VideoSize>(value))
        update(m_config.set({.vSize = *size}));
}

void DownloadSettingsState::setAudioBitrate(const QString &value) {
    if (const auto bitrate = enumFromValue<AudioBitrate>(value))
        update(m_config.set({.aBitrate = *bitrate}));
}

void DownloadSettingsState::setSubtitles(bool on) {
    update(m_config.set({.dlSubtitles = on}));
}

void DownloadSettingsState::setStartOfVideo(bool on) {
    if (!on) {
        update(m_config.set({.useStartTime = false}));
        return;
    }
    m_startParts = partsOf(kZero);
    update(m_config.set({.startTime = kZero, .useStartTime = true}));
}

void DownloadSettingsState::setEndOfVideo(bool on) {
    if (!on) {
        update(m_config.set({.useEndTime = false}));
        return;
    }
    m_endParts = partsOf(kZero);
    update(m_config.set({.endTime = kZero, .useEndTime = true}));
}

void DownloadSettingsState::setStartParts(const QString &hours, const QString &minutes,
                                          const QString &seconds) {
    m_startParts = {timePart(hours), timePart(minutes), timePart(seconds)};
    const QString time = joined(m_startParts);
    update(m_config.set({.startTime = time, .useStartTime = time == kZero}));
}

void DownloadSettingsState::setEndParts(const QString &hours, const QString &minutes,
                                        const QString &seconds) {
    m_endParts = {timePart(hours), timePart(minutes), timePart(seconds)};
    const QString time = joined(m_endParts);
    update(m_config.set({.endTime = time, .useEndTime = time == kZero}));
}

QString DownloadSettingsState::timePart(const QString &text) {
    return timeBoxText(text);
}

void DownloadSettingsState::saveSettings() {
    if (m_isVideo)
        m_config = m_config.set({.dlVideo = true,
                                 .dlAudio = false,
                                 .vFormat = m_config.vFormat.value_or(VideoFormat::mp4)});
    else
        m_config = m_config.set({.dlVideo = false,
                                 .dlAudio = true,
                                 .aFormat = m_config.aFormat.value_or(AudioFormat::mp3)});
    ObjectBox *box = objectbox();
    if (!box) {
        qCWarning(lcBrowser) << "The download options cannot be saved: the library is not open";
        return;
    }
    if (Status s = box->putSettingDownload(m_config.toSettingDownload(false)); !s)
        qCWarning(lcBrowser).noquote() << s.error();
}
