#pragma once
// What the games say about each child and the class, for the report's
// summaries: counts, the error rate game by game, the words that went wrong
// and which tile was clicked for which ("b statt d: 4 ×").
#include "ResultsData.h"

#include <QList>
#include <QString>

namespace report {

// A tile clicked in place of the one that was due, letter case as recorded.
struct Confusion {
    QString tag;
    QString expected;
    int times = 0;
    bool operator==(const Confusion &) const = default;
};

struct WordTrouble {
    QString word;
    int wrongClicks = 0;
    bool operator==(const WordTrouble &) const = default;
};

// One game's clicks, for the error rate over time.
struct GamePoint {
    QDateTime start;
    int clicks = 0;
    int wrong = 0;
};

struct ChildSummary {
    QString name;            // the spelling typed most often (the earliest of equals), trimmed
    QList<qsizetype> games;  // places in the games summarised, oldest first
    int rounds = 0;
    int clicks = 0;
    int wrongClicks = 0;
    QList<GamePoint> points;        // one a game with clicks, oldest first
    QList<WordTrouble> words;       // most wrong clicks first
    QList<Confusion> confusions;    // most often first
};

// A confusion across the class: how many children made it, how often in all.
struct ClassConfusion {
    QString tag;
    QString expected;
    int children = 0;
    int times = 0;
    bool operator==(const ClassConfusion &) const = default;
};

struct ResultsSummary {
    QList<ChildSummary> children;          // by name
    QList<ClassConfusion> classConfusions; // most children first, then most often
};

// The games grouped by child (records::sameChild), the games oldest first.
ResultsSummary summarize(const QList<ResultGame> &games);

// Wrong clicks per click; 0 without clicks.
double errorRate(int wrong, int clicks);

} // namespace report
