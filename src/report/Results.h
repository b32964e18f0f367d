#pragma once
// The teacher's commands on the results record: the report
// (plimbaro --ergebnisse, with --html and --csv also as files) and deleting
// a child's games or all (plimbaro --ergebnisse-loeschen NAME | alle).
// Neither creates a database: without the SQLite file there is nothing to
// report or delete.
#include "records/Target.h"

#include <QDate>
#include <QString>

#include <optional>

class QTextStream;

namespace report {

struct ResultsRequest {
    records::Target target;
    QString child;              // empty: every child
    std::optional<QDate> since; // games started on or after that day
    QString htmlFile;           // empty: no page
    QString csvFile;            // empty: no spreadsheet
};

// The text report on `out`, the page and the spreadsheet where asked for.
// 0, or 1 with one German line on `err`: the record not reachable or not
// readable, a file that cannot be written.
int writeResults(QTextStream &out, QTextStream &err, const ResultsRequest &request);

// Deletes the games of the child `nameOrAll` (as records::sameChild), or of
// every child for "alle", and says how many. 0, or 1 with one German line on
// `err`.
int deleteResults(QTextStream &out, QTextStream &err, const records::Target &target, const QString &nameOrAll);

} // namespace report
