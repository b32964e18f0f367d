/*
 * Hands the tests empty record targets: a numbered file path in a temporary folder for sqlite, or
 * a new database on one PostgreSQL server per RecordBackends, started on first use.
 * RecordConnection opens a named connection in its constructor and closes it in its destructor.
 * tableRows, countOf and makeTables use such connections to fill in and read back records.
 */
#include "RecordBackends.h"

#include "records/Schema.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

std::optional<records::Target> RecordBackends::fresh(const QString &backend, QString *why)
{
    // Any backend name other than "sqlite" is served by the PostgreSQL server.
    if (backend == QLatin1String("sqlite")) {
        records::Target target;
        // Only the file path is set here, ergebnisse-1.sqlite, ergebnisse-2.sqlite and so on; the
        // file itself is not created.
        target.file = m_files.path() + QStringLiteral("/ergebnisse-%1.sqlite").arg(++m_count);
        return target;
    }
    PostgresServer *pg = server(why);
    if (!pg)
        return std::nullopt;
    return pg->freshDatabase(why);
}

PostgresServer *RecordBackends::server(QString *why)
{
    // The server is created and started only once; a failed start is not retried, so later calls
    // return nullptr with the same reason.
    if (!m_server) {
        m_server = std::make_unique<PostgresServer>();
        m_server->start();
    }
    // This check runs on every call, so a server that ended after its start also gives nullptr.
    if (!m_server->running()) {
        *why = QStringLiteral("no PostgreSQL server of the test's own: ") + m_server->why();
        return nullptr;
    }
    return m_server.get();
}

RecordConnection::RecordConnection(const records::Target &target, const QString &name)
    : m_name(name)
{
    m_open = records::open(target, name, &m_error);
}

RecordConnection::~RecordConnection()
{
    // Runs even when the open failed.
    records::close(m_name);
}

QSqlDatabase RecordConnection::db() const
{
    // Passing false fetches the connection opened in the constructor without opening it again.
    return QSqlDatabase::database(m_name, false);
}

QStringList tableRows(QSqlDatabase db, const QString &table, QString *error)
{
    // The key columns each table is sorted by, so two records with the same rows give equal lists.
    static const QHash<QString, QString> order = {
        {QStringLiteral("schema"), QStringLiteral("version")},
        {QStringLiteral("spiel"), QStringLiteral("id")},
        {QStringLiteral("runde"), QStringLiteral("spiel, nummer")},
        {QStringLiteral("klick"), QStringLiteral("spiel, runde, folge")},
    };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order.value(table)))) {
        if (error)
            *error = query.lastError().text();
        return {};
    }
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        rows << columns.join(QStringLiteral(" | "));
    }
    return rows;
}

int countOf(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    // A failed statement and a result with no row both give -1.
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool makeTables(const records::Target &target, QString *why)
{
    // The connection is closed by its destructor when the function returns.
    RecordConnection connection(target, QStringLiteral("make-tables"));
    if (!connection.isOpen()) {
        *why = connection.error();
        return false;
    }
    QSqlDatabase db = connection.db();
    return records::prepareSchema(db, why);
}
