/*
 * Turns record entries into SQL on the tables spiel, runde and klick, and deletes whole games.
 * writeEntry wraps each entry in its own transaction: a start inserts the game row, a round
 * inserts its row and its clicks, and an end updates the game row. Deletion first selects game
 * ids, then removes the clicks, rounds and game row of each id, all in one transaction.
 */
#include "Store.h"

#include "Transaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace records {

namespace {

bool writeStart(QSqlDatabase &db, const GameStart &game, QString *error)
{
    // ON CONFLICT DO NOTHING makes a repeated start insert harmless, so a retried entry does not
    // fail on the primary key.
    return execute(db,
                   QStringLiteral("INSERT INTO spiel (id, start, name, liste, skala, rechner) VALUES (?, ?, ?, ?, ?, ?) "
                                  "ON CONFLICT DO NOTHING"),
                   {game.id, storedTime(game.start), game.name, game.list, game.scale, game.computer}, error);
}

bool writeRound(QSqlDatabase &db, const QString &gameId, const RoundRecord &round, QString *error)
{
    if (!execute(db,
                 QStringLiteral("INSERT INTO runde (spiel, nummer, wort, datei, dauer_ms) VALUES (?, ?, ?, ?, ?) "
                                "ON CONFLICT DO NOTHING"),
                 {gameId, round.number, round.word, round.file, round.durationMs}, error))
        return false;
    // Clicks are numbered by their place in the list, from 1; together with the game id and round
    // number, this forms klick's primary key, so a retried round skips the rows already stored.
    for (int i = 0; i < round.clicks.size(); ++i) {
        const ClickRecord &click = round.clicks.at(i);
        if (!execute(db,
                     QStringLiteral("INSERT INTO klick (spiel, runde, folge, tag, erwartet, richtig, ms_seit_plaettchen) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                     {gameId, round.number, i + 1, click.tag, click.expected, click.correct ? 1 : 0, click.msSinceTiles},
                     error))
            return false;
    }
    return true;
}

bool writeEnd(QSqlDatabase &db, const QString &gameId, const GameEnd &end, QString *error)
{
    // A broken-off game stores null for both counts rather than 0.
    const QVariant counted = end.brokenOff ? QVariant() : QVariant(end.correct);
    const QVariant wrong = end.brokenOff ? QVariant() : QVariant(end.wrong);
    // An end for a game without a start row updates no row and still succeeds.
    return execute(db, QStringLiteral("UPDATE spiel SET ende = ?, richtige = ?, fehler = ?, abgebrochen = ? WHERE id = ?"),
                   {storedTime(end.end), counted, wrong, end.brokenOff ? 1 : 0, gameId}, error);
}

bool writeOne(QSqlDatabase &db, const Entry &entry, QString *error)
{
    if (const auto *start = std::get_if<StartEntry>(&entry))
        return writeStart(db, start->game, error);
    if (const auto *round = std::get_if<RoundEntry>(&entry))
        return writeRound(db, round->gameId, round->round, error);
    // With the other two alternatives handled, the only one left is EndEntry.
    const auto &end = std::get<EndEntry>(entry);
    return writeEnd(db, end.gameId, end.end, error);
}

// Deletes the games with these ids, clicks and rounds first.
bool deleteIds(QSqlDatabase &db, const QStringList &ids, QString *error)
{
    // Clicks go first, then rounds, then the game row, since klick references runde and runde
    // references spiel.
    for (const QString &id : ids) {
        for (const char *table : {"klick", "runde"})
            if (!execute(db, QStringLiteral("DELETE FROM %1 WHERE spiel = ?").arg(QLatin1String(table)), {id}, error))
                return false;
        if (!execute(db, QStringLiteral("DELETE FROM spiel WHERE id = ?"), {id}, error))
            return false;
    }
    return true;
}

// The ids of the games a query selects, then all of them deleted in one
// transaction.
template <typename Pick>
int deleteWhere(QSqlDatabase &db, const QString &select, const QVariantList &values, Pick pick, QString *error)
{
    Transaction transaction(db);
    if (!transaction.begun()) {
        *error = transaction.error();
        return -1;
    }
    QSqlQuery query(db);
    query.prepare(select);
    // The values bind in order to the ? placeholders of select.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text().trimmed();
        return -1;
    }
    QStringList ids;
    // pick filters the rows in C++; column 0 of select must be the game id.
    while (query.next())
        if (pick(query))
            ids << query.value(0).toString();
    // The select is finished before the deletes run on the same connection.
    query.finish();
    if (!deleteIds(db, ids, error))
        return -1;
    if (!transaction.commit()) {
        *error = transaction.error();
        return -1;
    }
    // The number of games deleted: 0 when none matched, -1 on any error.
    return int(ids.size());
}

} // namespace

bool writeEntry(QSqlDatabase &db, const Entry &entry, QString *error)
{
    // Each entry is one transaction, so a round and its clicks are committed together or not at
    // all.
    Transaction transaction(db);
    if (!transaction.begun()) {
        *error = transaction.error();
        return false;
    }
    if (!writeOne(db, entry, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

int deleteGamesBefore(QSqlDatabase &db, const QDateTime &before, QString *error)
{
    // Start times are stored as fixed-width UTC text, so comparing the strings orders them by
    // time.
    return deleteWhere(db, QStringLiteral("SELECT id FROM spiel WHERE start < ?"), {storedTime(before)},
                       [](const QSqlQuery &) { return true; }, error);
}

int deleteGamesOf(QSqlDatabase &db, const QString &name, QString *error)
{
    // An empty name selects every game. Otherwise every row is read and its name compared by
    // sameChild in C++.
    return deleteWhere(db, QStringLiteral("SELECT id, name FROM spiel"), {},
                       [&name](const QSqlQuery &row) { return name.isEmpty() || sameChild(row.value(1).toString(), name); },
                       error);
}

} // namespace records
