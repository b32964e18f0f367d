/*
 * Builds a repeatable made-up history of games for a class. Maker seeds one QRandomGenerator from
 * the plan. Its constructor draws each child's slip rate, learning and favourite look-alikes.
 * games() then spreads the plan's games over school days, and addGame writes a start entry, the
 * rounds from playRound and mostly an end entry. playRound walks the word's tiles in order and
 * rolls for wrong clicks, which wrongTile picks, before each right one. All draws come from that
 * one generator in a fixed order, so adding, removing or reordering a draw changes every later
 * game.
 */
#include "ExampleClass.h"

#include "words/TileUnits.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace example {

namespace {

// The constructor takes the first plan.children names in this order, so a class never has more
// children than there are names here.
const QStringList kNames = {
    QStringLiteral("Lena"),  QStringLiteral("Emil"),   QStringLiteral("Mia"),    QStringLiteral("Paul"),
    QStringLiteral("Hanna"), QStringLiteral("Jonas"),  QStringLiteral("Özlem"),  QStringLiteral("Ben"),
    QStringLiteral("Sophie"), QStringLiteral("Luca"),  QStringLiteral("Marie"),  QStringLiteral("Finn"),
    QStringLiteral("Lina"),  QStringLiteral("Noah"),   QStringLiteral("Clara"),  QStringLiteral("Sören"),
    QStringLiteral("Ida"),   QStringLiteral("Anton"),  QStringLiteral("Frieda"), QStringLiteral("Mats"),
    QStringLiteral("Greta"), QStringLiteral("Karim"),  QStringLiteral("Jule"),   QStringLiteral("Milan"),
};

// The lists by week, easy ones first; words that hold tiles easily confused.
struct List {
    QString name;
    QStringList words;
};
const QList<List> &lists()
{
    static const QList<List> all = {
        {QStringLiteral("1 Lauttreu"),
         {QStringLiteral("Mond"), QStringLiteral("Dose"), QStringLiteral("Nudel"), QStringLiteral("Abend"),
          QStringLiteral("Kamin"), QStringLiteral("Banane"), QStringLiteral("Dattel"), QStringLiteral("Limo"),
          QStringLiteral("Bad"), QStringLiteral("Bude")}},
        {QStringLiteral("2 Laute"),
         {QStringLiteral("Daumen"), QStringLiteral("Leiter"), QStringLiteral("Seife"), QStringLiteral("Blumen"),
          QStringLiteral("Kleid"), QStringLiteral("Bauch"), QStringLiteral("Schal"), QStringLiteral("Mantel"),
          QStringLiteral("Eimer"), QStringLiteral("Bild")}},
        {QStringLiteral("3 Knifflig"),
         {QStringLiteral("Biene"), QStringLiteral("Spiegel"), QStringLiteral("Schachtel"), QStringLiteral("Fliege"),
          QStringLiteral("Wiese"), QStringLiteral("Schlauch"), QStringLiteral("Drachen"), QStringLiteral("Brief"),
          QStringLiteral("Dieb"), QStringLiteral("Bleistift")}},
    };
    return all;
}

// Tiles children take for one another, either way round, letter case aside.
const QList<std::pair<QString, QString>> kLookAlikes = {
    {QStringLiteral("b"), QStringLiteral("d")},  {QStringLiteral("m"), QStringLiteral("n")},
    {QStringLiteral("i"), QStringLiteral("e")},  {QStringLiteral("ch"), QStringLiteral("sch")},
    {QStringLiteral("d"), QStringLiteral("t")},  {QStringLiteral("ei"), QStringLiteral("e")},
    {QStringLiteral("au"), QStringLiteral("a")}, {QStringLiteral("st"), QStringLiteral("s")},
};

// One simulated child; only its name is copied into the records, the other fields steer how often
// and how it slips.
struct Child {
    QString name;
    double slips = 0.2;    // chance of a wrong click before each right one, at the start
    double learning = 0.5; // how much of it is left after all the weeks
    QList<int> favourites; // look-alikes (index in kLookAlikes) this child mixes up most
};

// True when a and b, lowercased, are the two sides of look-alike `pair` in either order; "B" and
// "d" match pair 0.
bool lookAlike(const QString &a, const QString &b, int pair)
{
    const auto &[x, y] = kLookAlikes.at(pair);
    const QString la = a.toLower(), lb = b.toLower();
    return (la == x && lb == y) || (la == y && lb == x);
}

class Maker {
public:
    explicit Maker(const ClassPlan &plan) : m_plan(plan), m_random(plan.seed)
    {
        for (int c = 0; c < std::min<int>(plan.children, kNames.size()); ++c) {
            Child child;
            child.name = kNames.at(c);
            // slips falls in [0.2, 0.6) and learning in [0.3, 0.9), both drawn per child before
            // its favourites.
            child.slips = 0.2 + 0.4 * m_random.generateDouble();
            child.learning = 0.3 + 0.6 * m_random.generateDouble();
            // Most mix up one of the classics: b/d, m/n, i/e, ch/sch, d/t.
            for (int f = 0; f < 3; ++f)
                child.favourites << int(m_random.bounded(f == 0 ? 5 : kLookAlikes.size()));
            m_children << child;
        }
    }

