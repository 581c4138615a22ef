#include "data/store.h"

#include "data/sqlite_reader.h"
#include "data/store_schema.h"
#include "domain/model/media_key.h"
#include "platform/platform.h"
#include "utils/resource_paths.h"
#include "utils/search_text.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <atomic>

#include <sqlite3.h>

namespace {

const QString kFileColumns =
    QStringLiteral("f.id, f.title, f.path, f.url, f.format, f.videoQuality, f.updatedAt, "
                   "f.percentDownloaded, f.status,"
                   " f.error, f.duration, f.commandInfo, f.commandDownload, f.commnadFormatAndCut");
// A list row: the media's title when the information gave one, else the record's own.
const QString kRowColumns = QStringLiteral(
    "f.id, CASE WHEN f.infoTitle <> '' THEN f.infoTitle ELSE f.title END, f.thumbnail, "
    "f.duration, f.format, f.status, f.percentDownloaded, f.error, f.updatedAt, f.path");
const QString kFolderColumns =
    QStringLiteral("zir_folder.id, zir_folder.name, zir_folder.imageUrl, zir_folder.type, "
                   "zir_folder.parentFolderId");

// Small texts are kept as they are; larger ones compressed. The first byte tells which.
constexpr char kPlain = 'j';
constexpr char kCompressed = 'z';
constexpr qsizetype kCompressFrom = 256;

QByteArray packMetaData(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() < kCompressFrom)
        return kPlain + utf8;
    return kCompressed + qCompress(utf8, 6);
}

std::optional<QString> unpackMetaData(const QByteArray &blob) {
    if (blob.startsWith(kPlain))
        return QString::fromUtf8(blob.constData() + 1, blob.size() - 1);
    if (blob.startsWith(kCompressed)) {
        const QByteArray utf8 = qUncompress(blob.mid(1));
        if (!utf8.isEmpty())
            return QString::fromUtf8(utf8);
    }
    return std::nullopt;
}

// What a list row shows of the information text.
struct InformationColumns {
    QString title;
    QString thumbnail;
};

InformationColumns informationColumns(const QJsonObject &info) {
    return {info.value(QLatin1String("title")).toString(),
            info.value(QLatin1String("thumbnail")).toString()};
}

InformationColumns informationColumns(const QString &metaData) {
    return informationColumns(QJsonDocument::fromJson(metaData.toUtf8()).object());
}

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

// The search of the library pages in SQL: tarnwick_matches(text, key) with the key made by
// searchKey, so SQL and the pages' own checks agree on every script, not only on ASCII.
void sqlMatches(sqlite3_context *context, int, sqlite3_value **values) {
    auto *key = static_cast<QString *>(sqlite3_get_auxdata(context, 1));
    if (!key) {
        key = new QString(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[1])),
                              sqlite3_value_bytes(values[1])));
        sqlite3_set_auxdata(context, 1, key, [](void *p) { delete static_cast<QString *>(p); });
        key = static_cast<QString *>(sqlite3_get_auxdata(context, 1));
        if (!key) { // SQLite could not keep it; it was deleted already
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[0])),
                          sqlite3_value_bytes(values[0]));
    sqlite3_result_int(context, matchesSearchKey(text, *key) ? 1 : 0);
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
    f.metaData.clear();
    f.metaDataLoaded = false;
    return f;
}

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

