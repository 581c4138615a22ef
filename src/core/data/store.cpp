/*
 * Implements ObjectBox, the library store kept in a SQL database. It holds downloaded files in
 * zir_file with their information text in zir_file_meta, folders in zir_folder, saved download
 * options in setting_download, and each file–folder link twice: in zir_file_parent_folders from
 * the file's side and in zir_folder_files from the folder's side. Single lookups, writes and
 * folder reads run through m_statements with Qt SQL, while the large list reads go through
 * m_reader to skip per-value QVariant wrapping. Multi-step writes run inside inTransaction, which
 * holds back change signals and remembered information text until COMMIT. announce either emits at
 * once or queues until COMMIT, and installObjectBox and objectbox hold one process-wide instance.
 */
#include "data/store.h"

#include "data/sqlite_reader.h"
#include "data/store_statements.h"
#include "data/store_values.h"
#include "domain/model/media_key.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace store_values;

namespace {

// The column order matches the indexes read by both readFileRow overloads, and getFile reads
// m.data as column 14 right after them, so any added column must be reflected in all three places.
const QString kFileColumns =
    QStringLiteral("f.id, f.title, f.path, f.url, f.format, f.videoQuality, f.updatedAt, "
                   "f.percentDownloaded, f.status,"
                   " f.error, f.duration, f.commandInfo, f.commandDownload, f.commnadFormatAndCut");
// A list row: the media's title when the information gave one, else the record's own.
const QString kRowColumns = QStringLiteral(
    "f.id, CASE WHEN f.infoTitle <> '' THEN f.infoTitle ELSE f.title END, f.thumbnail, "
    "f.duration, f.format, f.status, f.percentDownloaded, f.error, f.updatedAt, f.path");
// Qualified with the table name because folderRows may join zir_file_parent_folders, which also
// has an id-like folder column.
const QString kFolderColumns =
    QStringLiteral("zir_folder.id, zir_folder.name, zir_folder.imageUrl, zir_folder.type, "
                   "zir_folder.parentFolderId");

// Indexes follow kRowColumns: column 1 is the CASE expression that picks infoTitle over title.
FileRow readListRow(const SqliteReader::Row &q) {
    FileRow row;
    row.id = q.integer(0);
    row.title = q.text(1);
    row.thumbnail = q.text(2);
    row.duration = q.integer(3);
    row.format = q.text(4);
    row.status = q.integer(5);
    row.percentDownloaded = q.real(6);
    row.error = q.text(7);
    row.updatedAt = q.text(8);
    row.path = q.text(9);
    return row;
}

ZirFile readFileRow(const SqliteReader::Row &q) {
    ZirFile f;
    f.id = q.integer(0);
    f.title = q.text(1);
    f.path = q.text(2);
    f.url = q.text(3);
    f.format = q.text(4);
    f.videoQuality = q.text(5);
    f.updatedAt = q.text(6);
    f.percentDownloaded = q.real(7);
    f.status = q.integer(8);
    f.error = q.text(9);
    f.duration = q.integer(10);
    f.commandInfo = q.text(11);
    f.commandDownload = q.text(12);
    f.commnadFormatAndCut = q.text(13);
    // The list queries never read zir_file_meta, so these records come back without information
    // and with metaDataLoaded false; getFile is the way to get it.
    f.metaData.clear();
    f.metaDataLoaded = false;
    return f;
}

// Qt SQL counterpart of readFileRow for getFile, using the same column order.
ZirFile readFileRow(const QSqlQuery &q) {
    ZirFile f;
    f.id = q.value(0).toLongLong();
    f.title = q.value(1).toString();
    f.path = q.value(2).toString();
    f.url = q.value(3).toString();
    f.format = q.value(4).toString();
    f.videoQuality = q.value(5).toString();
    f.updatedAt = q.value(6).toString();
    f.percentDownloaded = q.value(7).toDouble();
    f.status = q.value(8).toLongLong();
    f.error = q.value(9).toString();
    f.duration = q.value(10).toLongLong();
    f.commandInfo = q.value(11).toString();
    f.commandDownload = q.value(12).toString();
    f.commnadFormatAndCut = q.value(13).toString();
    f.metaData.clear();
    f.metaDataLoaded = false;
    return f;
}

ZirFolder readFolderRow(const QSqlQuery &q) {
    ZirFolder folder;
    folder.id = q.value(0).toLongLong();
    folder.name = q.value(1).toString();
    folder.imageUrl = q.value(2).toString();
    folder.type = q.value(3).toLongLong();
    folder.parentFolderId = q.value(4).toLongLong();
    return folder;
}

QVariant optionalText(const std::optional<QString> &value) {
    // An empty optional binds a typed NULL, so the column stores NULL, and textOrNone reads it
    // back as nullopt rather than as an empty string.
    return value ? text(*value) : QVariant(QMetaType(QMetaType::QString));
}

QVariant optionalFlag(const std::optional<bool> &value) {
    // true and false are stored as 1 and 0; an empty optional is stored as an integer-typed NULL.
    return value ? QVariant(int(*value)) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<QString> textOrNone(const QVariant &v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

std::optional<bool> flagOrNone(const QVariant &v) {
    // Any nonzero stored number reads as true.
    return v.isNull() ? std::nullopt : std::optional<bool>(v.toLongLong() != 0);
}

} // namespace

// finish ends the query's active state before the status is returned; callers that need rows,
// affected counts or lastInsertId check the Result themselves instead of calling this.
static Status statusOf(const Result<QSqlQuery *> &result) {
    if (result) {
        result.value()->finish();
        return {};
    }
    return Status::failure(QStringLiteral("Library store error: ") + result.error());
}

void ObjectBox::announce(Change change, qint64 id) {
    // Inside a transaction the change is queued, so listeners never hear of a write that a later
    // ROLLBACK undoes.
    if (m_transactionDepth > 0)
        m_uncommittedChanges.append({change, id});
    else
        emitChange(change, id);
}

// Each specific signal is followed by a broad filesChanged or foldersChanged, so a view can listen
// at either level; fileFolders touches both files and folders.
void ObjectBox::emitChange(Change change, qint64 id) {
    switch (change) {
    case Change::fileAdded:
        emit fileAdded(id);
        emit filesChanged();
        break;
    case Change::fileChanged:
        emit fileChanged(id);
        emit filesChanged();
        break;
    case Change::fileRemoved:
        emit fileRemoved(id);
        emit filesChanged();
        break;
    case Change::fileFolders:
        emit fileFoldersChanged(id);
        emit filesChanged();
        emit foldersChanged();
        break;
    case Change::filesSwept:
        emit filesReset();
        emit filesChanged();
        break;
    case Change::foldersTouched:
        emit foldersChanged();
        break;
    case Change::folderAdded:
        emit folderAdded(id);
        emit foldersChanged();
        break;
    case Change::folderChanged:
        emit folderChanged(id);
        emit foldersChanged();
        break;
    case Change::folderRemoved:
        emit folderRemoved(id);
        emit foldersChanged();
        break;
    case Change::settingDownload:
        emit settingDownloadChanged();
        break;
    }
}

Status ObjectBox::inTransaction(const std::function<Status()> &work) {
    // A nested call only counts depth and runs inside the outer transaction: its failure is
    // returned, but it is the outer work that decides whether everything is committed or rolled
    // back.
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        Status nested = work();
        --m_transactionDepth;
        return nested;
    }
    // Every transaction here writes: taking the write lock at once lets another process's lock
    // be waited for, where a read that turns into a write later could only fail.
    QSqlQuery control(m_db);
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Status::failure(QStringLiteral("Library store error: ") +
                               control.lastError().text());
    // While the depth is 1, announce and writeMetaData queue their effects instead of acting on
    // them.
    m_transactionDepth = 1;
    Status result = work();
    m_transactionDepth = 0;
    // Both queues are taken before COMMIT so they end up empty whatever happens next; on rollback
    // the taken copies are simply dropped.
    const auto written = std::exchange(m_uncommittedMetaData, {});
    const auto changes = std::exchange(m_uncommittedChanges, {});
    // When work fails, COMMIT is never attempted and work's own error is returned; when COMMIT
    // itself fails, the driver's error is returned instead.
    if (result && control.exec(QStringLiteral("COMMIT"))) {
        for (const auto &[id, text] : written)
            rememberMetaData(id, text);
        for (const auto &[change, id] : changes)
            emitChange(change, id);
        return result;
    }
    const QString error = result
                              ? QStringLiteral("Library store error: ") + control.lastError().text()
                              : result.error();
    // The result of ROLLBACK is not checked; the error reported is the one from work or COMMIT.
    control.exec(QStringLiteral("ROLLBACK"));
    return Status::failure(error);
}

// ---- files ----------------------------------------------------------------------------------

bool ObjectBox::metaDataUnchanged(qint64 id, const QString &metaData) const {
    // isSharedWith compares string storage, not contents, so only the very QString handed out
    // earlier skips the write, while an equal but separately built text is written again. Pending
    // entries are checked first because they are newer than the remembered ones.
    for (const auto &[knownId, text] : m_uncommittedMetaData) {
        if (knownId == id)
            return text.isSharedWith(metaData);
    }
    for (const auto &[knownId, text] : m_recentMetaData) {
        if (knownId == id)
            return text.isSharedWith(metaData);
    }
    return false;
}

// Keeps at most 8 entries, newest first, with one entry per id; it changes m_recentMetaData even
// though the method is const.
void ObjectBox::rememberMetaData(qint64 id, const QString &metaData) const {
    m_recentMetaData.removeIf([id](const auto &entry) { return entry.first == id; });
    m_recentMetaData.prepend({id, metaData});
    if (m_recentMetaData.size() > 8)
        m_recentMetaData.removeLast();
}

Status ObjectBox::writeMetaData(qint64 id, const QString &metaData) {
    // Skips both statements when the caller passes back the text it got from getFile or from an
    // earlier write.
    if (metaDataUnchanged(id, metaData))
        return {};
    // An upsert keyed by file_id, so each file has at most one information row; the text is stored
    // in packMetaData's form.
    Status s = statusOf(
        m_statements->run(QStringLiteral("INSERT INTO zir_file_meta(file_id, data) VALUES(?, ?) "
                                         "ON CONFLICT(file_id) DO UPDATE SET data = excluded.data"),
                          {id, packMetaData(metaData)}));
    if (!s)
        return s;
    // Text that fails to parse gives an empty object, from which the derived columns are computed.
    const QJsonObject info = QJsonDocument::fromJson(metaData.toUtf8()).object();
    const InformationColumns columns = informationColumns(info);
    // Information without a media key stores an empty site and id, so mediaKeyOfFile then finds
    // nothing for this file.
    const MediaKey key = mediaKeyOfInformation(info).value_or(MediaKey());
    s = statusOf(m_statements->run(
        QStringLiteral("UPDATE zir_file SET infoTitle = ?, thumbnail = ?, mediaSite = ?, "
                       "mediaId = ? WHERE id = ?"),
        {text(columns.title), text(columns.thumbnail), text(key.site), text(key.id), id}));
    // Only queued here; inTransaction remembers the text after COMMIT, so a rolled-back write
    // never counts as unchanged.
    if (s)
        m_uncommittedMetaData.append({id, metaData});
    return s;
}

Status ObjectBox::addFile(ZirFile &file, const QList<ZirFolder> &folders) {
    // The work is done on a copy, so the caller's file stays untouched when anything fails. The
    // folders are merged into parentFolders without repeats: parentFolders [2] with folders 2 and
    // 5 gives [2, 5].
    ZirFile added = file;
    for (const ZirFolder &folder : folders) {
        if (!added.parentFolders.contains(folder.id))
            added.parentFolders.append(folder.id);
    }
    Status s = inTransaction([&]() -> Status {
        // An id of 0 binds NULL, which lets the database assign a new id; any other id is inserted
        // as given.
        auto inserted = m_statements->run(
            QStringLiteral(
                "INSERT INTO zir_file(id, title, path, url, format, videoQuality, updatedAt,"
                " percentDownloaded, status, error, duration, commandInfo, commandDownload,"
                " commnadFormatAndCut) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {added.id == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(added.id),
             text(added.title), text(added.path), text(added.url), text(added.format),
             text(added.videoQuality), text(added.updatedAt), added.percentDownloaded, added.status,
             text(added.error), added.duration, text(added.commandInfo),
             text(added.commandDownload), text(added.commnadFormatAndCut)});
        if (!inserted)
            return statusOf(inserted);
        // Read before finish, while the query still holds the insert's result.
        added.id = inserted.value()->lastInsertId().toLongLong();
        inserted.value()->finish();
        // A record whose information was never loaded gets "{}", so every stored file has an
        // information row.
        if (Status m = writeMetaData(added.id,
                                     added.metaDataLoaded ? added.metaData : QStringLiteral("{}"));
            !m)
            return m;
        // Every id in parentFolders gets a link on the file's side, while only the folders passed
        // in get one on the folder's side below.
        for (qint64 folderId : added.parentFolders) {
            if (Status l = statusOf(m_statements->run(
                    QStringLiteral("INSERT OR IGNORE INTO zir_file_parent_folders(file_id, "
                                   "folder_id) VALUES(?, ?)"),
                    {added.id, folderId}));
                !l)
                return l;
        }
        for (const ZirFolder &folder : folders) {
            if (Status l = statusOf(m_statements->run(
                    QStringLiteral(
                        "INSERT OR IGNORE INTO zir_folder_files(folder_id, file_id) VALUES(?, ?)"),
                    {folder.id, added.id}));
                !l)
                return l;
        }
        return {};
    });
    if (!s)
        return s;
    // The caller's record now matches what was stored: loaded information, or "{}" when it had
    // none.
    added.metaDataLoaded = true;
    if (!file.metaDataLoaded)
        added.metaData = QStringLiteral("{}");
    file = added;
    // Called after inTransaction has returned, so this emits at once unless an outer transaction
    // is still open.
    announce(Change::fileAdded, added.id);
    if (!folders.isEmpty())
        announce(Change::foldersTouched);
    return {};
}

Status ObjectBox::addFileToFolder(qint64 fileId, qint64 folderId) {
    // INSERT OR IGNORE makes a repeated add succeed without new rows, and fileFolders is still
    // announced.
    Status s = inTransaction([&]() -> Status {
        if (Status a = statusOf(m_statements->run(
                QStringLiteral("INSERT OR IGNORE INTO zir_file_parent_folders(file_id, folder_id) "
                               "VALUES(?, ?)"),
                {fileId, folderId}));
            !a)
            return a;
        return statusOf(m_statements->run(
            QStringLiteral(
                "INSERT OR IGNORE INTO zir_folder_files(folder_id, file_id) VALUES(?, ?)"),
            {folderId, fileId}));
    });
    if (s)
        announce(Change::fileFolders, fileId);
    return s;
}

Status ObjectBox::updateFile(const ZirFile &file) {
    // An id of 0 marks a record that addFile never stored.
    if (file.id == 0)
        return Status::failure(QStringLiteral("Library store error: the item was never stored"));
    Status s = inTransaction([&]() -> Status {
        auto updated = m_statements->run(
            QStringLiteral(
                "UPDATE zir_file SET title=?, path=?, url=?, format=?, videoQuality=?, updatedAt=?,"
                " percentDownloaded=?, status=?, error=?, duration=?, commandInfo=?,"
                " commandDownload=?, commnadFormatAndCut=? WHERE id=?"),
            {text(file.title), text(file.path), text(file.url), text(file.format),
             text(file.videoQuality), text(file.updatedAt), file.percentDownloaded, file.status,
             text(file.error), file.duration, text(file.commandInfo), text(file.commandDownload),
             text(file.commnadFormatAndCut), file.id});
        if (!updated)
            return statusOf(updated);
        // A count of 0 means no row has this id; returning a failure rolls the transaction back,
        // and no change is announced.
        const int changedRows = updated.value()->numRowsAffected();
        updated.value()->finish();
        // An item deleted meanwhile stays deleted: a late update never brings it back.
        if (changedRows == 0)
            return Status::failure(
                QStringLiteral("Library store error: item %1 no longer exists").arg(file.id));
        // Information is written only when it was loaded, so a record read from a list, which has
        // metaDataLoaded false, keeps the information already stored.
        return file.metaDataLoaded ? writeMetaData(file.id, file.metaData) : Status();
    });
    if (s)
        announce(Change::fileChanged, file.id);
    return s;
}

std::optional<ZirFile> ObjectBox::getFile(qint64 id) const {
    auto *statements = m_statements.get();
    // The LEFT JOIN returns the file even without an information row; the NULL blob that results
    // is read as "{}".
    auto row = statements->run(
        QStringLiteral("SELECT ") + kFileColumns +
            QStringLiteral(", m.data FROM zir_file f LEFT JOIN zir_file_meta m ON m.file_id = f.id"
                           " WHERE f.id = ?"),
        {id});
    if (!row || !row.value()->next()) {
        if (!row)
            qCWarning(lcStore).noquote() << "Library store error:" << row.error();
        return std::nullopt;
    }
    ZirFile file = readFileRow(*row.value());
    const QVariant blob = row.value()->value(14);
    row.value()->finish();
    file.metaDataLoaded = true;
    // When unpackMetaData gives nullopt the record gets empty information, and that text is not
    // remembered.
    const auto text = blob.isNull() ? std::optional<QString>(QStringLiteral("{}"))
                                    : unpackMetaData(blob.toByteArray());
    // A damaged information text reads as one that fails to parse, never as a crash.
    file.metaData = text.value_or(QString());
    if (text)
        rememberMetaData(id, file.metaData);

    // parentFolders comes back in the order the links were inserted, by rowid.
    auto links = statements->run(
        QStringLiteral(
            "SELECT folder_id FROM zir_file_parent_folders WHERE file_id = ? ORDER BY rowid"),
        {id});
    while (links && links.value()->next())
        file.parentFolders.append(links.value()->value(0).toLongLong());
    if (links)
        links.value()->finish();
    return file;
}

std::optional<ZirFile> ObjectBox::getFileRow(qint64 id) const {
    // Goes through the list reader, so the record has neither information nor parentFolders.
    const QList<ZirFile> rows = fileRows(QStringLiteral("FROM zir_file f WHERE f.id = ?"), {id}, 1);
    return rows.isEmpty() ? std::nullopt : std::optional<ZirFile>(rows.first());
}

Status ObjectBox::deleteFile(qint64 id) {
    bool existed = false;
    // Deleting an id that does not exist succeeds with no signals, because existed stays false.
    Status s = inTransaction([&]() -> Status {
        auto removed = m_statements->run(QStringLiteral("DELETE FROM zir_file WHERE id = ?"), {id});
        if (!removed)
            return statusOf(removed);
        existed = removed.value()->numRowsAffected() > 0;
        removed.value()->finish();
        if (!existed)
            return {};
        // The information row and both sides of the folder links go in the same transaction as the
        // file row.
        for (const char *sql : {"DELETE FROM zir_file_meta WHERE file_id = ?",
                                "DELETE FROM zir_file_parent_folders WHERE file_id = ?",
                                "DELETE FROM zir_folder_files WHERE file_id = ?"}) {
            if (Status d = statusOf(m_statements->run(QLatin1String(sql), {id})); !d)
                return d;
        }
        return {};
    });
    if (s && existed) {
        // Removes the remembered information text so no stale entry is kept for a deleted id.
        m_recentMetaData.removeIf([id](const auto &entry) { return entry.first == id; });
        announce(Change::fileRemoved, id);
        announce(Change::foldersTouched);
    }
    return s;
}

Status ObjectBox::updateAllFileInDatabaseToPaused(const std::function<bool(qint64)> &isOrphaned) {
    // The first code is the value assigned by SET and the other three fill the IN list, so only
    // running files are changed.
    const QVariantList codes{
        enumCode(DownloadStatus::paused), enumCode(DownloadStatus::downloading),
        enumCode(DownloadStatus::fetching), enumCode(DownloadStatus::processing)};
    QString sql = QStringLiteral("UPDATE zir_file SET status = ? WHERE status IN (?, ?, ?)");
    QList<QVariantList> runs;
    // Without a callback, one statement pauses every running file. With one, there is one UPDATE
    // per file the callback picks, each also limited by its id.
    if (isOrphaned) {
        sql += QStringLiteral(" AND id = ?");
        // Running files are read before the transaction; the status check kept in each UPDATE
        // skips a file that stopped in between.
        for (const RunningFile &file : runningFiles()) {
            if (isOrphaned(file.id))
                runs.append(codes + QVariantList{file.id});
        }
    } else {
        runs.append(codes);
    }
    int changedRows = 0;
    Status s = inTransaction([&]() -> Status {
        for (const QVariantList &bindings : std::as_const(runs)) {
            auto updated = m_statements->run(sql, bindings);
            if (!updated)
                return statusOf(updated);
            changedRows += updated.value()->numRowsAffected();
            updated.value()->finish();
        }
        return {};
    });
    // filesSwept is announced only when some row actually changed.
    if (s && changedRows > 0)
        announce(Change::filesSwept);
    return s;
}

// A failed read is logged and gives an empty list, the same result as no running files.
QList<ObjectBox::RunningFile> ObjectBox::runningFiles() const {
    QList<RunningFile> out;
    QString error;
    const bool ok = m_reader->forEachRow(
        QStringLiteral(
            "SELECT id, status, percentDownloaded FROM zir_file WHERE status IN (?, ?, ?)"),
        {enumCode(DownloadStatus::downloading), enumCode(DownloadStatus::fetching),
         enumCode(DownloadStatus::processing)},
        [&out](const SqliteReader::Row &row) {
            out.append({row.integer(0), int(row.integer(1)), row.real(2)});
        },
        &error);
    if (!ok)
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    return out;
}

// Goes through announce, so inside a transaction the change waits for COMMIT like the store's own
// changes.
void ObjectBox::announceOutsideChange(qint64 id) {
    announce(Change::fileChanged, id);
}

QList<ZirFile> ObjectBox::fileRows(const QString &fromWhere, const QVariantList &bindings,
                                   qsizetype expected) const {
    // fromWhere must begin with a FROM clause that names zir_file as f; expected serves only to
    // size the list in advance.
    QList<ZirFile> out;
    out.reserve(expected); // growing a list of 100,000 records costs more than counting them first
    QString error;
    const bool ok = m_reader->forEachRow(
        QStringLiteral("SELECT ") + kFileColumns + QLatin1Char(' ') + fromWhere, bindings,
        [&out](const SqliteReader::Row &row) { out.append(readFileRow(row)); }, &error);
    if (!ok)
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    return out;
}

QList<ZirFile> ObjectBox::getAllFileInParentFolder(qint64 folderId) const {
    // The count query behind the reserve is a second read; the list order follows the file ids.
    return fileRows(QStringLiteral("FROM zir_folder_files l JOIN zir_file f ON f.id = l.file_id"
                                   " WHERE l.folder_id = ? ORDER BY l.file_id"),
                    {folderId}, numberOfItemsInFolder(folderId));
}

qint64 ObjectBox::numberOfItemsInFolder(qint64 folderId) const {
    // The join leaves out links whose file no longer exists; a failed query counts as 0.
    auto row =
        m_statements->run(QStringLiteral("SELECT count(*) FROM zir_folder_files l JOIN zir_file f"
                                         " ON f.id = l.file_id WHERE l.folder_id = ?"),
                          {folderId});
    if (!row || !row.value()->next())
        return 0;
    const qint64 count = row.value()->value(0).toLongLong();
    row.value()->finish();
    return count;
}

qint64 ObjectBox::numberOfFilesWithPath(const QString &path, qint64 exceptId) const {
    // exceptId leaves the file itself out of the count; a failed query counts as 0.
    auto row = m_statements->run(
        QStringLiteral("SELECT count(*) FROM zir_file WHERE path = ? AND id <> ?"),
        {text(path), exceptId});
    if (!row || !row.value()->next())
        return 0;
    const qint64 count = row.value()->value(0).toLongLong();
    row.value()->finish();
    return count;
}

QList<ZirFile> ObjectBox::getAllFiles() const {
    return fileRows(QStringLiteral("FROM zir_file f ORDER BY f.id"), {});
}

QList<ZirFile> ObjectBox::getAllFilesNewestFirst() const {
    return fileRows(QStringLiteral("FROM zir_file f ORDER BY f.id DESC"), {});
}

QList<ZirFile> ObjectBox::getFilesWithStatus(DownloadStatus status) const {
    return fileRows(QStringLiteral("FROM zir_file f WHERE f.status = ? ORDER BY f.id DESC"),
                    {enumCode(status)});
}

std::optional<MediaKey> ObjectBox::mediaKeyOfFile(qint64 id) const {
    std::optional<MediaKey> key;
    QString error;
    // Rows with an empty mediaId are left out, so a file without a media key gives nullopt.
    if (!m_reader->forEachRow(
            QStringLiteral(
                "SELECT mediaSite, mediaId FROM zir_file WHERE id = ? AND mediaId <> ''"),
            {id},
            [&key](const SqliteReader::Row &row) {
                key = MediaKey{row.text(0), row.text(1)};
            },
            &error))
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    return key;
}

QList<ZirFile> ObjectBox::filesOfMedia(const MediaKey &key, DownloadStatus status) const {
    return fileRows(QStringLiteral("FROM zir_file f WHERE f.mediaId = ? AND f.mediaSite = ? AND "
                                   "f.status = ? ORDER BY f.id DESC"),
                    {text(key.id), text(key.site), enumCode(status)});
}

QList<ZirFile> ObjectBox::getFilesWithStatusAndFormats(DownloadStatus status,
                                                       const QStringList &formats) const {
    // An empty list matches nothing, so no query runs. Three formats give "?,?,?" with the
    // bindings status, f1, f2, f3.
    if (formats.isEmpty())
        return {};
    QString marks = QStringLiteral("?");
    QVariantList bindings{enumCode(status), formats.first()};
    for (qsizetype i = 1; i < formats.size(); ++i) {
        marks += QStringLiteral(",?");
        bindings.append(formats[i]);
    }
    return fileRows(QStringLiteral("FROM zir_file f WHERE f.status = ? AND f.format IN (") + marks +
                        QStringLiteral(") ORDER BY f.id DESC"),
                    bindings);
}

QList<ZirFolder> ObjectBox::parentFoldersOf(const ZirFile &file) const {
    // Folders come back in the order they were linked to the file, by the link table's rowid.
    return folderRows(QStringLiteral("JOIN zir_file_parent_folders l ON l.folder_id = zir_folder.id"
                                     " WHERE l.file_id = ? ORDER BY l.rowid"),
                      {file.id});
}

QList<qint64> ObjectBox::listedFileIds(const FileListQuery &query) const {
    QVariantList bindings;
    // fromWhere appends its own bindings as it builds the clause, and orderBy gives the list
    // order.
    const QString sql = QStringLiteral("SELECT f.id ") + query.fromWhere(bindings) +
                        QLatin1Char(' ') + query.orderBy();
    QList<qint64> ids;
    QString error;
    if (!m_reader->forEachRow(
            sql, bindings, [&ids](const SqliteReader::Row &row) { ids.append(row.integer(0)); },
            &error))
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    return ids;
}

std::optional<FileRow> ObjectBox::listedFileRow(const FileListQuery &query, qint64 id) const {
    QVariantList bindings;
    // The appended AND needs fromWhere to end in a WHERE condition; an id that the query's filter
    // excludes gives nullopt.
    const QString sql = QStringLiteral("SELECT ") + kRowColumns + QLatin1Char(' ') +
                        query.fromWhere(bindings) + QStringLiteral(" AND f.id = ?");
    bindings.append(id);
    std::optional<FileRow> found;
    QString error;
    if (!m_reader->forEachRow(
            sql, bindings, [&found](const SqliteReader::Row &row) { found = readListRow(row); },
            &error))
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    return found;
}

QList<FileRow> ObjectBox::fileRowsWithIds(const QList<qint64> &ids) const {
    if (ids.isEmpty())
        return {};
    // The ids are bound as a single JSON array parameter read by json_each: ids 4, 9 and 2 become
    // "[4,9,2]", so there is no need for one placeholder per id.
    QByteArray list = "[";
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            list += ',';
        list += QByteArray::number(ids[i]);
    }
    list += ']';
    QHash<qint64, FileRow> byId;
    byId.reserve(ids.size());
    QString error;
    if (!m_reader->forEachRow(
            QStringLiteral("SELECT ") + kRowColumns +
                QStringLiteral(" FROM zir_file f WHERE f.id IN (SELECT value FROM json_each(?))"),
            {QString::fromLatin1(list)},
            [&byId](const SqliteReader::Row &row) {
                FileRow read = readListRow(row);
                byId.insert(read.id, std::move(read));
            },
            &error))
        qCWarning(lcStore).noquote() << "Library store error:" << error;
    QList<FileRow> rows;
    rows.reserve(byId.size());
    // The database returns rows in no fixed order, so the result is rebuilt in the order of ids,
    // and ids with no row are skipped.
    for (qint64 id : ids) {
        if (auto it = byId.find(id); it != byId.end())
            rows.append(std::move(*it));
    }
    return rows;
}

