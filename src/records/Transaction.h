#pragma once
// One transaction on a connection, rolled back unless committed. In SQLite
// it takes the write lock at once, so two games never deadlock upgrading a
// read to a write; they wait in turn (the busy timeout).
#include <QSqlDatabase>
#include <QString>

namespace records {

class Transaction {
public:
    explicit Transaction(QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool begun() const { return m_open; }
    bool commit();
    QString error() const { return m_error; }

private:
    bool run(const QString &statement);
    QSqlDatabase &m_db;
    bool m_open = false;
    QString m_error;
};

// Runs one statement with its values bound in order; false with the
// database's reason in *error.
bool execute(QSqlDatabase &db, const QString &statement, const QVariantList &values, QString *error);

} // namespace records
