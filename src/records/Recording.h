#pragma once
// The board's side of the results record: it tells what happens, and a
// game recorder, when recording is on, keeps the facts and hands each
// finished round to the writer. With recording off every call does nothing.
#include "GameRecord.h"

namespace records {

class RecordWriter;

// Recording on (a writer) or off (nullptr). The writer outlives the game.
// `boardScale` is the scale the board is drawn at, kept with each game.
void setWriter(RecordWriter *writer, double boardScale = 1);
bool recording();

// The game's events, in the order they happen.
void gameStarted(const QString &name, const QString &list);
void roundStarted(int number);                                  // the pictures are shown
void tilesShown(const QString &word, const QString &file);      // the chosen word's tiles lie out
void tileClicked(const QString &tag, const QString &expected, bool correct);
void wordSpelt();                                               // the round's record goes to the writer
void gameEvaluated(int correct, int wrong);                     // the evaluation is shown
// The program ends: a game without its evaluation is recorded as broken off.
void programEnds();

} // namespace records
