/*
 * Presents the files of one player's list as a Qt list model. setFiles replays the playlistEdits
 * steps as row insert, remove and move notifications, so views keep their rows and selection. It
 * then refreshes the rows whose shown fields changed. Titles and pictures are cached per file id
 * on the first data() request, and an entry is dropped when its row leaves or changes.
 * setPlayingFileId marks one row through PlayingRole.
 */
#include "provider/playlist_model.h"

#include "provider/playlist_edits.h"
#include "utils/convert_time.h"

namespace {
// Only these fields are compared; a change in any other field does not refresh the row.
bool sameRow(const ZirFile &a, const ZirFile &b) {
    return a.title == b.title && a.path == b.path && a.format == b.format &&
           a.duration == b.duration && a.updatedAt == b.updatedAt;
}
} // namespace

PlaylistModel::PlaylistModel(const ObjectBox *store, QObject *parent)
    : QAbstractListModel(parent), m_store(store) {}

void PlaylistModel::setFiles(const QList<ZirFile> &files) {
    // The count is taken before the edits so countChanged goes out only when the size really
    // differs; moves and field updates keep it.
    const qsizetype countBefore = m_files.size();
    QHash<qint64, ZirFile> byId;
    for (const ZirFile &file : files)
        byId.insert(file.id, file);
    // Edits must be applied in the order given, because each edit's indices assume the earlier
    // ones are done.
    for (const PlaylistEdit &edit : playlistEdits(fileIds(m_files), fileIds(files))) {
        switch (edit.kind) {
        case PlaylistEdit::Kind::append:
            beginInsertRows({}, int(m_files.size()), int(m_files.size()));
            m_files.append(byId.value(edit.id));
            endInsertRows();
            break;
        case PlaylistEdit::Kind::remove:
            beginRemoveRows({}, edit.from, edit.from);
            // The label entry goes with its row, so a file that comes back later reads its labels
            // again.
            m_labels.remove(m_files[edit.from].id);
            m_files.removeAt(edit.from);
            endRemoveRows();
            break;
        case PlaylistEdit::Kind::move:
            // Qt's destination row and QList::move's target agree here only because `to` is always
            // below `from`.
            beginMoveRows({}, edit.from, edit.from, {}, edit.to);
            m_files.move(edit.from, edit.to);
            endMoveRows();
            break;
        }
    }
    for (int row = 0; row < m_files.size(); ++row) {
        // After the edits, every row's id is in the new list, so each row finds its fresh record.
        const ZirFile &fresh = byId.value(m_files[row].id);
        if (!sameRow(m_files[row], fresh)) {
            m_files[row] = fresh;
            m_labels.remove(fresh.id);
            emit dataChanged(index(row), index(row));
        }
    }
    if (m_files.size() != countBefore)
        emit countChanged();
}

void PlaylistModel::setPlayingFileId(qint64 fileId) {
    if (fileId == m_playingFileId)
        return;
    // Both the old and the new playing row are notified with PlayingRole only; a file not in the
    // list gives -1 and is skipped.
    const int before = indexOfFile(m_files, m_playingFileId);
    m_playingFileId = fileId;
    const int after = indexOfFile(m_files, fileId);
    for (const int row : {before, after}) {
        if (row >= 0)
            emit dataChanged(index(row), index(row), {PlayingRole});
    }
}

qint64 PlaylistModel::fileIdAt(int row) const {
    // An out-of-range row gives 0.
    return row >= 0 && row < m_files.size() ? m_files[row].id : 0;
}

int PlaylistModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_files.size());
}

const MediaLabels &PlaylistModel::labels(const ZirFile &file) const {
    // The cache is mutable so const data() can fill it, which means the store is read once per
    // file until the entry is dropped.
    auto it = m_labels.find(file.id);
    if (it == m_labels.end())
        it = m_labels.insert(file.id, mediaLabels(file, m_store));
    return *it;
}

QVariant PlaylistModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_files.size())
        return {};
    const ZirFile &file = m_files[index.row()];
    switch (role) {
    case FileIdRole:
        return file.id;
    case Qt::DisplayRole:
    case TitleRole:
        return labels(file).title;
    case ThumbnailRole:
        return labels(file).thumbnail;
    case DurationTextRole:
        // A duration of 0 or less, or a failed conversion, shows no text.
        return file.duration > 0 ? shortenTimeFormat(secondsToHMS(file.duration)).valueOr({})
                                 : QString();
    case FormatRole:
        return file.format;
    case IsVideoRole:
        return enumFromValue<VideoFormat>(file.format).has_value();
    case PlayingRole:
        return file.id == m_playingFileId;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistModel::roleNames() const {
    // These names are the ones QML delegates read the roles by.
    return {{FileIdRole, "fileId"},       {TitleRole, "title"},
            {ThumbnailRole, "thumbnail"}, {DurationTextRole, "durationText"},
            {FormatRole, "format"},       {IsVideoRole, "isVideo"},
            {PlayingRole, "playing"}};
}
