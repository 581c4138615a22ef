/*
 * Backs the download options panel with one of two stores. With `DownloadRequests`, every edit
 * goes through `change`/`store` into the requests' config and is saved, and the store's
 * `settingDownloadChanged` brings it back through `reloaded`. With its own copy, edits land in
 * `m_copy` and call `reloaded` directly. The cut (start/end times) is edited on `m_trimDraft`,
 * which `reloaded` resets from the options and `changeTrim` pushes back only when accepted. Every
 * property reads through `config()`, and `configChanged` also drives `qualityEntriesChanged`.
 */
#include "screens/explorer_page/download_options_state.h"

#include "data/store.h"
#include "domain/services/download_requests.h"
#include "l10n/language_watch.h"
#include "screens/explorer_page/input_filters.h"
#include "screens/explorer_page/quality_choice.h"

namespace {

const QString kZero = QStringLiteral("00:00:00");

// A function-local static gives one default-constructed config, so `config()` can return a
// reference even when there are no requests.
const SettingDownloadMapper &defaultConfig() {
    static const SettingDownloadMapper config;
    return config;
}

TrimRange trimOf(const SettingDownloadMapper &config) {
    return {config.startTime, config.endTime, config.useStartTime, config.useEndTime};
}

// A stored time always has three parts; anything else shows as 00:00:00.
QStringList partsOf(const QString &time) {
    // Only the colon count is checked. For example, "1:02:03" is passed on, but "05:00" has one
    // colon and shows as 00:00:00.
    return timeBoxesOf(time.count(QLatin1Char(':')) == 2 ? time : kZero);
}

QString joinedBoxes(const QString &hours, const QString &minutes, const QString &seconds) {
    // Each box is filtered before joining, so the parts always form an h:m:s string with two
    // colons.
    return QStringList{timeBoxText(hours), timeBoxText(minutes), timeBoxText(seconds)}.join(
        QLatin1Char(':'));
}

} // namespace

DownloadOptionsState::DownloadOptionsState(DownloadRequests *requests, ObjectBox *store,
                                           QObject *parent)
    : QObject(parent), m_requests(requests) {
    // The quality list depends on whether video or audio is chosen, so it is refreshed on every
    // config change and also on a language change.
    connect(this, &DownloadOptionsState::configChanged, this,
            &DownloadOptionsState::qualityEntriesChanged);
    if (LanguageWatch *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &DownloadOptionsState::qualityEntriesChanged);
    // Any options saved (here, or by the browser's popup) are shown.
    if (store)
        connect(store, &ObjectBox::settingDownloadChanged, this, &DownloadOptionsState::reloaded);
    // Without requests the draft keeps its default here. The own-copy constructor sets it after
    // delegating.
    if (m_requests)
        m_trimDraft = trimOf(m_requests->config());
}

DownloadOptionsState::DownloadOptionsState(QObject *parent)
    : DownloadOptionsState(nullptr, nullptr, parent) {
    // The flag is set after the delegated constructor runs. The draft is then taken from the
    // default-constructed copy.
    m_ownCopy = true;
    m_trimDraft = trimOf(m_copy);
}

const SettingDownloadMapper &DownloadOptionsState::config() const {
    if (m_ownCopy)
        return m_copy;
    // A state with neither a copy nor requests reads the shared defaults.
    return m_requests ? m_requests->config() : defaultConfig();
}

void DownloadOptionsState::load(const SettingDownloadMapper &config) {
    // An instance backed by requests ignores `load`, because its options come from the store.
    if (!m_ownCopy)
        return;
    m_copy = config;
    reloaded();
}

void DownloadOptionsState::change(const std::function<void(SettingDownloadMapper &)> &edit) {
    // With neither a copy nor requests there is nowhere to store, so edits are dropped.
    if (!m_ownCopy && !m_requests)
        return;
    // The edit works on a copy of the current options, and the whole record is then stored in one
    // step.
    SettingDownloadMapper changed = config();
    edit(changed);
    store(changed);
}