// ---- folders --------------------------------------------------------------------------------

QList<ZirFolder> ObjectBox::folderRows(const QString &where, const QVariantList &bindings) const {
    // where may begin with a JOIN; a failed query is logged and gives an empty list.
    QList<ZirFolder> out;
    auto rows = m_statements->run(QStringLiteral("SELECT ") + kFolderColumns +
                                      QStringLiteral(" FROM zir_folder ") + where,
                                  bindings);
    if (!rows) {
        qCWarning(lcStore).noquote() << "Library store error:" << rows.error();
        return out;
    }
    while (rows.value()->next())
        out.append(readFolderRow(*rows.value()));
    rows.value()->finish();
    return out;
}

Status ObjectBox::addFolder(ZirFolder &folder) {
    // An id of 0 inserts a new folder; any other id is upserted, which keeps that id and
    // overwrites every column.
    Result<QSqlQuery *> put =
        folder.id == 0
            ? m_statements->run(
                  QStringLiteral("INSERT INTO zir_folder(name, imageUrl, type, parentFolderId)"
                                 " VALUES(?, ?, ?, ?)"),
                  {text(folder.name), text(folder.imageUrl), folder.type, folder.parentFolderId})
            : m_statements->run(
                  QStringLiteral("INSERT INTO zir_folder(id, name, imageUrl, type, parentFolderId)"
                                 " VALUES(?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET"
                                 " name = excluded.name, imageUrl = excluded.imageUrl,"
                                 " type = excluded.type, parentFolderId = excluded.parentFolderId"),
                  {folder.id, text(folder.name), text(folder.imageUrl), folder.type,
                   folder.parentFolderId});
    if (!put)
        return statusOf(put);
    const bool added = folder.id == 0;
    if (added)
        folder.id = put.value()->lastInsertId().toLongLong();
    put.value()->finish();
    // A given id is announced as changed even when this call is the one that created the row.
    announce(added ? Change::folderAdded : Change::folderChanged, folder.id);
    return {};
}

