// Opening a library: its folder, the SQLite connection and its settings, the format check,
// and the migration of an older format to the current one.
#include "data/store_schema.h"

#include "data/sqlite_reader.h"
#include "data/store.h"
#include "data/store_statements.h"
#include "data/store_values.h"
#include "domain/model/media_key.h"
#include "platform/platform.h"
#include "utils/resource_paths.h"
#include "utils/search_text.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <atomic>

#include <sqlite3.h>

using namespace store_values;

namespace {

// The search of the library pages in SQL: tarnwick_matches(text, key) with the key made by
// searchKey, so SQL and the pages' own checks agree on every script, not only on ASCII.
void sqlMatches(sqlite3_context *context, int, sqlite3_value **values) {
    // The key is the same for every row of one statement, so it is converted to a QString once and
    // cached as SQLite auxiliary data on argument 1; later rows of the statement find it here and
    // skip the UTF-8 conversion.
    auto *key = static_cast<QString *>(sqlite3_get_auxdata(context, 1));
    if (!key) {
        // The byte count is read after sqlite3_value_text, so it matches the UTF-8 form just made;
        // the QString is heap-allocated because SQLite owns it from the next call on.
        key = new QString(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[1])),
                              sqlite3_value_bytes(values[1])));
        // The lambda is the destructor SQLite runs when it drops the cached value, at the end of
        // the statement or when the argument changes.
        sqlite3_set_auxdata(context, 1, key, [](void *p) { delete static_cast<QString *>(p); });
        // Reading the value back is the only way to learn whether SQLite kept it; if it did not,
        // SQLite has already run the destructor and the old pointer must not be used.
        key = static_cast<QString *>(sqlite3_get_auxdata(context, 1));
        if (!key) { // SQLite could not keep it; it was deleted already
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[0])),
                          sqlite3_value_bytes(values[0]));
    // SQL gets 1 for a match and 0 otherwise, so the function can stand directly in a WHERE
    // clause.
    sqlite3_result_int(context, matchesSearchKey(text, *key) ? 1 : 0);
}

// Used both as the connection's busy timeout and as the limit of the retry loop around the
// journal-mode switch.
constexpr int kBusyTimeoutMs = 5000;

// SQLITE_CORRUPT and SQLITE_NOTADB: the file is damaged or no database at all.
bool isDamageError(const QSqlError &error) {
    // SQLite extended result codes keep the primary code in the low byte, so masking with 0xff
    // makes an extended corruption code compare equal to SQLITE_CORRUPT.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Busy or locked means another connection holds the database; these are the only errors that
// switchToWriteAheadLog retries.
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
    // finish releases the statement, so it holds no read lock while the mode is changed.
    q.finish();
    if (inWal)
        return true;
    QElapsedTimer waited;
    waited.start();
    // Retries every 20 ms while the error is busy or locked, for up to kBusyTimeoutMs in total;
    // any other error, or running out of time, gives false.
    while (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        if (!isBusyError(q.lastError()) || waited.elapsed() > kBusyTimeoutMs)
            return false;
        QThread::msleep(20);
    }
    q.finish();
    return true;
}

} // namespace

// Each entry of kStoreMigrations brings the library to one format, so adding a format without its
// step, or a step without raising schemaVersion, stops the build.
static_assert(ObjectBox::schemaVersion == std::size(kStoreMigrations),
              "every format of the library has its migration step");

QString ObjectBox::defaultDirectory() {
    return pathResource() + platform::pathSeparator() + QStringLiteral("objectbox1");
}

Result<std::unique_ptr<ObjectBox>> ObjectBox::create(OpenFailure *failure) {
    return open(defaultDirectory(), failure);
}

void ObjectBox::deleteObjectBoxDirectory() {
    // Only an existing directory is removed; a missing one, or a plain file of that name, is left
    // as it is.
    const QFileInfo info(defaultDirectory());
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
}

Result<QString> ObjectBox::moveObjectBoxDirectoryAside() {
    const QString from = defaultDirectory();
    const QString stem = from + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    QString to = stem;
    // A second move on the same day gets "-2", then "-3", and so on; the loop stops at the first
    // name not taken.
    for (int n = 2; QFileInfo::exists(to); ++n)
        to = stem + QStringLiteral("-%1").arg(n);
    if (!QDir().rename(from, to))
        return Result<QString>::failure(
            QStringLiteral("Cannot move the damaged library %1 aside").arg(from));
    return to;
}