// Qt binds a null QString as SQL NULL; stored texts are never NULL, so bind "" instead.
QVariant text(const QString &value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant optionalText(const std::optional<QString> &value) {
    return value ? text(*value) : QVariant(QMetaType(QMetaType::QString));
}

QVariant optionalFlag(const std::optional<bool> &value) {
    return value ? QVariant(int(*value)) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<QString> textOrNone(const QVariant &v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

std::optional<bool> flagOrNone(const QVariant &v) {
    return v.isNull() ? std::nullopt : std::optional<bool>(v.toLongLong() != 0);
}

constexpr int kBusyTimeoutMs = 5000;

// SQLITE_CORRUPT and SQLITE_NOTADB: the file is damaged or no database at all.
bool isDamageError(const QSqlError &error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool isBusyError(const QSqlError &error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Switching a database to WAL needs it to itself for a moment, and SQLite does not wait for
// that as it waits for locks; a library already in WAL (every one but a new one) needs no
// switch at all.
bool switchToWriteAheadLog(QSqlQuery &q) {
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return false;
    const bool inWal =
        q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    q.finish();
    if (inWal)
        return true;
    QElapsedTimer waited;
    waited.start();
    while (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        if (!isBusyError(q.lastError()) || waited.elapsed() > kBusyTimeoutMs)
            return false;
        QThread::msleep(20);
    }
    q.finish();
    return true;
}

} // namespace

static_assert(ObjectBox::schemaVersion == std::size(kStoreMigrations),
              "every format of the library has its migration step");

// Prepared statements, made once per SQL text and reused.
class StoreStatements final {
public:
    explicit StoreStatements(QSqlDatabase db) : m_db(std::move(db)) {}

    // Runs `sql` with the bindings; the returned query is positioned before the first row.
    Result<QSqlQuery *> run(const QString &sql, const QVariantList &bindings = {}) {
        auto it = m_queries.find(sql);
        if (it == m_queries.end()) {
            QSqlQuery query(m_db);
            if (!query.prepare(sql))
                return Result<QSqlQuery *>::failure(query.lastError().text());
            it = m_queries.insert(sql, std::move(query));
        }
        QSqlQuery &query = it.value();
        query.setForwardOnly(true);
        for (qsizetype i = 0; i < bindings.size(); ++i)
            query.bindValue(int(i), bindings[i]);
        if (!query.exec())
            return Result<QSqlQuery *>::failure(query.lastError().text());
        return &query;
    }

private:
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_queries;
};

static Status statusOf(const Result<QSqlQuery *> &result) {
    if (result) {
        result.value()->finish();
        return {};
    }
    return Status::failure(QStringLiteral("Library store error: ") + result.error());
}

QString ObjectBox::defaultDirectory() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("objectbox1");
}

Result<std::unique_ptr<ObjectBox>> ObjectBox::create(OpenFailure *failure) {
    return open(defaultDirectory(), failure);
}

void ObjectBox::deleteObjectBoxDirectory() {
    const QFileInfo info(defaultDirectory());
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
}

Result<QString> ObjectBox::moveObjectBoxDirectoryAside() {
    const QString from = defaultDirectory();
    const QString stem = from + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    QString to = stem;
    for (int n = 2; QFileInfo::exists(to); ++n)
        to = stem + QStringLiteral("-%1").arg(n);
    if (!QDir().rename(from, to))
        return Result<QString>::failure(
            QStringLiteral("Cannot move the damaged library %1 aside").arg(from));
    return to;
}

ObjectBox::ObjectBox(QString directory, QString connectionName)
    : m_directory(std::move(directory)), m_connectionName(std::move(connectionName)) {}

ObjectBox::~ObjectBox() {
    m_statements.reset();
    m_reader.reset();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

Result<std::unique_ptr<ObjectBox>> ObjectBox::open(const QString &directory, OpenFailure *failure) {
    using R = Result<std::unique_ptr<ObjectBox>>;
    OpenFailure ignored;
    OpenFailure &why = failure ? *failure : ignored;
    why = OpenFailure::refused;
    if (QFileInfo(directory).exists() && !QFileInfo(directory).isDir())
        return R::failure(
            QStringLiteral("The library folder %1 is a file, not a folder").arg(directory));
    if (!QDir().mkpath(directory))
        return R::failure(QStringLiteral("Cannot create the library folder ") + directory);

    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("tarnwick-store-%1").arg(++counter);
    std::unique_ptr<ObjectBox> box(new ObjectBox(directory, name));
    box->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!box->m_db.isValid())
        return R::failure(QStringLiteral("The SQLite driver of Qt is not installed"));
    box->m_db.setDatabaseName(directory + QStringLiteral("/library.db"));
    // Another program (tarnwick-cli beside the window) may hold a lock for a moment; waiting
    // must be in force before the first statement meets it.
    box->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!box->m_db.open())
        return R::failure(QStringLiteral("Cannot open the library: ") +
                          box->m_db.lastError().text());
    box->m_statements = std::make_unique<StoreStatements>(box->m_db);
    const QVariant handle = box->m_db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 ||
        !*static_cast<sqlite3 *const *>(handle.data()))
        return R::failure(QStringLiteral("The SQLite driver of Qt gives no database handle"));
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
    box->m_reader = std::make_unique<SqliteReader>(db);
    if (sqlite3_create_function_v2(db, "tarnwick_matches", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, &sqlMatches, nullptr, nullptr, nullptr) != SQLITE_OK)
        return R::failure(QStringLiteral("Cannot open the library: ") +
                          QString::fromUtf8(sqlite3_errmsg(db)));
    if (Status s = box->initialise(&why); !s)
        return R::failure(s.error());
    why = OpenFailure::none;
    return R(std::move(box));
}

Status ObjectBox::initialise(OpenFailure *failure) {
    QSqlQuery q(m_db);
    auto fail = [&](const QString &what) {
        if (isDamageError(q.lastError()))
            *failure = OpenFailure::damaged;
        return Status::failure(QStringLiteral("Cannot open the library in %1 (%2): %3")
                                   .arg(m_directory, what, q.lastError().text()));
    };
    // The first read fails here when the file is not an SQLite database.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail(QStringLiteral("reading its version"));
    const int version = q.value(0).toInt();
    q.finish();
    if (version > schemaVersion)
        return Status::failure(
            QStringLiteral("The library in %1 was written by a newer version of Tarnwick "
                           "(format %2; this version reads format %3). It was left unchanged.")
                .arg(m_directory)
                .arg(version)
                .arg(schemaVersion));
    // A database of another program is never written over. (Tables of ours without a version
    // are a library that another process is making right now.)
    if (version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*), count(CASE WHEN name = 'zir_file' THEN 1 END)"
                                   " FROM sqlite_master")) ||
            !q.next())
            return fail(QStringLiteral("reading its tables"));
        if (q.value(0).toInt() != 0 && q.value(1).toInt() == 0)
            return Status::failure(
                QStringLiteral("%1 holds a database that is not a Tarnwick library")
                    .arg(m_directory));
        q.finish();
    }
    if (!switchToWriteAheadLog(q))
        return fail(QStringLiteral("setting the journal mode"));
    if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return fail(QStringLiteral("setting the sync mode"));
    if (version < schemaVersion) {
        if (Status migrated = migrate(); !migrated)
            return migrated;
    }
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                               "('zir_file','zir_file_meta','zir_folder','zir_file_parent_folders',"
                               "'zir_folder_files','setting_download')")) ||
        !q.next())
        return fail(QStringLiteral("reading its tables"));
    if (q.value(0).toInt() == 6)
        return {};
    q.finish();
    // Tables missing from a library of the current format: damaged only when SQLite agrees.
    if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
        q.value(0).toString() != QLatin1String("ok"))
        *failure = OpenFailure::damaged;
    return Status::failure(
        QStringLiteral("Cannot open the library in %1: its tables are damaged").arg(m_directory));
}