Status ObjectBox::deleteFolder(qint64 id) {
    // The folder's own list of files goes with it; the files and their folder lists stay.
    Status s = inTransaction([&]() -> Status {
        if (Status d = statusOf(
                m_statements->run(QStringLiteral("DELETE FROM zir_folder WHERE id = ?"), {id}));
            !d)
            return d;
        return statusOf(m_statements->run(
            QStringLiteral("DELETE FROM zir_folder_files WHERE folder_id = ?"), {id}));
    });
    // Announced even when no folder had this id. Subfolders and the file-side links stay;
    // deleteFolderTree removes those too.
    if (s)
        announce(Change::folderRemoved, id);
    return s;
}

QList<qint64> ObjectBox::folderTree(qint64 id) const {
    QList<qint64> ids;
    // UNION drops repeated ids, so a cycle in parentFolderId stops the recursion. The start folder
    // is listed only if it exists, and a failed query gives an empty list.
    auto rows = m_statements->run(
        QStringLiteral(
            "WITH RECURSIVE tree(id) AS (SELECT id FROM zir_folder WHERE id = ?"
            " UNION SELECT f.id FROM zir_folder f JOIN tree t ON f.parentFolderId = t.id)"
            " SELECT id FROM tree"),
        {id});
    while (rows && rows.value()->next())
        ids.append(rows.value()->value(0).toLongLong());
    if (rows)
        rows.value()->finish();
    return ids;
}

