#pragma once
// The results record read back for the teacher's report: every game with its
// rounds and clicks as plain values, oldest first. Three queries in all, one
// a table, joined here; the text and the page need only the wrong clicks and
// each game's number of clicks, so ten thousand games read in a fraction of
// a second. The spreadsheet reads every click.
#include "records/GameRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QSqlDatabase;

namespace report {

struct ResultClick {
    int number = 0;   // in the round, from 1 (folge)
    QString tag;      // the letters on the clicked tile, as written
    QString expected; // the letters of the tile that was due
    bool correct = false;
    qint64 msSinceTiles = 0;
};

struct ResultRound {
    int number = 0; // 1 to 5
    QString word;
    QString file;
    qint64 durationMs = 0;
    QList<ResultClick> clicks; // the wrong ones, or all (ResultsFilter::everyClick); in the order clicked
};

struct ResultGame {
    enum class Outcome {
        Finished,  // the evaluation was shown: the counts are known
        BrokenOff, // closed before the evaluation
        CutOff,    // never ended, e.g. the computer went off
    };

    QString id;
    QDateTime start; // UTC
    QDateTime end;   // UTC; invalid when cut off
    QString name;    // as the child typed it
    QString list;
    double scale = 1;
    QString computer;
    Outcome outcome = Outcome::CutOff;
    int correct = 0; // the evaluation's counts, when finished
    int wrong = 0;
    int clicks = 0;  // every click recorded in the game's rounds
    QList<ResultRound> rounds; // by number
};

struct ResultsFilter {
    QString child;              // empty: every child; else as records::sameChild
    std::optional<QDate> since; // games started on or after that day's local midnight
    bool everyClick = false;    // the right clicks too, not only the wrong ones
};

// Whether the record's tables exist at all.
bool hasRecord(const QSqlDatabase &db);

// The games the filter lets through, by start. False with the database's
// reason in *error.
bool readResults(const QSqlDatabase &db, const ResultsFilter &filter, QList<ResultGame> *games, QString *error);

} // namespace report
