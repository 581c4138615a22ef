/*
 * Maps a stored download status code, plus the queued and running-elsewhere flags, to what a file
 * row shows: a translated label, its colour, the actions offered and how the progress bar behaves.
 * The setters store a value and emit the one changed signal only when it differs. Every derived
 * property is computed again from the stored fields on each read, so that one signal refreshes
 * them all.
 */
#include "screens/explorer_page/row_status.h"

#include "domain/model/yt_dlp_config_enums.h"
#include "l10n/language_watch.h"
#include "theme/app_colors.h"

#include <array>

namespace {

// These checks tie the row's codes to the download status codes, so a row can be handed the stored
// code directly; the build fails if either enum is reordered.
static_assert(RowStatus::Preparing == enumCode(DownloadStatus::fetching));
static_assert(RowStatus::Downloading == enumCode(DownloadStatus::downloading));
static_assert(RowStatus::Paused == enumCode(DownloadStatus::paused));
static_assert(RowStatus::Done == enumCode(DownloadStatus::successful));
static_assert(RowStatus::Failed == enumCode(DownloadStatus::failed));
static_assert(RowStatus::Processing == enumCode(DownloadStatus::processing));

struct Look {
    const char *textId;
    QColor color;
};

// By the stored code of the status.
const std::array<Look, 6> &looks() {
    // The table is indexed by that code, so its entries must follow the enum's order: Preparing at
    // 0 through Processing at 5.
    static const std::array<Look, 6> table{{
        {QT_TRID_NOOP("prepare"), QColor(QRgb(0xf08c00))},
        {QT_TRID_NOOP("download"), QColor(QRgb(0x1c7ed6))},
        {QT_TRID_NOOP("paused"), QColor(QRgb(0xf08c00))},
        {QT_TRID_NOOP("done"), QColor(QRgb(0x2f9e44))},
        {QT_TRID_NOOP("failed"), QColor(QRgb(0xe03131))},
        {QT_TRID_NOOP("processing"), QColor(QRgb(0x1c7ed6))},
    }};
    return table;
}

// A code outside 0..5, such as -1 or 6, has no entry; text() then gives an empty label and color()
// a fixed grey.
const Look *lookOf(int status) {
    return status >= 0 && status < int(looks().size()) ? &looks()[status] : nullptr;
}

} // namespace

// A change of language re-emits changed, so bound labels call text() again and get the new
// translation; with no watcher the label stays as first read.
RowStatus::RowStatus(QObject *parent) : QObject(parent) {
    if (LanguageWatch *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &RowStatus::changed);
}

void RowStatus::setStatus(int status) {
    if (status == m_status)
        return;
    m_status = status;
    emit changed();
}

void RowStatus::setQueued(bool queued) {
    if (queued == m_queued)
        return;
    m_queued = queued;
    emit changed();
}

void RowStatus::setRunningElsewhere(bool elsewhere) {
    if (elsewhere == m_runningElsewhere)
        return;
    m_runningElsewhere = elsewhere;
    emit changed();
}

void RowStatus::setMutedColor(const QColor &color) {
    if (color == m_mutedColor)
        return;
    m_mutedColor = color;
    emit changed();
}

QString RowStatus::text() const {
    // Queued wins over the status for both label and colour, whatever the code is.
    if (m_queued)
        return qtTrId("queued");
    const Look *look = lookOf(m_status);
    return look ? qtTrId(look->textId) : QString();
}

QColor RowStatus::color() const {
    if (m_queued)
        return m_mutedColor;
    const Look *look = lookOf(m_status);
    return look ? look->color : QColor(QRgb(0x868e96));
}

bool RowStatus::canPause() const {
    return (m_status == Preparing || m_status == Downloading) && !m_runningElsewhere;
}

bool RowStatus::canResume() const {
    return m_status == Paused;
}

bool RowStatus::canRetry() const {
    return m_status == Paused || m_status == Failed;
}

bool RowStatus::progressMoving() const {
    return m_status == Preparing || m_status == Processing;
}

QColor RowStatus::progressColor() const {
    // Paused is inside the table's range, so this pointer is never null.
    return m_status == Paused ? lookOf(Paused)->color : kAccentColor;
}