Result<QList<qint64>> ObjectBox::deleteFolderTree(qint64 id) {
    // The tree is read before the transaction; an id that is not stored gives an empty list and a
    // successful call.
    const QList<qint64> ids = folderTree(id);
    Status s = inTransaction([&]() -> Status {
        // Files are collected before their links are deleted, since afterwards the folder no
        // longer lists them.
        QList<qint64> files; // their folder lists change: the pages that list them follow
        for (qint64 folder : ids) {
            for (const ZirFile &file : getAllFileInParentFolder(folder)) {
                if (!files.contains(file.id))
                    files.append(file.id);
            }
            for (const char *sql : {"DELETE FROM zir_folder WHERE id = ?",
                                    "DELETE FROM zir_folder_files WHERE folder_id = ?",
                                    "DELETE FROM zir_file_parent_folders WHERE folder_id = ?"}) {
                if (Status d = statusOf(m_statements->run(QLatin1String(sql), {folder})); !d)
                    return d;
            }
            // Queued by the transaction, so removal signals are emitted only when the whole tree
            // has been committed.
            announce(Change::folderRemoved, folder);
        }
        for (qint64 file : files)
            announce(Change::fileFolders, file);
        return {};
    });
    if (!s)
        return Result<QList<qint64>>::failure(s.error());
    return ids;
}