void DownloadOptionsState::store(const SettingDownloadMapper &config) {
    if (m_ownCopy) {
        m_copy = config;
        // A copy has no store signal to come back through, so `reloaded` is called here.
        reloaded();
        return;
    }
    // This is reached only with requests, because `change` returned earlier when there were none.
    m_requests->setConfig(config);
    m_requests->saveSetting(); // the store announces it; reloaded shows it
}

// The options changed: the draft of the cut starts over from them.
void DownloadOptionsState::reloaded() {
    // The draft starts over from the stored cut. Any earlier refusal is cleared along with it.
    if (m_ownCopy || m_requests)
        m_trimDraft = trimOf(config());
    setTrimRefused(false);
    emit configChanged();
}

bool DownloadOptionsState::dlVideo() const {
    return config().dlVideo;
}

QString DownloadOptionsState::videoFormat() const {
    return config().vFormat ? enumValue(*config().vFormat) : QString();
}

QString DownloadOptionsState::audioFormat() const {
    return config().aFormat ? enumValue(*config().aFormat) : QString();
}

QString DownloadOptionsState::formatLabel() const {
    // Video wins when both formats are set. For example, vFormat mp4 shows "MP4" whatever the
    // audio format is.
    const QString value = !videoFormat().isEmpty() ? videoFormat() : audioFormat();
    return value.toUpper();
}

QString DownloadOptionsState::videoSize() const {
    return enumValue(config().vSize);
}

QString DownloadOptionsState::audioBitrate() const {
    return enumValue(config().aBitrate);
}

QStringList DownloadOptionsState::qualityEntries() const {
    return quality_choice::entries(config());
}

int DownloadOptionsState::qualityIndex() const {
    return quality_choice::currentIndex(config());
}

QString DownloadOptionsState::startTime() const {
    return config().startTime;
}

QString DownloadOptionsState::endTime() const {
    return config().endTime;
}

bool DownloadOptionsState::useStartTime() const {
    return config().useStartTime;
}

bool DownloadOptionsState::useEndTime() const {
    return config().useEndTime;
}

QStringList DownloadOptionsState::startParts() const {
    return partsOf(config().startTime);
}

QStringList DownloadOptionsState::endParts() const {
    return partsOf(config().endTime);
}

bool DownloadOptionsState::trimInForce() const {
    // A cut is in force when either end is not the media's own start or end.
    return !config().useStartTime || !config().useEndTime;
}

QString DownloadOptionsState::trimFrom() const {
    // When `useStartTime` is set, the cut starts at the media's beginning and the banner shows ""
    // for it.
    return config().useStartTime ? QString() : config().startTime;
}

QString DownloadOptionsState::trimTo() const {
    return config().useEndTime ? QString() : config().endTime;
}

QStringList DownloadOptionsState::videoFormats() {
    return enumValues<VideoFormat>();
}

QStringList DownloadOptionsState::audioFormats() {
    return enumValues<AudioFormat>();
}

QStringList DownloadOptionsState::videoSizes() {
    return enumValues<VideoSize>();
}

QStringList DownloadOptionsState::audioBitrates() {
    return enumValues<AudioBitrate>();
}

void DownloadOptionsState::setVideoFormat(const QString &value) {
    // A value that names no format changes nothing. A valid one also switches the download kind in
    // the same stored change.
    if (const std::optional<VideoFormat> format = enumFromValue<VideoFormat>(value))
        change([&](SettingDownloadMapper &c) {
            c = c.set({.dlVideo = true, .dlAudio = false, .vFormat = *format});
        });
}

void DownloadOptionsState::setAudioFormat(const QString &value) {
    if (const std::optional<AudioFormat> format = enumFromValue<AudioFormat>(value))
        change([&](SettingDownloadMapper &c) {
            c = c.set({.dlVideo = false, .dlAudio = true, .aFormat = *format});
        });
}

void DownloadOptionsState::setVideoSize(const QString &value) {
    if (const std::optional<VideoSize> size = enumFromValue<VideoSize>(value))
        change([&](SettingDownloadMapper &c) { c.vSize = *size; });
}

void DownloadOptionsState::setAudioBitrate(const QString &value) {
    if (const std::optional<AudioBitrate> bitrate = enumFromValue<AudioBitrate>(value))
        change([&](SettingDownloadMapper &c) { c.aBitrate = *bitrate; });
}

