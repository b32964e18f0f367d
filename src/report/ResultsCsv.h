#pragma once
// The record for a spreadsheet (plimbaro --ergebnisse --csv DATEI): one row
// a click, with the game's start (local time), the child, the list, the round, the word,
// the picture file, the click's number in the round, the tile clicked, the
// tile due, right or wrong, and the milliseconds since the tiles appeared.
// Semicolons between fields and a UTF-8 byte order mark, as German Excel and
// LibreOffice expect; a field that a spreadsheet would take for a formula
// (= + - @ first) gets a leading apostrophe.
#include "ResultsData.h"

#include <QByteArray>

namespace report {

QByteArray resultsCsv(const QList<ResultGame> &games);

// One field as written: guarded, and quoted where it holds a semicolon, a
// quote, a line break or spaces at its ends.
QString csvField(const QString &text);

} // namespace report
