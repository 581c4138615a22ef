/*
 * Backs a library page's list: it keeps, in the query's order, every id the store lists for the
 * current query, and builds display rows for only the first ones. It loads those rows a page at a
 * time as the view scrolls. setQuery starts the list and clear stops it. Only while the list is
 * active do the store's signals act on it: fileAdded, fileChanged and fileFoldersChanged go to
 * follow, fileRemoved to forget, and filesReset to reload. LiveProgress changes and the
 * application's language changes only re-emit dataChanged for the roles that depend on them.
 */
#include "screens/explorer_page/file_list_model.h"

#include "data/store.h"
#include "domain/services/live_progress.h"
#include "shell/failure_cause.h"
#include "utils/convert_time.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// A thumbnail is shown only from the web or from a local file; any other address a site's
// information may name (qrc:, data:, image providers) is not loaded.
QUrl thumbnailSource(const QString &address) {
    // An empty address yields an invalid QUrl, so the view loads no image.
    if (address.isEmpty())
        return {};
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    if (url.isValid() && scheme == QLatin1String("file") && url.isLocalFile())
        return url;
    // A bare absolute path with no scheme, such as "/home/u/a.jpg", becomes a file: URL.
    if (scheme.isEmpty() && QFileInfo(address).isAbsolute())
        return QUrl::fromLocalFile(address);
    return {};
}

QString durationText(qint64 seconds) {
    // Zero or negative seconds mean the length is unknown, and a failed conversion also gives
    // empty text through valueOr.
    if (seconds <= 0)
        return {};
    return shortenTimeFormat(secondsToHMS(seconds)).valueOr(QString());
}

bool isVideoFormat(const QString &format) {
    // A format counts as video only when it names a VideoFormat value.
    return enumFromValue<VideoFormat>(format).has_value();
}

} // namespace

FileListModel::FileListModel(ObjectBox *store, LiveProgress *live, QObject *parent)
    : QAbstractListModel(parent), m_store(store), m_live(live) {
    // Without a store, no store signals are connected and every read yields no ids, so the list
    // stays empty.
    if (m_store) {
        connect(m_store, &ObjectBox::fileAdded, this, &FileListModel::follow);
        connect(m_store, &ObjectBox::fileChanged, this, &FileListModel::follow);
        connect(m_store, &ObjectBox::fileFoldersChanged, this, &FileListModel::follow);
        connect(m_store, &ObjectBox::fileRemoved, this, &FileListModel::forget);
        connect(m_store, &ObjectBox::filesReset, this, &FileListModel::reload);
    }
    if (m_live)
        connect(m_live, &LiveProgress::changed, this, &FileListModel::liveChanged);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool FileListModel::eventFilter(QObject *watched, QEvent *event) {
    // Only the application's own LanguageChange refreshes the translated failure sentences. The
    // event is still passed on, not consumed.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() &&
        !m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {FailureTextRole});
    return QAbstractListModel::eventFilter(watched, event);
}

FileListModel::Row FileListModel::makeRow(FileRow file) {
    Row row;
    // The disk check happens only when the row is built, so a file deleted later shows as present
    // until follow or reload rebuilds the row. An empty path counts as missing.
    row.exists = !file.path.isEmpty() && QFileInfo(file.path).isFile();
    row.file = std::move(file);
    return row;
}

void FileListModel::setQuery(const FileListQuery &query) {
    m_query = query;
    // Setting m_active is what lets follow, forget and reload act from now on.
    m_active = true;
    beginResetModel();
    m_ids = m_store ? m_store->listedFileIds(m_query) : QList<qint64>();
    m_rows.clear();
    load(pageSize);
    endResetModel();
    emit totalCountChanged();
}

void FileListModel::reload() {
    if (!m_active)
        return;
    // Keeps as many rows loaded as before, never fewer than one page. For example, with 250 rows
    // loaded after scrolling, the reload reads 250 again, not 100.
    const qsizetype loaded = std::max<qsizetype>(m_rows.size(), pageSize);
    beginResetModel();
    m_ids = m_store ? m_store->listedFileIds(m_query) : QList<qint64>();
    m_rows.clear();
    load(loaded);
    endResetModel();
    emit totalCountChanged();
}

void FileListModel::clear() {
    // Once inactive, the store's signals are ignored until the next setQuery.
    m_active = false;
    beginResetModel();
    m_ids = {};
    m_rows = {};
    endResetModel();
    emit totalCountChanged();
}

