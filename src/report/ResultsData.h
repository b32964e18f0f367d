#pragma once
// The results record read back for the teacher's report: every game with its
// rounds and clicks as plain values, oldest first. Three queries in all, one
// a table, joined here, so ten thousand games read in a fraction of a second.
#include "records/GameRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QSqlDatabase;

namespace report {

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
    QList<records::RoundRecord> rounds; // by number; the clicks in order (folge = index + 1)
};

struct ResultsFilter {
    QString child;              // empty: every child; else as records::sameChild
    std::optional<QDate> since; // games started on or after that day's local midnight
};

// Whether the record's tables exist at all.
bool hasRecord(const QSqlDatabase &db);

// The games the filter lets through, by start. False with the database's
// reason in *error.
bool readResults(const QSqlDatabase &db, const ResultsFilter &filter, QList<ResultGame> *games, QString *error);

} // namespace report
