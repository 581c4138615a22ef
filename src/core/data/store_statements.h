#pragma once

#include "utils/result.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Prepared statements, made once per SQL text and reused.
class StoreStatements final {
public:
    explicit StoreStatements(QSqlDatabase db) : m_db(std::move(db)) {}

    // Runs `sql` with the bindings; the returned query is positioned before the first row.
    Result<QSqlQuery *> run(const QString &sql, const QVariantList &bindings = {});

private:
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_queries;
};