Status ObjectBox::removeFileFromFolder(qint64 fileId, qint64 folderId) {
    // Removing a link that does not exist still succeeds and still announces fileFolders.
    Status s = inTransaction([&]() -> Status {
        if (Status a = statusOf(m_statements->run(
                QStringLiteral(
                    "DELETE FROM zir_file_parent_folders WHERE file_id = ? AND folder_id = ?"),
                {fileId, folderId}));
            !a)
            return a;
        Status b = statusOf(m_statements->run(
            QStringLiteral("DELETE FROM zir_folder_files WHERE folder_id = ? AND file_id = ?"),
            {folderId, fileId}));
        if (!b)
            return b;
        // Announced inside the transaction, so it is queued and dropped if an outer transaction
        // rolls back.
        announce(Change::fileFolders, fileId);
        return {};
    });
    return s;
}

QList<ZirFolder> ObjectBox::getAllFolders() const {
    // Sorted by id; the queries below sort the same way.
    return folderRows(QStringLiteral("ORDER BY id"), {});
}

std::optional<ZirFolder> ObjectBox::getFolderById(qint64 id) const {
    const QList<ZirFolder> rows = folderRows(QStringLiteral("WHERE id = ?"), {id});
    return rows.isEmpty() ? std::nullopt : std::optional<ZirFolder>(rows.first());
}