// Runs under the write lock, and reads the version again under it: two processes opening a
// new or older library at the same time bring it to the current format once.
Status ObjectBox::migrate() {
    QSqlQuery q(m_db);
    auto failure = [&](const QString &what) {
        const Status s = Status::failure(
            QStringLiteral("Cannot bring the library in %1 to the current format (%2): %3")
                .arg(m_directory, what, q.lastError().text()));
        q.exec(QStringLiteral("ROLLBACK"));
        return s;
    };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(QStringLiteral("locking it"));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failure(QStringLiteral("reading its version"));
    const int version = q.value(0).toInt();
    q.finish();
    for (const StoreMigration &step : kStoreMigrations) {
        if (step.toVersion <= version)
            continue;
        for (const char *statement : step.statements) {
            if (!q.exec(QLatin1String(statement)))
                return failure(QStringLiteral("format %1").arg(step.toVersion));
        }
        if (QString error; step.fill && !step.fill(m_db, &error)) {
            const Status s = Status::failure(
                QStringLiteral("Cannot bring the library in %1 to the current format (format "
                               "%2): %3")
                    .arg(m_directory)
                    .arg(step.toVersion)
                    .arg(error));
            q.exec(QStringLiteral("ROLLBACK"));
            return s;
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(step.toVersion)))
            return failure(QStringLiteral("format %1").arg(step.toVersion));
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return failure(QStringLiteral("saving it"));
    return {};
}

bool fillInformationColumns(QSqlDatabase &db, QString *error) {
    QSqlQuery texts(db);
    texts.setForwardOnly(true);
    QSqlQuery update(db);
    if (!texts.exec(QStringLiteral("SELECT file_id, data FROM zir_file_meta")) ||
        !update.prepare(
            QStringLiteral("UPDATE zir_file SET infoTitle = ?, thumbnail = ? WHERE id = ?"))) {
        *error = texts.lastError().text() + update.lastError().text();
        return false;
    }
    while (texts.next()) {
        // A damaged text reads as one without a title, as it does everywhere else.
        const std::optional<QString> stored = unpackMetaData(texts.value(1).toByteArray());
        const InformationColumns columns = informationColumns(stored.value_or(QString()));
        if (columns.title.isEmpty() && columns.thumbnail.isEmpty())
            continue;
        update.addBindValue(text(columns.title));
        update.addBindValue(text(columns.thumbnail));
        update.addBindValue(texts.value(0).toLongLong());
        if (!update.exec()) {
            *error = update.lastError().text();
            return false;
        }
    }
    return true;
}