// Appends the rows of the next `count` ids to the loaded ones.
void FileListModel::load(qsizetype count) {
    const qsizetype from = m_rows.size();
    const qsizetype to = std::min(m_ids.size(), from + count);
    if (!m_store || to <= from)
        return;
    // load runs only inside a model reset, so it changes the lists without emitting row signals.
    const QList<FileRow> rows = m_store->fileRowsWithIds(m_ids.mid(from, to - from));
    // A record that vanished between the two reads would leave a gap; the ids follow the rows.
    if (rows.size() != to - from) {
        // For example, if five ids are asked for and four rows come back, those five ids are
        // replaced by the four returned ids in their returned order. This keeps m_rows[i] the row
        // of m_ids[i].
        m_ids.remove(from, to - from);
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            m_ids.insert(from, rows[i].id);
    }
    m_rows.reserve(from + rows.size());
    for (const FileRow &row : rows)
        m_rows.append(makeRow(row));
}

bool FileListModel::canFetchMore(const QModelIndex &parent) const {
    return !parent.isValid() && m_rows.size() < m_ids.size();
}

void FileListModel::fetchMore(const QModelIndex &parent) {
    // While one queued page load is waiting, further requests are dropped.
    if (!canFetchMore(parent) || m_pageAsked)
        return;
    m_pageAsked = true;
    QMetaObject::invokeMethod(this, &FileListModel::loadNextPage, Qt::QueuedConnection);
}

void FileListModel::loadNextPage() {
    m_pageAsked = false;
    if (!canFetchMore({}))
        return;
    const qsizetype from = m_rows.size();
    const qsizetype count = std::min<qsizetype>(pageSize, m_ids.size() - from);
    const QList<FileRow> rows = m_store->fileRowsWithIds(m_ids.mid(from, count));
    // Rows are inserted here while the view watches, so a short read is not patched in place: the
    // whole list is read again, keeping the count of loaded rows.
    if (rows.size() != count) { // records deleted meanwhile: read the list again
        reload();
        return;
    }
    // count is at least 1 because canFetchMore held, so the inserted range is never empty.
    beginInsertRows({}, int(from), int(from + rows.size() - 1));
    for (const FileRow &row : rows)
        m_rows.append(makeRow(row));
    endInsertRows();
}

qsizetype FileListModel::positionOf(qint64 id) const {
    const auto before = [this](qint64 a, qint64 b) { return m_query.before(a, b); };
    // This binary search relies on m_ids staying sorted by m_query.before. For an id not in the
    // list, it returns where the id would be inserted, up to m_ids.size().
    return std::lower_bound(m_ids.cbegin(), m_ids.cend(), id, before) - m_ids.cbegin();
}

int FileListModel::rowOf(qint64 id) const {
    const qsizetype at = positionOf(id);
    // An id that is listed but lies beyond the loaded rows gives -1.
    return at < m_rows.size() && m_ids[at] == id ? int(at) : -1;
}

qint64 FileListModel::idAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].file.id : 0;
}

// A record was added or changed, or joined a folder: its row is updated, or it enters or
// leaves the list.
void FileListModel::follow(qint64 id) {
    if (!m_active || !m_store)
        return;
    // The store returns a row only while the record matches the query, so the cases below are:
    // still listed, newly listed, or no longer listed.
    const std::optional<FileRow> listed = m_store->listedFileRow(m_query, id);
    const qsizetype at = positionOf(id);
    const bool present = at < m_ids.size() && m_ids[at] == id;
    const bool loaded = at < m_rows.size();
    if (listed && present) {
        // A listed id beyond the loaded rows has nothing to update, because its page will read it
        // fresh.
        if (!loaded)
            return;
        Row row = makeRow(*listed);
        // Nothing visible changed, so no signal is emitted.
        if (row.file == m_rows[at].file && row.exists == m_rows[at].exists)
            return;
        m_rows[at] = std::move(row);
        emit dataChanged(index(int(at)), index(int(at)));
    } else if (listed) {
        // It joins the loaded rows when it sorts among them (or after them, with all loaded);
        // otherwise a later page brings it.
        const bool allLoaded = m_rows.size() == m_ids.size();
        // For example, with 100 of 300 rows loaded, an id that sorts at place 150 goes only into
        // m_ids and totalCount becomes 301. At place 100, it would be the first of the next page,
        // so it also waits unless every row is loaded.
        if (at < m_rows.size() || allLoaded) {
            beginInsertRows({}, int(at), int(at));
            m_ids.insert(at, id);
            m_rows.insert(at, makeRow(*listed));
            endInsertRows();
        } else {
            m_ids.insert(at, id);
        }
        emit totalCountChanged();
    } else if (present) {
        // A record that stops matching the query leaves the list just as a deleted one does.
        forget(id);
    }
}

