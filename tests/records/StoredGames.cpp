/*
 * Rebuilds the entries of every stored game from the record's tables, in the same text
 * readPlayerLog gives, so both compare line by line. Three queries run one after another on one
 * QSqlQuery: clicks are grouped by game and round, rounds by game, and then each game gets its
 * start, rounds and end. Any failed query returns an empty list with the reason in *error.
 */
#include "StoredGames.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool run(QSqlQuery &query, const QString &statement, QString *error)
{
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

} // namespace

QList<StoredGame> storedGames(QSqlDatabase db, QString *error)
{
    QSqlQuery query(db);
    // Clicks by game and round, in the order made.
    QHash<QString, QStringList> clicks;
    if (!run(query, QStringLiteral("SELECT spiel, runde, tag, erwartet, richtig FROM klick ORDER BY spiel, runde, folge"),
             error))
        return {};
    // The key joins game and round, so game 7, round 2 gives "7/2"; richtig equal to 1 marks a
    // correct click.
    while (query.next())
        clicks[query.value(0).toString() + u'/' + query.value(1).toString()]
            << clickText(query.value(2).toString(), query.value(3).toString(), query.value(4).toInt() == 1);
    QHash<QString, QStringList> rounds;
    if (!run(query, QStringLiteral("SELECT spiel, nummer, wort FROM runde ORDER BY spiel, nummer"), error))
        return {};
    while (query.next()) {
        const QString id = query.value(0).toString();
        // A round with no clicks gets an empty join, so its text ends in ": ".
        rounds[id] << QStringLiteral("round %1 \"%2\": %3")
                          .arg(query.value(1).toString(), query.value(2).toString(),
                               clicks.value(id + u'/' + query.value(1).toString()).join(u' '));
    }
    QList<StoredGame> games;
    if (!run(query,
             QStringLiteral("SELECT id, name, ende, richtige, fehler, abgebrochen FROM spiel ORDER BY start, id"), error))
        return {};
    while (query.next()) {
        StoredGame game{query.value(0).toString(), {QStringLiteral("start \"%1\"").arg(query.value(1).toString())}};
        // A game with no rounds adds nothing here.
        game.entries << rounds.value(game.id);
        // A NULL ende means the game has no end, so no end entry is added; abgebrochen equal to 1
        // gives "end broken off" in place of the counts.
        if (!query.isNull(2))
            game.entries << (query.value(5).toInt() == 1 ? QStringLiteral("end broken off")
                                                         : QStringLiteral("end Richtige %1, Fehler %2")
                                                               .arg(query.value(3).toString(), query.value(4).toString()));
        games << game;
    }
    return games;
}