bool fillMediaColumns(QSqlDatabase &db, QString *error) {
    QSqlQuery texts(db);
    texts.setForwardOnly(true);
    QSqlQuery update(db);
    if (!texts.exec(QStringLiteral("SELECT file_id, data FROM zir_file_meta")) ||
        !update.prepare(
            QStringLiteral("UPDATE zir_file SET mediaSite = ?, mediaId = ? WHERE id = ?"))) {
        *error = texts.lastError().text() + update.lastError().text();
        return false;
    }
    while (texts.next()) {
        const std::optional<QString> stored = unpackMetaData(texts.value(1).toByteArray());
        const std::optional<MediaKey> key = mediaKeyOfInformation(
            QJsonDocument::fromJson(stored.value_or(QString()).toUtf8()).object());
        if (!key)
            continue;
        update.addBindValue(key->site);
        update.addBindValue(key->id);
        update.addBindValue(texts.value(0).toLongLong());
        if (!update.exec()) {
            *error = update.lastError().text();
            return false;
        }
    }
    return true;
}

void ObjectBox::announce(Change change, qint64 id) {
    if (m_transactionDepth > 0)
        m_uncommittedChanges.append({change, id});
    else
        emitChange(change, id);
}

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
    m_transactionDepth = 1;
    Status result = work();
    m_transactionDepth = 0;
    const auto written = std::exchange(m_uncommittedMetaData, {});
    const auto changes = std::exchange(m_uncommittedChanges, {});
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
    control.exec(QStringLiteral("ROLLBACK"));
    return Status::failure(error);
}

// ---- files ----------------------------------------------------------------------------------

