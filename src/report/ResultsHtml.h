#pragma once
// The teacher's results report as one page to open in a browser or print
// (plimbaro --ergebnisse --html DATEI): UTF-8, its style inside, no script
// and nothing fetched from elsewhere. The class first (each child's counts,
// the confusions most children make), then each child: the error rate over
// time as a drawing, the words that went wrong, the confusions, the games.
// Every text from the record is escaped, so a name is always shown as text.
#include "ResultsData.h"

namespace report {

QString resultsHtml(const QList<ResultGame> &games, const ResultsFilter &filter, const QString &source);

} // namespace report
