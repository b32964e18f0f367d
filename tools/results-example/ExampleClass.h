#pragma once
// A made-up class playing over some weeks, as the results record would keep
// it: each child with confusions of its own (b/d, m/n, i/e, ch/sch, …) that
// grow rarer, now and then a game closed early or cut off. The same plan
// always gives the same games.
#include "records/GameRecord.h"

#include <QDate>
#include <QList>

namespace example {

struct ClassPlan {
    int children = 20; // at most 24
    int games = 300;
    QDate firstDay = QDate(2026, 10, 12); // a Monday
    int weeks = 6;
    quint32 seed = 2026;
    double slips = 1;        // scales how often the children click wrong
    double earlyTiles = 0.2; // how often a slip without a look-alike at hand clicks a later tile
};

// Every game's entries in the order a game hands them to the writer.
QList<records::Entry> classEntries(const ClassPlan &plan);

} // namespace example
