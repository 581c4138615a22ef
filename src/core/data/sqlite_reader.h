#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// Runs read queries straight on the SQLite handle of a Qt SQL connection. Qt SQL wraps every
// value of every row in a QVariant, which makes a 100,000-row library list several times
// slower than SQLite itself; the list queries go through here instead.
class SqliteReader final {
public:
    explicit SqliteReader(sqlite3 *db) : m_db(db) {}
    ~SqliteReader();
    SqliteReader(const SqliteReader &) = delete;
    SqliteReader &operator=(const SqliteReader &) = delete;

    // One row's columns, valid only inside the row callback.
    class Row {
    public:
        qint64 integer(int column) const;
        double real(int column) const;
        QString text(int column) const;

    private:
        friend class SqliteReader;
        explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}
        sqlite3_stmt *m_statement;
    };

    // Calls `onRow` for every row; false with the error text in `error` when the query fails.
    bool forEachRow(const QString &sql, const QVariantList &bindings,
                    const std::function<void(const Row &)> &onRow, QString *error);

private:
    sqlite3 *m_db;
    QHash<QString, sqlite3_stmt *> m_statements;
};