    QList<records::Entry> games()
    {
        QList<records::Entry> entries;
        // At least one day, so a plan with zero weeks still gets a divisor.
        const int days = std::max(1, m_plan.weeks * 5);
        for (int g = 0; g < m_plan.games; ++g) {
            // Spreads games evenly: 300 games over 6 weeks gives 30 days and game g on day g / 10,
            // ten a day; the qint64 product keeps g * days from overflowing.
            const int schoolDay = int(qint64(g) * days / m_plan.games);
            // Skips weekends: school day 7 is 7 / 5 * 7 + 7 % 5 = 9 days after firstDay.
            const QDate date = m_plan.firstDay.addDays(schoolDay / 5 * 7 + schoolDay % 5);
            const double progress = double(schoolDay) / days;
            const Child &child = m_children.at(int(m_random.bounded(m_children.size())));
            // A start between 8:00 and 12:29:59, since bounded(16200) yields at most 16199
            // seconds.
            const QTime time = QTime(8, 0).addSecs(int(m_random.bounded(4 * 3600 + 1800)));
            addGame(entries, child, QDateTime(date, time).toUTC(), progress);
        }
        return entries;
    }

private:
    QString id()
    {
        // Sixteen random hex digits plus a running count, so ids stay distinct within one Maker
        // even if the random part repeats.
        return QStringLiteral("%1-%2").arg(m_random.generate64(), 16, 16, QChar(u'0')).arg(++m_count);
    }

    void addGame(QList<records::Entry> &entries, const Child &child, const QDateTime &start, double progress)
    {
        // The list follows progress through the weeks: with three lists, int(progress * 3) picks
        // list 1 for the first third of the days, and the min keeps the index in range.
        const List &list = lists().at(std::min<int>(int(progress * lists().size()), lists().size() - 1));
        records::GameStart game{id(), start, child.name, list.name, 1.75, QStringLiteral("klasse1a-pc%1").arg(1 + m_random.bounded(4))};
        entries << records::StartEntry{game};
        // Now and then a game is closed early (1 in 25) or cut off (1 in 50).
        const int fate = int(m_random.bounded(50));
        // Fates 0 to 2 (3 in 50) play only 1 to 4 rounds; all others play 5.
        const int rounds = fate < 3 ? 1 + int(m_random.bounded(4)) : 5;
        // Slip chance shrinks with progress: plan 1, child 0.4, learning 0.5, progress 0.5 gives
        // 0.4 * (1 - 0.25) = 0.3; the 0.75 cap keeps the slip loop in playRound finite.
        const double slips = std::min(0.75, m_plan.slips * child.slips * (1 - (1 - child.learning) * progress));
        QDateTime now = start;
        int right = 0, wrong = 0;
        for (int r = 1; r <= rounds; ++r) {
            records::RoundRecord round = playRound(child, list, r, slips);
            for (const records::ClickRecord &click : round.clicks)
                (click.correct ? right : wrong) += 1;
            // Each round moves the clock by its own length plus 2.5 s between rounds.
            now = now.addMSecs(round.durationMs + 2500);
            entries << records::RoundEntry{game.id, round};
        }
        if (fate == 0)
            return; // the computer went off
        // Fates 1 and 2 end with the early-close flag set; every end comes 5 s after the last
        // round.
        entries << records::EndEntry{game.id, {now.addSecs(5), fate < 3, right, wrong}};
    }

    records::RoundRecord playRound(const Child &child, const List &list, int number, double slips)
    {
        records::RoundRecord round;
        round.number = number;
        round.word = list.words.at(int(m_random.bounded(list.words.size())));
        round.file = round.word + QStringLiteral(".png");
        QStringList left;
        // One expected tile per unit, taken in word order.
        for (const words::TileUnit &unit : words::splitIntoUnits(round.word))
            left << unit.letters;
        qint64 ms = 0;
        while (!left.isEmpty()) {
            const QString expected = left.takeFirst();
            // Each wrong click earns another roll, so several slips can come before one right
            // click.
            while (m_random.generateDouble() < slips) {
                const QString tag = wrongTile(child, left, expected);
                if (tag.isEmpty())
                    break;
                // Click times count up from the round's start, wrong clicks taking 1.5 to 4.5 s
                // each.
                ms += 1500 + m_random.bounded(3000);
                round.clicks.append({tag, expected, false, ms});
            }
            ms += 900 + m_random.bounded(2200);
            round.clicks.append({expected, expected, true, ms});
        }
        // The round lasts 3 to 7 s before the first click, then all clicks, then 1.2 s more.
        round.durationMs = 3000 + m_random.bounded(4000) + ms + 1200;
        return round;
    }

    // A tile still lying out: a look-alike of the due one where the word has
    // it, the child's own ones most; else now and then a tile too early.
    // Empty: the child clicks right.
    QString wrongTile(const Child &child, const QStringList &left, const QString &expected)
    {
        // Only tiles still lying out are candidates, and any equal to the due one (the second n in
        // Banane) are left out.
        QStringList candidates, alike, favoured;
        for (const QString &tag : left) {
            if (tag == expected)
                continue;
            candidates << tag;
            for (int pair = 0; pair < kLookAlikes.size(); ++pair) {
                if (!lookAlike(tag, expected, pair))
                    continue;
                alike << tag;
                if (child.favourites.contains(pair))
                    favoured << tag;
            }
        }
        // Drawn on every call, even when a favoured tile is returned next.
        const double roll = m_random.generateDouble();
        if (!favoured.isEmpty())
            return favoured.at(int(m_random.bounded(favoured.size())));
        if (!alike.isEmpty() && roll < 0.5)
            return alike.at(int(m_random.bounded(alike.size())));
        // Without a look-alike, only a share earlyTiles of slips click a later tile; the rest give
        // empty, ending the slips for this tile.
        if (candidates.isEmpty() || m_random.generateDouble() >= m_plan.earlyTiles)
            return {};
        return candidates.at(int(m_random.bounded(candidates.size())));
    }

    ClassPlan m_plan;
    QRandomGenerator m_random;
    QList<Child> m_children;
    int m_count = 0;
};

} // namespace

// Each call builds a fresh Maker, so two calls with the same plan give the same draws.
QList<records::Entry> classEntries(const ClassPlan &plan)
{
    return Maker(plan).games();
}

} // namespace example