bool ObjectBox::metaDataUnchanged(qint64 id, const QString &metaData) const {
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

void ObjectBox::rememberMetaData(qint64 id, const QString &metaData) const {
    m_recentMetaData.removeIf([id](const auto &entry) { return entry.first == id; });
    m_recentMetaData.prepend({id, metaData});
    if (m_recentMetaData.size() > 8)
        m_recentMetaData.removeLast();
}

Status ObjectBox::writeMetaData(qint64 id, const QString &metaData) {
    if (metaDataUnchanged(id, metaData))
        return {};
    Status s = statusOf(
        m_statements->run(QStringLiteral("INSERT INTO zir_file_meta(file_id, data) VALUES(?, ?) "
                                         "ON CONFLICT(file_id) DO UPDATE SET data = excluded.data"),
                          {id, packMetaData(metaData)}));
    if (!s)
        return s;
    const QJsonObject info = QJsonDocument::fromJson(metaData.toUtf8()).object();
    const InformationColumns columns = informationColumns(info);
    const MediaKey key = mediaKeyOfInformation(info).value_or(MediaKey());
    s = statusOf(m_statements->run(
        QStringLiteral("UPDATE zir_file SET infoTitle = ?, thumbnail = ?, mediaSite = ?, "
                       "mediaId = ? WHERE id = ?"),
        {text(columns.title), text(columns.thumbnail), text(key.site), text(key.id), id}));
    if (s)
        m_uncommittedMetaData.append({id, metaData});
    return s;
}

Status ObjectBox::addFile(ZirFile &file, const QList<ZirFolder> &folders) {
    ZirFile added = file;
    for (const ZirFolder &folder : folders) {
        if (!added.parentFolders.contains(folder.id))
            added.parentFolders.append(folder.id);
    }
    Status s = inTransaction([&]() -> Status {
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
        added.id = inserted.value()->lastInsertId().toLongLong();
        inserted.value()->finish();
        if (Status m = writeMetaData(added.id,
                                     added.metaDataLoaded ? added.metaData : QStringLiteral("{}"));
            !m)
            return m;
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
    added.metaDataLoaded = true;
    if (!file.metaDataLoaded)
        added.metaData = QStringLiteral("{}");
    file = added;
    announce(Change::fileAdded, added.id);
    if (!folders.isEmpty())
        announce(Change::foldersTouched);
    return {};
}

Status ObjectBox::addFileToFolder(qint64 fileId, qint64 folderId) {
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
        const int changedRows = updated.value()->numRowsAffected();
        updated.value()->finish();
        // An item deleted meanwhile stays deleted: a late update never brings it back.
        if (changedRows == 0)
            return Status::failure(
                QStringLiteral("Library store error: item %1 no longer exists").arg(file.id));
        return file.metaDataLoaded ? writeMetaData(file.id, file.metaData) : Status();
    });
    if (s)
        announce(Change::fileChanged, file.id);
    return s;
}

std::optional<ZirFile> ObjectBox::getFile(qint64 id) const {
    auto *statements = m_statements.get();
    auto row = statements->run(
        QStringLiteral("SELECT ") + kFileColumns +
            QStringLiteral(", m.data FROM zir_file f LEFT JOIN zir_file_meta m ON m.file_id = f.id"
                           " WHERE f.id = ?"),
        {id});
    if (!row || !row.value()->next()) {
        if (!row)
            qWarning().noquote() << "Library store error:" << row.error();
        return std::nullopt;
    }
    ZirFile file = readFileRow(*row.value());
    const QVariant blob = row.value()->value(14);
    row.value()->finish();
    file.metaDataLoaded = true;
    const auto text = blob.isNull() ? std::optional<QString>(QStringLiteral("{}"))
                                    : unpackMetaData(blob.toByteArray());
    // A damaged information text reads as one that fails to parse, never as a crash.
    file.metaData = text.value_or(QString());
    if (text)
        rememberMetaData(id, file.metaData);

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
    const QList<ZirFile> rows = fileRows(QStringLiteral("FROM zir_file f WHERE f.id = ?"), {id}, 1);
    return rows.isEmpty() ? std::nullopt : std::optional<ZirFile>(rows.first());
}

Status ObjectBox::deleteFile(qint64 id) {
    bool existed = false;
    Status s = inTransaction([&]() -> Status {
        auto removed = m_statements->run(QStringLiteral("DELETE FROM zir_file WHERE id = ?"), {id});
        if (!removed)
            return statusOf(removed);
        existed = removed.value()->numRowsAffected() > 0;
        removed.value()->finish();
        if (!existed)
            return {};
        for (const char *sql : {"DELETE FROM zir_file_meta WHERE file_id = ?",
                                "DELETE FROM zir_file_parent_folders WHERE file_id = ?",
                                "DELETE FROM zir_folder_files WHERE file_id = ?"}) {
            if (Status d = statusOf(m_statements->run(QLatin1String(sql), {id})); !d)
                return d;
        }
        return {};
    });
    if (s && existed) {
        m_recentMetaData.removeIf([id](const auto &entry) { return entry.first == id; });
        announce(Change::fileRemoved, id);
        announce(Change::foldersTouched);
    }
    return s;
}

Status ObjectBox::updateAllFileInDatabaseToPaused(const std::function<bool(qint64)> &isOrphaned) {
    const QVariantList codes{
        enumCode(DownloadStatus::paused), enumCode(DownloadStatus::downloading),
        enumCode(DownloadStatus::fetching), enumCode(DownloadStatus::processing)};
    QString sql = QStringLiteral("UPDATE zir_file SET status = ? WHERE status IN (?, ?, ?)");
    QList<QVariantList> runs;
    if (isOrphaned) {
        sql += QStringLiteral(" AND id = ?");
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
    if (s && changedRows > 0)
        announce(Change::filesSwept);
    return s;
}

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
        qWarning().noquote() << "Library store error:" << error;
    return out;
}

void ObjectBox::announceOutsideChange(qint64 id) {
    announce(Change::fileChanged, id);
}

QList<ZirFile> ObjectBox::fileRows(const QString &fromWhere, const QVariantList &bindings,
                                   qsizetype expected) const {
    QList<ZirFile> out;
    out.reserve(expected); // growing a list of 100,000 records costs more than counting them first
    QString error;
    const bool ok = m_reader->forEachRow(
        QStringLiteral("SELECT ") + kFileColumns + QLatin1Char(' ') + fromWhere, bindings,
        [&out](const SqliteReader::Row &row) { out.append(readFileRow(row)); }, &error);
    if (!ok)
        qWarning().noquote() << "Library store error:" << error;
    return out;
}

QList<ZirFile> ObjectBox::getAllFileInParentFolder(qint64 folderId) const {
    return fileRows(QStringLiteral("FROM zir_folder_files l JOIN zir_file f ON f.id = l.file_id"
                                   " WHERE l.folder_id = ? ORDER BY l.file_id"),
                    {folderId}, numberOfItemsInFolder(folderId));
}

qint64 ObjectBox::numberOfItemsInFolder(qint64 folderId) const {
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
    if (!m_reader->forEachRow(
            QStringLiteral(
                "SELECT mediaSite, mediaId FROM zir_file WHERE id = ? AND mediaId <> ''"),
            {id},
            [&key](const SqliteReader::Row &row) {
                key = MediaKey{row.text(0), row.text(1)};
            },
            &error))
        qWarning().noquote() << "Library store error:" << error;
    return key;
}

QList<ZirFile> ObjectBox::filesOfMedia(const MediaKey &key, DownloadStatus status) const {
    return fileRows(QStringLiteral("FROM zir_file f WHERE f.mediaId = ? AND f.mediaSite = ? AND "
                                   "f.status = ? ORDER BY f.id DESC"),
                    {text(key.id), text(key.site), enumCode(status)});
}

QList<ZirFile> ObjectBox::getFilesWithStatusAndFormats(DownloadStatus status,
                                                       const QStringList &formats) const {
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
    return folderRows(QStringLiteral("JOIN zir_file_parent_folders l ON l.folder_id = zir_folder.id"
                                     " WHERE l.file_id = ? ORDER BY l.rowid"),
                      {file.id});
}

QList<qint64> ObjectBox::listedFileIds(const FileListQuery &query) const {
    QVariantList bindings;
    const QString sql = QStringLiteral("SELECT f.id ") + query.fromWhere(bindings) +
                        QLatin1Char(' ') + query.orderBy();
    QList<qint64> ids;
    QString error;
    if (!m_reader->forEachRow(
            sql, bindings, [&ids](const SqliteReader::Row &row) { ids.append(row.integer(0)); },
            &error))
        qWarning().noquote() << "Library store error:" << error;
    return ids;
}

std::optional<FileRow> ObjectBox::listedFileRow(const FileListQuery &query, qint64 id) const {
    QVariantList bindings;
    const QString sql = QStringLiteral("SELECT ") + kRowColumns + QLatin1Char(' ') +
                        query.fromWhere(bindings) + QStringLiteral(" AND f.id = ?");
    bindings.append(id);
    std::optional<FileRow> found;
    QString error;
    if (!m_reader->forEachRow(
            sql, bindings, [&found](const SqliteReader::Row &row) { found = readListRow(row); },
            &error))
        qWarning().noquote() << "Library store error:" << error;
    return found;
}

QList<FileRow> ObjectBox::fileRowsWithIds(const QList<qint64> &ids) const {
    if (ids.isEmpty())
        return {};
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
        qWarning().noquote() << "Library store error:" << error;
    QList<FileRow> rows;
    rows.reserve(byId.size());
    for (qint64 id : ids) {
        if (auto it = byId.find(id); it != byId.end())
            rows.append(std::move(*it));
    }
    return rows;
}

// ---- folders --------------------------------------------------------------------------------

QList<ZirFolder> ObjectBox::folderRows(const QString &where, const QVariantList &bindings) const {
    QList<ZirFolder> out;
    auto rows = m_statements->run(QStringLiteral("SELECT ") + kFolderColumns +
                                      QStringLiteral(" FROM zir_folder ") + where,
                                  bindings);
    if (!rows) {
        qWarning().noquote() << "Library store error:" << rows.error();
        return out;
    }
    while (rows.value()->next())
        out.append(readFolderRow(*rows.value()));
    rows.value()->finish();
    return out;
}

Status ObjectBox::addFolder(ZirFolder &folder) {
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
    if (s)
        announce(Change::folderRemoved, id);
    return s;
}

QList<qint64> ObjectBox::folderTree(qint64 id) const {
    QList<qint64> ids;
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
    const QList<qint64> ids = folderTree(id);
    Status s = inTransaction([&]() -> Status {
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
        announce(Change::fileFolders, fileId);
        return {};
    });
    return s;
}

QList<ZirFolder> ObjectBox::getAllFolders() const {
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
    return folders.isEmpty() ? std::nullopt : std::optional<ZirFolder>(folders.first());
}

// ---- saved download options -----------------------------------------------------------------

Status ObjectBox::putSettingDownload(const SettingDownload &s) {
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
