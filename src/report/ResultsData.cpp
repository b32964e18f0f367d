#include "ResultsData.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace report {

namespace {

// Runs a query over the games the date allows; the games' own filter is
// applied while joining.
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

// The few tags and words of a record come up again and again: one shared
// copy of each keeps 400,000 clicks small.
class Pool {
public:
    QString operator()(const QString &text)
    {
        const auto found = m_texts.constFind(text);
        if (found != m_texts.constEnd())
            return *found;
        m_texts.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> m_texts;
};

ResultGame::Outcome outcomeOf(const QVariant &correct, bool brokenOff)
{
    if (!correct.isNull())
        return ResultGame::Outcome::Finished;
    return brokenOff ? ResultGame::Outcome::BrokenOff : ResultGame::Outcome::CutOff;
}

} // namespace

bool hasRecord(const QSqlDatabase &db)
{
    return db.tables().contains(QStringLiteral("spiel"));
}

bool readResults(const QSqlDatabase &db, const ResultsFilter &filter, QList<ResultGame> *games, QString *error)
{
    games->clear();
    const QString since = filter.since ? records::storedTime(filter.since->startOfDay()) : QString();
    // Times are stored as sortable text, so the date is a text comparison.
    const QString where = since.isEmpty() ? QString() : QStringLiteral(" WHERE s.start >= ?");

    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("SELECT s.id, s.start, s.ende, s.name, s.liste, s.skala, s.rechner, s.richtige, s.fehler, "
                            "s.abgebrochen FROM spiel s")
                 + where + QStringLiteral(" ORDER BY s.start, s.id"),
             since, error))
        return false;
    QHash<QString, qsizetype> indexOf; // game id -> place in *games
    Pool pool;
    while (query.next()) {
        const QString name = query.value(3).toString();
        if (!filter.child.isEmpty() && !records::sameChild(name, filter.child))
            continue;
        ResultGame game;
        game.id = query.value(0).toString();
        game.start = records::timeFromStored(query.value(1).toString());
        if (!query.isNull(2))
            game.end = records::timeFromStored(query.value(2).toString());
        game.name = pool(name);
        game.list = pool(query.value(4).toString());
        game.scale = query.value(5).toDouble();
        game.computer = pool(query.value(6).toString());
        game.outcome = outcomeOf(query.value(7), query.value(9).toInt() != 0);
        game.correct = query.value(7).toInt();
        game.wrong = query.value(8).toInt();
        indexOf.insert(game.id, games->size());
        games->append(std::move(game));
    }
    query.finish();
    if (games->isEmpty())
        return true;

    const QString join = QStringLiteral(" JOIN spiel s ON s.id = %1.spiel");
    if (!run(query,
             QStringLiteral("SELECT r.spiel, r.nummer, r.wort, r.datei, r.dauer_ms FROM runde r") + join.arg(QStringLiteral("r"))
                 + where + QStringLiteral(" ORDER BY r.spiel, r.nummer"),
             since, error))
        return false;
    while (query.next()) {
        const auto found = indexOf.constFind(query.value(0).toString());
        if (found == indexOf.constEnd())
            continue;
        records::RoundRecord round;
        round.number = query.value(1).toInt();
        round.word = pool(query.value(2).toString());
        round.file = pool(query.value(3).toString());
        round.durationMs = query.value(4).toLongLong();
        (*games)[*found].rounds.append(std::move(round));
    }
    query.finish();

    if (!run(query,
             QStringLiteral("SELECT k.spiel, k.runde, k.tag, k.erwartet, k.richtig, k.ms_seit_plaettchen FROM klick k")
                 + join.arg(QStringLiteral("k")) + where + QStringLiteral(" ORDER BY k.spiel, k.runde, k.folge"),
             since, error))
        return false;
    // Rows come by game and round: the round last found is usually the one.
    QString lastId;
    int lastNumber = -1;
    records::RoundRecord *round = nullptr;
    while (query.next()) {
        const QString id = query.value(0).toString();
        const int number = query.value(1).toInt();
        if (id != lastId || number != lastNumber) {
            lastId = id;
            lastNumber = number;
            round = nullptr;
            const auto found = indexOf.constFind(id);
            if (found != indexOf.constEnd())
                for (records::RoundRecord &candidate : (*games)[*found].rounds)
                    if (candidate.number == number)
                        round = &candidate;
        }
        if (!round)
            continue;
        records::ClickRecord click;
        click.tag = pool(query.value(2).toString());
        click.expected = pool(query.value(3).toString());
        click.correct = query.value(4).toInt() != 0;
        click.msSinceTiles = query.value(5).toLongLong();
        round->clicks.append(std::move(click));
    }
    return true;
}

} // namespace report