ObjectBox::ObjectBox(QString directory, QString connectionName)
    : m_directory(std::move(directory)), m_connectionName(std::move(connectionName)) {}

// The prepared statements and the reader use the connection, so they go first; the handle is then
// released, because removeDatabase expects no QSqlDatabase copy of the connection to be alive.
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
    // When the caller passes no pointer, the reason is written into this local and dropped.
    OpenFailure ignored;
    OpenFailure &why = failure ? *failure : ignored;
    // Starts at refused, so every early return reports refused unless initialise marks the library
    // damaged; only full success sets none.
    why = OpenFailure::refused;
    if (QFileInfo(directory).exists() && !QFileInfo(directory).isDir())
        return R::failure(
            QStringLiteral("The library folder %1 is a file, not a folder").arg(directory));
    if (!QDir().mkpath(directory))
        return R::failure(QStringLiteral("Cannot create the library folder ") + directory);

    // Each instance needs its own Qt connection name; the counter numbers them 1, 2, 3 across the
    // run, so two stores opened in one process get two connections.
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
    // The driver hands out the raw sqlite3 pointer in a QVariant; the type name is checked before
    // the cast, and a null pointer also fails.
    const QVariant handle = box->m_db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 ||
        !*static_cast<sqlite3 *const *>(handle.data()))
        return R::failure(QStringLiteral("The SQLite driver of Qt gives no database handle"));
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
    box->m_reader = std::make_unique<SqliteReader>(db);
    // Registers the two-argument search function on this connection only; SQLITE_DETERMINISTIC
    // tells SQLite that equal arguments give equal results.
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
    // Only a damage error from the last statement run on q marks the library damaged; the message
    // always carries SQLite's own text.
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
    // A newer format is refused before anything is written, so it stays as it was.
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
        // The first count covers every schema entry, the second only zir_file. An empty database
        // gives (0, 0) and is made into a library; two foreign tables give (2, 0) and are refused;
        // a half-made library gives (n, 1) and goes on.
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
    // WAL is set before migrating, so the migration's writes already go through the log.
    if (!switchToWriteAheadLog(q))
        return fail(QStringLiteral("setting the journal mode"));
    if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return fail(QStringLiteral("setting the sync mode"));
    // The version read here may already be stale; migrate reads it again under the write lock.
    if (version < schemaVersion) {
        if (Status migrated = migrate(); !migrated)
            return migrated;
    }
    // These are the six tables of the current format; a count of 6 means the library is whole.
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
        // The rollback undoes every step done so far, so a failed migration leaves the previous
        // format and version in place.
        q.exec(QStringLiteral("ROLLBACK"));
        return s;
    };
    // BEGIN IMMEDIATE takes the write lock at once, waiting up to the busy timeout, so no other
    // process can migrate between this version read and the writes.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(QStringLiteral("locking it"));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failure(QStringLiteral("reading its version"));
    const int version = q.value(0).toInt();
    q.finish();
    // Steps run in array order, and each whose toVersion is above the stored version runs. From
    // format 1, the steps to 2 and then 3 run, and each sets user_version after its own
    // statements.
    for (const StoreMigration &step : kStoreMigrations) {
        if (step.toVersion <= version)
            continue;
        for (const char *statement : step.statements) {
            if (!q.exec(QLatin1String(statement)))
                return failure(QStringLiteral("format %1").arg(step.toVersion));
        }
        // fill is optional; it computes column values from stored data that plain SQL cannot read,
        // and its error text goes into the message.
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
        // user_version is raised inside the same transaction, so it is saved only together with
        // all the steps.
        if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(step.toVersion)))
            return failure(QStringLiteral("format %1").arg(step.toVersion));
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return failure(QStringLiteral("saving it"));
    return {};
}

// A migration fill step: copies the title and thumbnail taken from each stored information text
// into the row of that file.
bool fillInformationColumns(QSqlDatabase &db, QString *error) {
    QSqlQuery texts(db);
    // Forward-only reading avoids caching every row while the updates run on the same connection.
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
        // Rows with neither value are skipped, so their columns keep whatever the migration
        // statements gave them.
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

// A second fill step: stores the media site and id found in each information text in the file's
// row, for the queries by MediaKey.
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
