#pragma once
// The teacher's results report on the terminal (plimbaro --ergebnisse), in
// German. Line by line:
//
//   Ergebnisse aus SOURCE
//   Nur Spiele von NAME seit dem TT.MM.JJJJ.             (when filtered)
//   N Spiele von M Kindern.
//
//   == NAME ==                                           (each child, by name)
//   Spiel von NAME am Mo., 07.12.2026, 08:15 Uhr, Liste „LISTE“: 5 Richtige, 2 Fehler
//       (or ": abgebrochen" / ": nicht beendet"; NAME as typed in that game)
//     Runde 1: WORT (12,4 s)
//       falsch: „TAG“ statt „ERWARTET“ (nach 3,2 s)
//
// The "falsch" line comes for every wrong click, in the order clicked: TAG
// is the clicked tile's letters, ERWARTET the due tile's, the time counts
// from the tiles appearing, in tenths of a second with a decimal comma.
// Then the child's summary:
//
//   Zusammenfassung: 3 Spiele, 11 Runden, 6 von 40 Klicks falsch (15 %)
//   Fehleranteil je Spiel: 07.12. 20 %, 08.12. 10 %, …   (eight a line, the next
//     07.12. 5 %, …                                      lines indented by two)
//   Wörter mit Fehlern: Dach 3 ×, Haus 1 ×
//   Verwechslungen:
//     b statt d: 4 ×
//
// and at the end the class's ten most common confusions, those most children
// make first:
//
//   Häufigste Verwechslungen der Klasse:
//     b statt d: 3 Kinder, 9 ×
//
// With no game: "Keine Spiele im Protokoll." (or "… für diese Auswahl.").
// A control character in a recorded text is shown as U+FFFD.
#include "ResultsData.h"

class QTextStream;

namespace report {

// `source` says where the games come from ("der Datei /…").
void writeResultsText(QTextStream &out, const QList<ResultGame> &games, const ResultsFilter &filter,
                      const QString &source);

// The filter in words, "Nur Spiele von Lena seit dem 01.12.2026."; empty
// without one.
QString filterText(const ResultsFilter &filter);

} // namespace report
