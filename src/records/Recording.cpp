/*
 * Keeps the single game in progress in a function-local static and turns the board's calls into
 * entries for the writer. gameStarted opens a game under a fresh UUID. roundStarted, tilesShown
 * and tileClicked fill the current round, and wordSpelt submits it. gameEvaluated or programEnds
 * closes the game with an end entry. Without a writer, or without an open game, nothing is
 * submitted.
 */
#include "Recording.h"

#include "RecordWriter.h"

#include <QElapsedTimer>
#include <QSysInfo>
#include <QUuid>

namespace records {

namespace {

struct GameInProgress {
    RecordWriter *writer = nullptr;
    double scale = 1;
    QString gameId; // empty: no game open
    RoundRecord round;
    // roundClock runs from the pictures and tilesClock from the tiles; while tilesClock is
    // invalid, no tiles are out and clicks are not kept.
    QElapsedTimer roundClock;
    QElapsedTimer tilesClock;
};

GameInProgress &game()
{
    static GameInProgress state;
    return state;
}

QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

void setWriter(RecordWriter *writer, double boardScale)
{
    // Resets every field, so a game still open under the previous writer is dropped without an end
    // entry.
    game() = {};
    game().writer = writer;
    game().scale = boardScale;
}

bool recording()
{
    return game().writer != nullptr;
}

void gameStarted(const QString &name, const QString &list)
{
    GameInProgress &g = game();
    if (!g.writer)
        return;
    // Any game still open is submitted as broken off before the new id replaces its id.
    programEnds(); // a game left open before is broken off
    g.gameId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The id is made here, so later round and end entries can name the game before the database
    // has stored it.
    g.writer->submit(StartEntry{{g.gameId, now(), name, list, g.scale, QSysInfo::machineHostName()}});
}

void roundStarted(int number)
{
    GameInProgress &g = game();
    g.round = {};
    g.round.number = number;
    g.roundClock.start();
}

void tilesShown(const QString &word, const QString &file)
{
    GameInProgress &g = game();
    g.round.word = word;
    g.round.file = file;
    g.tilesClock.start();
}

void tileClicked(const QString &tag, const QString &expected, bool correct)
{
    GameInProgress &g = game();
    // Clicks before tilesShown or after wordSpelt are dropped. Example: a click 850 ms after the
    // tiles appear is kept with 850.
    if (g.tilesClock.isValid())
        g.round.clicks.append({tag, expected, correct, g.tilesClock.elapsed()});
}

void wordSpelt()
{
    GameInProgress &g = game();
    if (!g.writer || g.gameId.isEmpty())
        return;
    // Without a roundStarted call, the duration is 0.
    g.round.durationMs = g.roundClock.isValid() ? g.roundClock.elapsed() : 0;
    g.writer->submit(RoundEntry{g.gameId, g.round});
    g.round = {};
    // Invalidating the clock stops later clicks from joining the round that has just been sent.
    g.tilesClock.invalidate();
}

void gameEvaluated(int correct, int wrong)
{
    GameInProgress &g = game();
    if (!g.writer || g.gameId.isEmpty())
        return;
    g.writer->submit(EndEntry{g.gameId, {now(), false, correct, wrong}});
    // Clearing the id makes a following programEnds do nothing, so an evaluated game is not also
    // marked as broken off.
    g.gameId.clear();
}

void programEnds()
{
    GameInProgress &g = game();
    if (!g.writer || g.gameId.isEmpty())
        return;
    // A broken-off game carries counts of 0, which the store writes as null.
    g.writer->submit(EndEntry{g.gameId, {now(), true, 0, 0}});
    g.gameId.clear();
}

} // namespace records
