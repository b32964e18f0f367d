#pragma once
// What a records_player's log says was played and what its writer says it
// recorded, as entries in the order the game hands them to the writer:
//   start "NAME"
//   round N "WORD": TAG TAG (statt DUE) ...   (the clicks in order; a wrong one with the tile that was due)
//   end Richtige X, Fehler Y                  (or: end broken off)
// The same text describes the stored record (StoredGames.h), so the two
// compare line by line.
#include <QList>
#include <QString>
#include <QStringList>

struct PlayedEntry {
    int game = 0; // the game's place in the log, from 0
    QString text;
    bool operator==(const PlayedEntry &) const = default;
};

// A `recorded ...` line: the game's id and its entry's text without the
// clicks ("start", "round 2 \"Maus\"", "end Richtige 19, Fehler 1").
struct RecordedLine {
    QString gameId;
    QString text;
};

struct PlayedGames {
    // Every entry the game handed over, in order; the round being played
    // when the log ends is among them, as it may have been handed over.
    QList<PlayedEntry> entries;
    QList<RecordedLine> recorded;
    int games = 0;
    QString problem; // a log that contradicts itself; empty when none
};

// The log's lines as the player writes them (QT_MESSAGE_PATTERN
// "%{category}: %{message}"); a last line without its newline is one a kill
// cut off and is passed over.
PlayedGames readPlayerLog(const QByteArray &log);

// One click as the entry text shows it.
QString clickText(const QString &tag, const QString &due, bool correct);
