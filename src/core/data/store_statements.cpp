/*
 * Keeps one prepared query per exact SQL text on this connection and runs it again with new
 * bindings.
 */
#include "data/store_statements.h"

#include <QSqlError>

Result<QSqlQuery *> StoreStatements::run(const QString &sql, const QVariantList &bindings) {
    auto it = m_queries.find(sql);
    if (it == m_queries.end()) {
        QSqlQuery query(m_db);
        // A text that fails to prepare is not cached, so it is prepared again on its next run.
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