void DownloadOptionsState::chooseQuality(int index) {
    // `chosen` may reject the index, in which case nothing is stored. Otherwise the whole config
    // it returns replaces the current one.
    if (const auto chosen = quality_choice::chosen(config(), index))
        change([&](SettingDownloadMapper &c) { c = *chosen; });
}

void DownloadOptionsState::setTrimRefused(bool refused) {
    // Only real changes notify, so repeated refusals do not re-emit.
    if (refused == m_trimRefused)
        return;
    m_trimRefused = refused;
    emit trimRefusedChanged();
}

void DownloadOptionsState::beginTrimEdit() {
    // Opening the editor resets the draft from the options in force and clears the refusal banner.
    reloaded();
}

// The draft changes; the options take it when it keeps something. The options in force refuse
// a draft that keeps nothing (they, and the banner, stay as they were); a copy takes any.
void DownloadOptionsState::changeTrim(const std::function<void(TrimRange &)> &edit) {
    // The edit is kept in the draft even when it is refused, so the next edit builds on it. For
    // example, a start moved past the end can be fixed by moving the end.
    edit(m_trimDraft);
    // Only the options in force check the draft. A copy stores any cut.
    if (!m_ownCopy && !m_trimDraft.isAccepted()) {
        setTrimRefused(true);
        return;
    }
    // The accepted draft is copied to a local before `change` runs, so the values written do not
    // depend on the member, which `reloaded` may reset during the store.
    const TrimRange accepted = m_trimDraft;
    change([&](SettingDownloadMapper &c) {
        c.startTime = accepted.startTime;
        c.endTime = accepted.endTime;
        c.useStartTime = accepted.useStartTime;
        c.useEndTime = accepted.useEndTime;
    });
    // Clears the banner even on the own-copy path, where `reloaded` has already run.
    setTrimRefused(false);
}

void DownloadOptionsState::setStartTime(const QString &time) {
    changeTrim([&](TrimRange &t) { t.startTime = time; });
}

void DownloadOptionsState::setEndTime(const QString &time) {
    changeTrim([&](TrimRange &t) { t.endTime = time; });
}

void DownloadOptionsState::setUseStartTime(bool use) {
    changeTrim([&](TrimRange &t) { t.useStartTime = use; });
}

void DownloadOptionsState::setUseEndTime(bool use) {
    changeTrim([&](TrimRange &t) { t.useEndTime = use; });
}

void DownloadOptionsState::reportStartTime(const QString &time) {
    changeTrim([&](TrimRange &t) {
        // "Start of video" is ticked exactly for 00:00:00. For example, "00:01:30" unticks it and
        // keeps 00:01:30 as the start.
        t.useStartTime = time == kZero;
        t.startTime = time;
    });
}

void DownloadOptionsState::reportEndTime(const QString &time) {
    changeTrim([&](TrimRange &t) {
        t.useEndTime = time == kZero;
        t.endTime = time;
    });
}

void DownloadOptionsState::reportStartParts(const QString &hours, const QString &minutes,
                                            const QString &seconds) {
    reportStartTime(joinedBoxes(hours, minutes, seconds));
}

void DownloadOptionsState::reportEndParts(const QString &hours, const QString &minutes,
                                          const QString &seconds) {
    reportEndTime(joinedBoxes(hours, minutes, seconds));
}

void DownloadOptionsState::tickStartOfVideo(bool ticked) {
    changeTrim([&](TrimRange &t) {
        t.useStartTime = ticked;
        // Unticking only clears the flag, so the earlier time stays in the draft.
        if (ticked)
            t.startTime = kZero;
    });
}

void DownloadOptionsState::tickEndOfVideo(bool ticked) {
    changeTrim([&](TrimRange &t) {
        t.useEndTime = ticked;
        if (ticked)
            t.endTime = kZero;
    });
}

QString DownloadOptionsState::filterTimeBox(const QString &text) {
    // These static helpers expose the input filters to QML without needing an instance.
    return timeBoxText(text);
}

QStringList DownloadOptionsState::timeBoxes(const QString &time) {
    return timeBoxesOf(time);
}