void FileListModel::forget(qint64 id) {
    if (!m_active)
        return;
    const qsizetype at = positionOf(id);
    // Ids not in the list are ignored.
    if (at >= m_ids.size() || m_ids[at] != id)
        return;
    if (at < m_rows.size()) {
        beginRemoveRows({}, int(at), int(at));
        m_ids.remove(at);
        m_rows.remove(at);
        endRemoveRows();
    } else {
        m_ids.remove(at);
    }
    emit totalCountChanged();
}

void FileListModel::liveChanged(qint64 id) {
    const int row = rowOf(id);
    // Only loaded rows are refreshed, and only the roles read from LiveProgress or derived from
    // its reason.
    if (row >= 0)
        emit dataChanged(index(row), index(row),
                         {QueuedRole, RunningElsewhereRole, SpeedRole, TimeLeftRole,
                          ErrorDetailRole, FailureTextRole, FailureRemedyRole, SubtitlesRole});
}

QString FileListModel::errorDetail(const FileRow &file) const {
    const QString reason = m_live ? m_live->reason(file.id) : QString();
    // The live reason is added on its own line unless it is empty or repeats the stored error.
    return reason.isEmpty() || reason == file.error ? file.error
                                                    : file.error + QLatin1Char('\n') + reason;
}

int FileListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const {
    // Out-of-range or child indexes return an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    const FileRow &file = row.file;
    // Live figures are looked up only for the roles that use them.
    const auto live = [&]() { return m_live ? m_live->figures(file.id) : std::nullopt; };
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return file.title;
    case FileIdRole:
        return file.id;
    case ThumbnailRole:
        return thumbnailSource(file.thumbnail);
    case DurationTextRole:
        return durationText(file.duration);
    case FormatRole:
        return file.format;
    case IsVideoRole:
        return isVideoFormat(file.format);
    case StatusRole:
        // A successful record whose file is gone from disk reports the failed status, so the view
        // treats it as failed.
        if (file.status == enumCode(DownloadStatus::successful) && !row.exists)
            return int(enumCode(DownloadStatus::failed));
        return int(file.status);
    case QueuedRole:
        return file.status == enumCode(DownloadStatus::fetching) && m_live &&
               m_live->isQueued(file.id);
    case RunningElsewhereRole:
        return m_live && m_live->isRunningElsewhere(file.id);
    case PercentRole:
        return file.percentDownloaded;
    case ErrorRole:
        return file.error;
    case ErrorDetailRole:
        return errorDetail(file);
    case FailureTextRole: {
        // The classification reads the error together with the live reason. When the cause gives
        // no sentence, the stored error is shown as it is.
        const QString said = failure_cause::sentence(failure_cause::classify(errorDetail(file)));
        return said.isEmpty() ? file.error : said;
    }
    case FailureRemedyRole:
        return int(failure_cause::remedyFor(failure_cause::classify(errorDetail(file))));
    case DateRole:
        return file.updatedAt;
    case PathRole:
        return file.path;
    case FileExistsRole:
        return row.exists;
    case MissingRole:
        return file.status == enumCode(DownloadStatus::successful) && !row.exists;
    case SpeedRole: {
        const auto figures = live();
        return figures ? figures->speed : QString();
    }
    case TimeLeftRole: {
        const auto figures = live();
        return figures ? figures->timeLeft : QString();
    }
    case SubtitlesRole: {
        const auto figures = live();
        return figures ? figures->subtitles.join(QLatin1String(", ")) : QString();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> FileListModel::roleNames() const {
    return {
        {FileIdRole, "fileId"},
        {TitleRole, "title"},
        {ThumbnailRole, "thumbnail"},
        {DurationTextRole, "durationText"},
        {FormatRole, "format"},
        {IsVideoRole, "isVideo"},
        {StatusRole, "status"},
        {QueuedRole, "queued"},
        {RunningElsewhereRole, "runningElsewhere"},
        {PercentRole, "percent"},
        {ErrorRole, "error"},
        {ErrorDetailRole, "errorDetail"},
        {FailureTextRole, "failureText"},
        {FailureRemedyRole, "failureRemedy"},
        {DateRole, "date"},
        {PathRole, "path"},
        {FileExistsRole, "fileExists"},
        {MissingRole, "missing"},
        {SpeedRole, "speed"},
        {TimeLeftRole, "timeLeft"},
        {SubtitlesRole, "subtitles"},
    };
}