QList<ZirFolder> ObjectBox::getFoldersByParent(qint64 parentFolderId) const {
    return folderRows(QStringLiteral("WHERE parentFolderId = ? ORDER BY id"), {parentFolderId});
}

QList<ZirFolder> ObjectBox::getFoldersByType(ZirFolderType type) const {
    return folderRows(QStringLiteral("WHERE type = ? ORDER BY id"), {enumCode(type)});
}

namespace {
std::unique_ptr<ObjectBox> &installedBox() {
    // Created on first use; installing a new box destroys the one installed before it, and
    // objectbox returns null until a box is installed.
    static std::unique_ptr<ObjectBox> box;
    return box;
}
} // namespace

ObjectBox *objectbox() {
    return installedBox().get();
}

void installObjectBox(std::unique_ptr<ObjectBox> box) {
    installedBox() = std::move(box);
}

std::optional<ZirFolder> findFolderByType(const ObjectBox &store, ZirFolderType type) {
    const QList<ZirFolder> folders = store.getFoldersByType(type);
    // With several folders of the type, the one with the lowest id wins.
    return folders.isEmpty() ? std::nullopt : std::optional<ZirFolder>(folders.first());
}

// ---- saved download options -----------------------------------------------------------------

Status ObjectBox::putSettingDownload(const SettingDownload &s) {
    // INSERT OR REPLACE swaps the whole row for the same id. Absent optionals are bound as typed
    // NULLs and plain bools as 0 or 1.
    Status put = statusOf(m_statements->run(
        QStringLiteral(
            "INSERT OR REPLACE INTO setting_download(id, startTime, endTime, useStartTime, "
            "useEndTime,"
            " dlVideo, dlAudio, dlThumbnail, dlSubtitles, vSize, aBitrate, vFormat, aFormat,"
            " sponsorBlock, isDownloadZir) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {s.id, optionalText(s.startTime), optionalText(s.endTime), optionalFlag(s.useStartTime),
         optionalFlag(s.useEndTime), int(s.dlVideo), int(s.dlAudio), int(s.dlThumbnail),
         int(s.dlSubtitles), text(s.vSize), text(s.aBitrate), optionalText(s.vFormat),
         optionalText(s.aFormat), int(s.sponsorBlock), optionalFlag(s.isDownloadZir)}));
    if (put)
        announce(Change::settingDownload);
    return put;
}

