/*
 * Reads the results tables into ResultGame values with four forward-only queries run in a fixed
 * order: the games, each game's click count, the rounds, then the clicks. The game query builds
 * indexOf, which maps a game id to its place in *games. Every later query uses that map to attach
 * its rows and skips rows of games that were not kept. Rounds must be read before clicks, because
 * each click is attached through a pointer into its game's rounds list.
 */
#include "ResultsData.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace report {

namespace {

// Prepares and runs sql, binding since to its one placeholder only when since is non-empty, so a
// caller adds a ? exactly when it passes a date. On failure *error gets the database's trimmed
// reason and false is returned.
bool run(QSqlQuery &query, const QString &sql, const QString &since, QString *error)
{
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        *error = query.lastError().text().trimmed();
        return false;
    }
    if (!since.isEmpty())
        query.addBindValue(since);
    if (!query.exec()) {
        *error = query.lastError().text().trimmed();
        return false;
    }
    return true;
}

// A null richtige column means the evaluation was never shown; the abgebrochen flag then separates
// a game closed early from one that never ended.
ResultGame::Outcome outcomeOf(const QVariant &correct, bool brokenOff)
{
    if (!correct.isNull())
        return ResultGame::Outcome::Finished;
    return brokenOff ? ResultGame::Outcome::BrokenOff : ResultGame::Outcome::CutOff;
}

// Rows come as they lie in the table, which is nearly always in order:
// appended, or put in place when one comes late.
template <typename T>
void putInOrder(QList<T> &items, T &&item)
{
    if (items.isEmpty() || items.constLast().number < item.number) {
        items.append(std::move(item));
        return;
    }
    // upper_bound puts the item after any equal number, so duplicates keep their read order; with
    // numbers 1, 2, 4 an item 3 goes before the 4.
    const auto place = std::upper_bound(items.begin(), items.end(), item.number,
                                        [](int number, const T &other) { return number < other.number; });
    items.insert(place, std::move(item));
}

// The condition that keeps a table's rows to the games since a day.
QString ofGamesSince(const QString &since)
{
    return since.isEmpty() ? QString() : QStringLiteral(" WHERE spiel IN (SELECT id FROM spiel WHERE start >= ?)");
}

} // namespace

bool hasRecord(const QSqlDatabase &db)
{
    return db.tables().contains(QStringLiteral("spiel"));
}

bool readResults(const QSqlDatabase &db, const ResultsFilter &filter, QList<ResultGame> *games, QString *error)
{
    // *games is cleared first; when a later query fails it still holds the games read up to then.
    games->clear();
    // Times are stored as sortable text, so the date is a text comparison.
    const QString since = filter.since ? records::storedTime(filter.since->startOfDay()) : QString();

    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("SELECT s.id, s.start, s.ende, s.name, s.liste, s.skala, s.rechner, s.richtige, s.fehler, "
                            "s.abgebrochen FROM spiel s")
                 + (since.isEmpty() ? QString() : QStringLiteral(" WHERE s.start >= ?"))
                 + QStringLiteral(" ORDER BY s.start, s.id"),
             since, error))
        return false;
    QHash<QString, qsizetype> indexOf; // game id -> place in *games
    while (query.next()) {
        const QString name = query.value(3).toString();
        // The child filter is applied after the query, comparing names through records::sameChild
        // rather than in SQL.
        if (!filter.child.isEmpty() && !records::sameChild(name, filter.child))
            continue;
        ResultGame game;
        game.id = query.value(0).toString();
        game.start = records::timeFromStored(query.value(1).toString());
        if (!query.isNull(2))
            game.end = records::timeFromStored(query.value(2).toString());
        game.name = name;
        game.list = query.value(4).toString();
        game.scale = query.value(5).toDouble();
        game.computer = query.value(6).toString();
        game.outcome = outcomeOf(query.value(7), query.value(9).toInt() != 0);
        // correct and wrong are read even when null, which gives 0 for a game that did not finish.
        game.correct = query.value(7).toInt();
        game.wrong = query.value(8).toInt();
        indexOf.insert(game.id, games->size());
        games->append(std::move(game));
    }
    query.finish();
    if (games->isEmpty())
        return true;

    // Each game's clicks counted in one pass over the clicks' key, not one
    // look-up a game.
    if (!run(query,
             QStringLiteral("SELECT spiel, count(*) FROM klick")
                 + (ofGamesSince(since)) + QStringLiteral(" GROUP BY spiel"),
             since, error))
        return false;
    while (query.next()) {
        const auto found = indexOf.constFind(query.value(0).toString());
        // Counts for games the child filter dropped find no entry and are ignored; a game without
        // clicks keeps 0.
        if (found != indexOf.constEnd())
            (*games)[*found].clicks = query.value(1).toInt();
    }
    query.finish();

    // Rounds and clicks straight through their tables: in key order they
    // would be read through the index, which costs several times as much.
    const QString ofGames = since.isEmpty() ? QString() : QStringLiteral("spiel IN (SELECT id FROM spiel WHERE start >= ?)");
    if (!run(query,
             QStringLiteral("SELECT spiel, nummer, wort, datei, dauer_ms FROM runde")
                 + (ofGames.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ofGames),
             since, error))
        return false;
    while (query.next()) {
        const auto found = indexOf.constFind(query.value(0).toString());
        if (found == indexOf.constEnd())
            continue;
        ResultRound round;
        round.number = query.value(1).toInt();
        round.word = query.value(2).toString();
        round.file = query.value(3).toString();
        round.durationMs = query.value(4).toLongLong();
        putInOrder((*games)[*found].rounds, std::move(round));
    }
    query.finish();

    QStringList conditions;
    // Without everyClick only wrong clicks are fetched. Both conditions share the one bound date,
    // since only ofGames holds a ?.
    if (!filter.everyClick)
        conditions << QStringLiteral("richtig = 0");
    if (!ofGames.isEmpty())
        conditions << ofGames;
    if (!run(query,
             QStringLiteral("SELECT spiel, runde, folge, tag, erwartet, richtig, ms_seit_plaettchen FROM klick")
                 + (conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))),
             since, error))
        return false;
    // A round's clicks lie together: the round is looked up when it changes.
    QString lastId;
    int lastNumber = -1;
    ResultRound *round = nullptr;
    while (query.next()) {
        const QString id = query.value(0).toString();
        const int number = query.value(1).toInt();
        // The round is looked up again only when the game id or round number changes. Clicks whose
        // round was not read leave round null and are skipped.
        if (number != lastNumber || id != lastId) {
            lastId = id;
            lastNumber = number;
            round = nullptr;
            const auto found = indexOf.constFind(id);
            if (found != indexOf.constEnd())
                for (ResultRound &candidate : (*games)[*found].rounds)
                    if (candidate.number == number)
                        round = &candidate;
        }
        if (!round)
            continue;
        ResultClick click;
        click.number = query.value(2).toInt();
        click.tag = query.value(3).toString();
        click.expected = query.value(4).toString();
        click.correct = query.value(5).toInt() != 0;
        click.msSinceTiles = query.value(6).toLongLong();
        // round points into the game's rounds list, which no longer changes at this stage, so the
        // pointer stays valid while clicks are inserted.
        putInOrder(round->clicks, std::move(click));
    }
    return true;
}

} // namespace report
