/*
 * Wraps BEGIN, COMMIT and ROLLBACK on one connection in a scoped object, and runs single
 * statements with bound values. The constructor begins, commit() ends the transaction, and the
 * destructor rolls back whatever was begun and not committed. The first error text is kept for
 * error().
 */
#include "Transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace records {

Transaction::Transaction(QSqlDatabase &db)
    : m_db(db)
{
    const bool sqlite = db.driver()->dbmsType() == QSqlDriver::SQLite;
    // Other drivers get a plain BEGIN.
    m_open = run(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (m_open)
        run(QStringLiteral("ROLLBACK"));
}

bool Transaction::commit()
{
    if (!m_open)
        return false;
    // The flag is cleared before COMMIT, so the rollback after a failed commit is not repeated by
    // the destructor.
    m_open = false;
    if (run(QStringLiteral("COMMIT")))
        return true;
    run(QStringLiteral("ROLLBACK"));
    return false;
}

bool Transaction::run(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    // Only the first failure is kept, so a ROLLBACK error after a failed COMMIT does not hide the
    // cause.
    if (m_error.isEmpty())
        m_error = query.lastError().text().trimmed();
    return false;
}

bool execute(QSqlDatabase &db, const QString &statement, const QVariantList &values, QString *error)
{
    QSqlQuery query(db);
    // PostgreSQL prepares no CREATE: a statement without values runs as it is.
    if (values.isEmpty()) {
        if (query.exec(statement))
            return true;
        *error = query.lastError().text().trimmed();
        return false;
    }
    if (!query.prepare(statement)) {
        *error = query.lastError().text().trimmed();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text().trimmed();
        return false;
    }
    return true;
}

} // namespace records