// A missing row or a failed query gives nullopt; each NULL optional column reads back as nullopt.
std::optional<SettingDownload> ObjectBox::getSettingDownload(qint64 id) const {
    auto row = m_statements->run(
        QStringLiteral("SELECT id, startTime, endTime, useStartTime, useEndTime, dlVideo,"
                       " dlAudio, dlThumbnail, dlSubtitles, vSize, aBitrate, vFormat,"
                       " aFormat, sponsorBlock, isDownloadZir FROM setting_download"
                       " WHERE id = ?"),
        {id});
    if (!row || !row.value()->next())
        return std::nullopt;
    const QSqlQuery &q = *row.value();
    SettingDownload s;
    s.id = q.value(0).toLongLong();
    s.startTime = textOrNone(q.value(1));
    s.endTime = textOrNone(q.value(2));
    s.useStartTime = flagOrNone(q.value(3));
    s.useEndTime = flagOrNone(q.value(4));
    s.dlVideo = q.value(5).toBool();
    s.dlAudio = q.value(6).toBool();
    s.dlThumbnail = q.value(7).toBool();
    s.dlSubtitles = q.value(8).toBool();
    s.vSize = q.value(9).toString();
    s.aBitrate = q.value(10).toString();
    s.vFormat = textOrNone(q.value(11));
    s.aFormat = textOrNone(q.value(12));
    s.sponsorBlock = q.value(13).toBool();
    s.isDownloadZir = flagOrNone(q.value(14));
    row.value()->finish();
    return s;
}
