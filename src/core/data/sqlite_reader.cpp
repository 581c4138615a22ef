/*
 * Runs read queries on an open SQLite connection, preparing each distinct SQL text once and
 * caching the statement by that text until the reader is destroyed. forEachRow binds the values,
 * steps through the rows and hands each to a callback as a Row that reads the current row's
 * columns.
 */
#include "data/sqlite_reader.h"

#include <sqlite3.h>

SqliteReader::~SqliteReader() {
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
}

qint64 SqliteReader::Row::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteReader::Row::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

QString SqliteReader::Row::text(int column) const {
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column)) : QString();
}

bool SqliteReader::forEachRow(const QString &sql, const QVariantList &bindings,
                              const std::function<void(const Row &)> &onRow, QString *error) {
    // operator[] inserts a null entry for new SQL; it is removed again when preparing fails, so
    // the next call tries again.
    sqlite3_stmt *&statement = m_statements[sql];
    if (!statement) {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
            m_statements.remove(sql);
            return false;
        }
    }
    // A cached statement may still hold the previous call's state and values, so both are cleared
    // before binding.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (qsizetype i = 0; i < bindings.size(); ++i) {
        const QVariant &v = bindings[i];
        if (v.typeId() == QMetaType::QString) {
            const QByteArray utf8 = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed at the end of
            // this iteration.
            sqlite3_bind_text(statement, int(i + 1), utf8.constData(), int(utf8.size()),
                              SQLITE_TRANSIENT);
        } else {
            // Any value that is not a string, bools included, is bound as a 64-bit integer.
            sqlite3_bind_int64(statement, int(i + 1), v.toLongLong());
        }
    }
    const Row row(statement);
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        onRow(row);
    const bool done = step == SQLITE_DONE;
    if (!done)
        *error = QString::fromUtf8(sqlite3_errmsg(m_db));
    // Resetting after the last row ends the statement's run, so it does not stay active between
    // calls.
    sqlite3_reset(statement);
    return done;
}
