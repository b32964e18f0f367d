/*
 * Creates or migrates the record's tables in one transaction, guided by the version stored in the
 * table schema. storedVersion looks up that table in the SQLite or PostgreSQL catalog and reads
 * its highest version. prepareSchema then runs the step lists from that version up to
 * kSchemaVersion and sets the new version before committing. On PostgreSQL, a transaction-level
 * advisory lock makes programs that prepare the same database at once take turns.
 */
#include "Schema.h"

#include "Transaction.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace records {

namespace {

// The statements that bring the tables from version i to i + 1, the first
// creating them. The same SQL serves SQLite and PostgreSQL: times are ISO
// text in UTC, yes and no are 1 and 0.
const QList<QStringList> &steps()
{
    // Index i holds the statements that take version i to i + 1. With kSchemaVersion 1 only index
    // 0 exists: it creates the tables and inserts version 0, which prepareSchema's update then
    // raises to 1. Each version up to kSchemaVersion needs its list here, since steps().at(step)
    // is read for every step below it.
    static const QList<QStringList> all = {
        {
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
            QStringLiteral("INSERT INTO schema (version) VALUES (0)"),
        },
    };
    return all;
}

// The version the tables have; 0 when there are none yet, -1 on an error.
int storedVersion(QSqlDatabase &db, QString *error)
{
    // SQLite lists its tables in sqlite_master, and PostgreSQL lists them in pg_tables for the
    // current schema.
    const bool sqlite = db.driver()->dbmsType() == QSqlDriver::SQLite;
    QSqlQuery query(db);
    const QString exists = sqlite ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema'")
                                  : QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() "
                                                   "AND tablename = 'schema'");
    if (!query.exec(exists) || !query.next()) {
        *error = query.lastError().text().trimmed();
        return -1;
    }
    // No schema table means no tables yet, so the version is 0 and every step runs.
    if (query.value(0).toInt() == 0)
        return 0;
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema")) || !query.next()) {
        *error = query.lastError().text().trimmed();
        return -1;
    }
    // max copes with several rows; an empty table gives null, which toInt reads as 0.
    return query.value(0).toInt();
}

} // namespace

bool prepareSchema(QSqlDatabase &db, QString *error)
{
    Transaction transaction(db);
    if (!transaction.begun()) {
        *error = transaction.error();
        return false;
    }
    // Two games that start at once on the server: one creates, the other
    // waits and then finds the tables.
    if (db.driver()->dbmsType() == QSqlDriver::PostgreSQL
        && !execute(db, QStringLiteral("SELECT pg_advisory_xact_lock(7170001)"), {}, error))
        return false;
    const int version = storedVersion(db, error);
    if (version < 0)
        return false;
    // Tables newer than this program knows stop all writing, with a German reason. Example:
    // version 2 against kSchemaVersion 1.
    if (version > kSchemaVersion) {
        *error = QStringLiteral("die Tabellen haben die Version %1, dieses Plimbaro kennt nur bis %2 – bitte Plimbaro "
                                "auf diesem Rechner aktualisieren")
                     .arg(version)
                     .arg(kSchemaVersion);
        return false;
    }
    // The usual case: nothing is changed, and the function returns without a commit.
    if (version == kSchemaVersion)
        return true;
    // Example: from version 0, only step 0 runs.
    for (int step = version; step < kSchemaVersion; ++step) {
        for (const QString &statement : steps().at(step))
            if (!execute(db, statement, {}, error))
                return false;
    }
    // The update sets every row, so the stored version becomes kSchemaVersion however many rows
    // there are.
    if (!execute(db, QStringLiteral("UPDATE schema SET version = ?"), {kSchemaVersion}, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

} // namespace records
