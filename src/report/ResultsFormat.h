#pragma once
// How the results report writes times, durations and shares, the same in
// the text, the page and the spreadsheet: German forms, local time.
#include "ResultsData.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace report {

// "Mo., 07.12.2026, 08:15 Uhr"
QString gameTime(const QDateTime &utc);
// "07.12.2026"
QString germanDate(const QDate &date);
// "07.12."
QString shortDate(const QDateTime &utc);
// "3,2 s"
QString seconds(qint64 ms);
// "15 %"
QString percent(double share);
// "5 Richtige, 2 Fehler", "abgebrochen" or "nicht beendet"
QString outcomeText(const ResultGame &game);
// "1 Spiel", "3 Spiele"
QString counted(qsizetype n, const char *one, const char *many);
// One line of a database's reason.
QString oneLine(const QString &text);
// Text from the record for the terminal: a control character (a line
// break, an escape sequence) shown as U+FFFD, so that no entry can break a
// line or steer the terminal.
QString shown(const QString &text);

} // namespace report
