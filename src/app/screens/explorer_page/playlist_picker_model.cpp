/*
 * A list model of a playlist's entries, which keeps the selection twice: m_selected answers by row
 * for the view, and m_picked holds the same rows in pick order for pickedRows and picked.
 * setPicked is where single rows change, and it keeps both lists in step; toggleAll and setEntries
 * rewrite both at once. m_anchor remembers the last clicked row for range picks.
 */
#include "screens/explorer_page/playlist_picker_model.h"

#include "utils/convert_time.h"

#include <QUrl>

#include <algorithm>

namespace {

// Thumbnails of a listing come from the site: only web addresses are loaded.
QUrl webThumbnail(const VideoInfo &entry) {
    // Only the last thumbnail is tried; strict parsing plus the scheme and host checks turn away
    // local or malformed addresses.
    if (entry.thumbnails.isEmpty() || !entry.thumbnails.last().url)
        return {};
    const QUrl url(*entry.thumbnails.last().url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    return {};
}

QString durationText(qint64 seconds) {
    // A duration of zero or less means unknown and gives an empty text, as does a failed
    // shortening.
    if (seconds <= 0)
        return {};
    return shortenTimeFormat(secondsToHMS(seconds)).valueOr(QString());
}

} // namespace

void PlaylistPickerModel::setEntries(const QList<VideoInfo> &entries) {
    beginResetModel();
    m_entries = entries;
    // A new listing clears every pick and the anchor, and the skip box is ticked again even if the
    // user had unticked it.
    m_selected = QList<bool>(entries.size(), false);
    m_picked.clear();
    m_anchor = -1;
    endResetModel();
    emit entriesChanged();
    emit selectionChanged();
    setSkipDownloaded(true);
}

void PlaylistPickerModel::setSkipDownloaded(bool skip) {
    if (m_skipDownloaded == skip)
        return;
    m_skipDownloaded = skip;
    emit skipDownloadedChanged();
}

void PlaylistPickerModel::setPicked(int row, bool picked) {
    // Callers pass rows that are in range. Returning when nothing changes keeps a row from
    // entering m_picked twice.
    if (m_selected[row] == picked)
        return;
    m_selected[row] = picked;
    if (picked)
        m_picked.append(row);
    else
        m_picked.removeOne(row);
}

void PlaylistPickerModel::rowsChanged(int first, int last) {
    // Sorted, so that a range picked upward, such as anchor 7 to row 3, still reports the pair (3,
    // 7).
    emit dataChanged(index(std::min(first, last)), index(std::max(first, last)), {SelectedRole});
    emit selectionChanged();
}

void PlaylistPickerModel::toggle(int row, bool range) {
    if (row < 0 || row >= m_entries.size())
        return;
    // Example: with anchor 2, a shift-click on 5 picks 2, 3, 4 and 5 in that order; rows already
    // picked keep their earlier place. A range only ever picks and never unpicks.
    if (range && m_anchor >= 0 && m_anchor != row) {
        const int step = row > m_anchor ? 1 : -1;
        for (int r = m_anchor;; r += step) {
            setPicked(r, true);
            if (r == row)
                break;
        }
        rowsChanged(m_anchor, row);
    } else {
        setPicked(row, !m_selected[row]);
        rowsChanged(row, row);
    }
    // Every click, single or range, moves the anchor to the clicked row.
    m_anchor = row;
}

void PlaylistPickerModel::toggleAll() {
    if (m_entries.isEmpty())
        return;
    // Example: with 4 entries and 3 picked, all four get picked in row order and the earlier pick
    // order is lost; with all 4 picked, the click clears them.
    const bool pickAll = !allSelected();
    m_picked.clear();
    m_selected.fill(pickAll);
    if (pickAll) {
        m_picked.reserve(m_entries.size());
        for (int r = 0; r < m_entries.size(); ++r)
            m_picked.append(r);
    }
    rowsChanged(0, int(m_entries.size()) - 1);
}

QVariantList PlaylistPickerModel::pickedRows() const {
    QVariantList rows;
    rows.reserve(m_picked.size());
    for (int row : m_picked)
        rows.append(row);
    return rows;
}

QList<VideoInfo> PlaylistPickerModel::picked() const {
    QList<VideoInfo> out;
    for (int row : m_picked)
        out.append(m_entries[row]);
    return out;
}

int PlaylistPickerModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PlaylistPickerModel::data(const QModelIndex &index, int role) const {
    // Turns away invalid indexes and indexes with a parent, so the row lookups below stay in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VideoInfo &entry = m_entries[index.row()];
    switch (role) {
    case TitleRole:
        return entry.title.value_or(QString());
    case ArtistsRole:
        return entry.artists.join(QLatin1Char('-'));
    case DurationTextRole:
        return durationText(entry.duration);
    case ThumbnailRole:
        return webThumbnail(entry);
    case SelectedRole:
        return m_selected[index.row()];
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistPickerModel::roleNames() const {
    return {{TitleRole, "title"},
            {ArtistsRole, "artists"},
            {DurationTextRole, "durationText"},
            {ThumbnailRole, "thumbnail"},
            {SelectedRole, "selected"}};
}
