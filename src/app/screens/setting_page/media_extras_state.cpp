/*
 * Keeps a working copy of the media extras read through Load, and writes each real change back
 * through Apply at once. Setters either edit the copy through change(), or first parse a typed
 * text, recording a translated error and leaving the copy alone when parsing fails. open() reads
 * the copy again and clears those errors.
 */
#include "screens/setting_page/media_extras_state.h"

#include <optional>
#include <utility>

MediaExtrasState::MediaExtrasState(Load load, Apply apply, QObject *parent)
    : QObject(parent), m_load(std::move(load)), m_apply(std::move(apply)) {
    // Loaded at construction too, so the properties hold values before open() is first called.
    m_extras = m_load();
}

QString MediaExtrasState::subtitleLanguages() const {
    return m_extras.subtitleLanguages.join(QLatin1String(", "));
}

int MediaExtrasState::subtitleFileFormat() const {
    // Any value other than "vtt" reads as index 0.
    return m_extras.subtitleFileFormat == QLatin1String("vtt") ? 1 : 0;
}

QStringList MediaExtrasState::sponsorCategoryNames() {
    QStringList names = media_extras::sponsorCategoryNames();
    names.removeAll(QStringLiteral("all")); // the form ticks each one instead
    return names;
}

void MediaExtrasState::open() {
    m_extras = m_load();
    m_languagesError.clear();
    m_speedLimitError.clear();
    m_apiError.clear();
    emit changed();
}

void MediaExtrasState::change(const std::function<void(MediaExtras &)> &edit) {
    MediaExtras next = m_extras;
    edit(next);
    // Apply runs only for a real difference, but changed is emitted always, so a field edited back
    // to the stored value reads it again.
    if (!(next == m_extras)) {
        m_extras = next;
        m_apply(m_extras);
    }
    emit changed();
}

namespace {
// A typed text: "" clears the value, anything else is read by `parse`; none when it refuses it.
template <typename T, typename Parse> std::optional<T> typed(const QString &text, Parse parse) {
    // Blank or whitespace-only text gives an empty value, T{}, without calling parse; the parser's
    // result is tested for truth and dereferenced.
    if (text.trimmed().isEmpty())
        return T{};
    const auto parsed = parse(text);
    return parsed ? std::optional<T>(*parsed) : std::nullopt;
}
} // namespace

bool MediaExtrasState::refuse(QString &error, const char *refusal) {
    error = qtTrId(refusal);
    // Emitted so the error shows even though the record is unchanged.
    emit changed();
    return false;
}

bool MediaExtrasState::setSubtitleLanguages(const QString &text) {
    const auto languages = typed<QStringList>(text, media_extras::parseLanguages);
    if (!languages)
        return refuse(m_languagesError, "subtitleLanguagesRefused");
    // Cleared before change() emits, so the same signal shows both the new value and the empty
    // error.
    m_languagesError.clear();
    change([&](MediaExtras &e) { e.subtitleLanguages = *languages; });
    return true;
}

void MediaExtrasState::setAutoSubtitles(bool on) {
    change([on](MediaExtras &e) { e.autoSubtitles = on; });
}

void MediaExtrasState::setSubtitlesBeside(bool on) {
    change([on](MediaExtras &e) { e.subtitlesBeside = on; });
}

void MediaExtrasState::setSubtitleFileFormat(int index) {
    change([index](MediaExtras &e) {
        e.subtitleFileFormat = index == 1 ? QStringLiteral("vtt") : QStringLiteral("srt");
    });
}

void MediaExtrasState::setCover(bool on) {
    change([on](MediaExtras &e) { e.cover = on; });
}

void MediaExtrasState::setMetadata(bool on) {
    change([on](MediaExtras &e) { e.metadata = on; });
}

void MediaExtrasState::setChapters(bool on) {
    change([on](MediaExtras &e) { e.chapters = on; });
}

void MediaExtrasState::setSponsorBlock(int mode) {
    // Modes outside off to mark are dropped without emitting changed.
    if (mode < int(MediaExtras::SponsorBlock::off) || mode > int(MediaExtras::SponsorBlock::mark))
        return;
    change([mode](MediaExtras &e) { e.sponsorBlock = MediaExtras::SponsorBlock(mode); });
}

void MediaExtrasState::setSponsorCategory(const QString &name, bool on) {
    if (!sponsorCategoryNames().contains(name))
        return;
    change([&](MediaExtras &e) {
        // Example: with {"all"}, ticking "x" gives {"x"}; with {"a"}, unticking "a" finds size 1,
        // so "a" stays.
        QStringList categories = e.sponsorCategories;
        categories.removeAll(QStringLiteral("all"));
        if (on && !categories.contains(name))
            categories.append(name);
        else if (!on && categories.size() > 1)
            categories.removeAll(name);
        if (!categories.isEmpty()) // "all" unticked one by one keeps it
            e.sponsorCategories = categories;
    });
}

bool MediaExtrasState::setSponsorBlockApi(const QString &text) {
    const auto address = typed<QString>(text, media_extras::parseApiAddress);
    if (!address)
        return refuse(m_apiError, "sponsorBlockApiRefused");
    m_apiError.clear();
    change([&](MediaExtras &e) { e.sponsorBlockApi = *address; });
    return true;
}

void MediaExtrasState::setCodec(int index) {
    // Indexes outside compatible to small are dropped without emitting changed.
    if (index < int(MediaExtras::Codec::compatible) || index > int(MediaExtras::Codec::small))
        return;
    change([index](MediaExtras &e) { e.codec = MediaExtras::Codec(index); });
}

bool MediaExtrasState::setSpeedLimit(const QString &text) {
    const auto rate = typed<QString>(text, media_extras::parseSpeedLimit);
    if (!rate)
        return refuse(m_speedLimitError, "speedLimitRefused");
    m_speedLimitError.clear();
    change([&](MediaExtras &e) { e.speedLimit = *rate; });
    return true;
}
