// The teacher's results report over a record of 10,000 games (20 children,
// five rounds each, their clicks as a made-up class makes them) in a SQLite
// file: reading the games alone, the whole text report (plimbaro
// --ergebnisse) and the text with the page (--html); the spreadsheet's
// reading of every click for comparison. Prints the first run and the median
// of five, in wall time and in the process's processor time (which other
// programs on a busy machine do not inflate). Target: under 1 s each.
//
//   build/tools/bench/bench_results_report [FILE]
//
// With FILE the record is kept there, to look at it afterwards.
#include "ExampleClass.h"
#include "records/Schema.h"
#include "records/Target.h"
#include "records/Transaction.h"
#include "report/Results.h"
#include "report/ResultsData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const QString kConnection = QStringLiteral("bench-results");

struct Counts {
    int games = 0, rounds = 0, clicks = 0, wrong = 0;
};

// The record written in one transaction with prepared statements: the
// game's own writing, an entry a transaction, would take minutes here.
bool fill(QSqlDatabase &db, const QList<records::Entry> &entries, Counts *counts)
{
    QString error;
    if (!records::prepareSchema(db, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    records::Transaction transaction(db);
    QSqlQuery start(db), round(db), click(db), end(db);
    start.prepare(QStringLiteral("INSERT INTO spiel (id, start, name, liste, skala, rechner) VALUES (?, ?, ?, ?, ?, ?)"));
    round.prepare(QStringLiteral("INSERT INTO runde (spiel, nummer, wort, datei, dauer_ms) VALUES (?, ?, ?, ?, ?)"));
    click.prepare(QStringLiteral("INSERT INTO klick (spiel, runde, folge, tag, erwartet, richtig, ms_seit_plaettchen) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    end.prepare(QStringLiteral("UPDATE spiel SET ende = ?, richtige = ?, fehler = ?, abgebrochen = ? WHERE id = ?"));
    const auto run = [](QSqlQuery &query, const QVariantList &values) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        if (!query.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    };
    for (const records::Entry &entry : entries) {
        bool done = true;
        if (const auto *s = std::get_if<records::StartEntry>(&entry)) {
            const records::GameStart &g = s->game;
            done = run(start, {g.id, records::storedTime(g.start), g.name, g.list, g.scale, g.computer});
            ++counts->games;
        } else if (const auto *r = std::get_if<records::RoundEntry>(&entry)) {
            const records::RoundRecord &rr = r->round;
            done = run(round, {r->gameId, rr.number, rr.word, rr.file, rr.durationMs});
            for (int i = 0; done && i < rr.clicks.size(); ++i) {
                const records::ClickRecord &c = rr.clicks.at(i);
                done = run(click, {r->gameId, rr.number, i + 1, c.tag, c.expected, c.correct ? 1 : 0, c.msSinceTiles});
                counts->wrong += c.correct ? 0 : 1;
            }
            ++counts->rounds;
            counts->clicks += int(rr.clicks.size());
        } else {
            const auto &e = std::get<records::EndEntry>(entry);
            const QVariant right = e.end.brokenOff ? QVariant() : QVariant(e.end.correct);
            const QVariant wrong = e.end.brokenOff ? QVariant() : QVariant(e.end.wrong);
            done = run(end, {records::storedTime(e.end.end), right, wrong, e.end.brokenOff ? 1 : 0, e.gameId});
        }
        if (!done)
            return false;
    }
    return transaction.commit();
}

struct Times {
    double first = 0, median = 0, cpuMedian = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Times measure(const std::function<void()> &work, int runs)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        const std::clock_t cpuStart = std::clock();
        clock.start();
        work();
        wall.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
    }
    return {wall.front(), median(wall), median(cpu)};
}

// One class's record of 10,000 games filled into `file`, then timed.
int benchClass(const example::ClassPlan &plan, const char *what, const QString &file, QTemporaryDir &dir)
{
    records::Target target;
    target.file = file;
    QFile::remove(target.file);
    Counts counts;
    QString error;
    if (!records::open(target, kConnection, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(kConnection);
        if (!fill(db, example::classEntries(plan), &counts))
            return 1;
    }
    std::printf("\n%s: %d games, %d rounds, %d clicks (%d wrong, %.0f %%: a line each in the text)\n", what,
                counts.games, counts.rounds, counts.clicks, counts.wrong, 100.0 * counts.wrong / counts.clicks);
    const int runs = 5;
    std::printf("%-34s %12s %12s %12s\n", "", "first (ms)", "median (ms)", "cpu (ms)");
    const auto print = [](const char *what, const Times &ms) {
        std::printf("%-34s %12.1f %12.1f %12.1f\n", what, ms.first, ms.median, ms.cpuMedian);
    };
    const auto readAll = [&](bool everyClick) {
        return [everyClick] {
            QList<report::ResultGame> games;
            QString readError;
            report::ResultsFilter filter;
            filter.everyClick = everyClick;
            if (!report::readResults(QSqlDatabase::database(kConnection), filter, &games, &readError))
                std::fprintf(stderr, "%s\n", qPrintable(readError));
        };
    };
    print("reading the games", measure(readAll(false), runs));
    print("reading every click (--csv)", measure(readAll(true), runs));
    records::close(kConnection);

    // The text goes where a terminal's would, through the encoder.
    QFile devNull(QStringLiteral("/dev/null"));
    devNull.open(QIODevice::WriteOnly);
    const auto reportOnce = [&](const QString &htmlFile) {
        QString problems;
        QTextStream out(&devNull), err(&problems);
        report::ResultsRequest request;
        request.target = target;
        request.htmlFile = htmlFile;
        if (report::writeResults(out, err, request) != 0)
            std::fprintf(stderr, "%s\n", qPrintable(problems));
    };
    print("text report (--ergebnisse)", measure([&] { reportOnce({}); }, runs));
    print("text and page (--html)", measure([&] { reportOnce(dir.filePath(QStringLiteral("s.html"))); }, runs));
    return 0;
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("ergebnisse.sqlite"));
    example::ClassPlan plan;
    plan.games = 10000;
    plan.weeks = 38;
    // A class as the made-up one plays: a wrong click in about every eighth.
    if (benchClass(plan, "a year of a class (the target)", file, dir) != 0)
        return 1;
    // A class that needs many tries: nearly every second click wrong, about
    // 400,000 clicks; for comparison.
    plan.slips = 2.2;
    plan.earlyTiles = 0.8;
    return benchClass(plan, "a class that clicks wrong very often", file, dir);
}
