#include "RecordBackends.h"

#include "records/Schema.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

std::optional<records::Target> RecordBackends::fresh(const QString &backend, QString *why)
{
    if (backend == QLatin1String("sqlite")) {
        records::Target target;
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
    if (!m_server) {
        m_server = std::make_unique<PostgresServer>();
        m_server->start();
    }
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
    records::close(m_name);
}

QSqlDatabase RecordConnection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

QStringList tableRows(QSqlDatabase db, const QString &table, QString *error)
{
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
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

namespace {

// Version 1 of src/records/Schema.cpp, word for word.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE schema (version INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE spiel (id TEXT PRIMARY KEY, start TEXT NOT NULL, ende TEXT, "
                   "name TEXT NOT NULL, liste TEXT NOT NULL, skala REAL NOT NULL, rechner TEXT NOT NULL, "
                   "richtige INTEGER, fehler INTEGER, abgebrochen INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE runde (spiel TEXT NOT NULL REFERENCES spiel (id), nummer INTEGER NOT NULL, "
                   "wort TEXT NOT NULL, datei TEXT NOT NULL, dauer_ms INTEGER NOT NULL, "
                   "PRIMARY KEY (spiel, nummer))"),
    QStringLiteral("CREATE TABLE klick (spiel TEXT NOT NULL, runde INTEGER NOT NULL, folge INTEGER NOT NULL, "
                   "tag TEXT NOT NULL, erwartet TEXT NOT NULL, richtig INTEGER NOT NULL, "
                   "ms_seit_plaettchen INTEGER NOT NULL, PRIMARY KEY (spiel, runde, folge), "
                   "FOREIGN KEY (spiel, runde) REFERENCES runde (spiel, nummer))"),
    QStringLiteral("CREATE INDEX spiel_start ON spiel (start)"),
    QStringLiteral("INSERT INTO schema (version) VALUES (1)"),
};

} // namespace

bool makeTables(const records::Target &target, QString *why)
{
    RecordConnection connection(target, QStringLiteral("make-tables"));
    if (!connection.isOpen()) {
        *why = connection.error();
        return false;
    }
    QSqlDatabase db = connection.db();
    if (records::prepareSchema(db, why))
        return true;
    if (target.kind != records::Target::Kind::PostgreSQL || !why->contains(QLatin1String(kCreateNotPrepared)))
        return false;
    qWarning().noquote() << "prepareSchema cannot make the tables on PostgreSQL (" << why->simplified()
                         << "); the test makes them itself";
    QSqlQuery query(db);
    for (const QString &statement : kVersion1) {
        if (!query.exec(statement)) {
            *why = query.lastError().text();
            return false;
        }
    }
    why->clear();
    return true;
}
