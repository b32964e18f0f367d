#pragma once
// The facts of one game as the results record keeps them: plain values,
// made on the game's thread and written on the writer's.
#include <QDateTime>
#include <QList>
#include <QString>

#include <variant>

namespace records {

// One click on a tile of the word, right or wrong.
struct ClickRecord {
    QString tag;       // the letters on the clicked tile, as written ("sch", "H")
    QString expected;  // the letters of the tile that was due
    bool correct = false;
    qint64 msSinceTiles = 0; // since the tiles appeared
    bool operator==(const ClickRecord &) const = default;
};

// A finished round: the word is spelt.
struct RoundRecord {
    int number = 0;         // 1 to 5
    QString word;
    QString file;           // the chosen picture's file name
    qint64 durationMs = 0;  // from the pictures shown to the word spelt
    QList<ClickRecord> clicks;
    bool operator==(const RoundRecord &) const = default;
};

struct GameStart {
    QString id;        // made by the game, so that no round waits for the database
    QDateTime start;   // UTC
    QString name;      // the child's name as typed
    QString list;      // the word list's name
    double scale = 1;  // the board's scale on screen
    QString computer;  // the computer's host name
};

struct GameEnd {
    QDateTime end;     // UTC
    bool brokenOff = false; // closed before the evaluation
    int correct = 0;   // the evaluation's counts
    int wrong = 0;
};

// What the writer is given, in the order it happened.
struct StartEntry {
    GameStart game;
};
struct RoundEntry {
    QString gameId;
    RoundRecord round;
};
struct EndEntry {
    QString gameId;
    GameEnd end;
};
using Entry = std::variant<StartEntry, RoundEntry, EndEntry>;

// Times are kept as text, the same in SQLite and PostgreSQL, sortable:
// 2026-12-13T19:42:31.123Z.
QString storedTime(const QDateTime &time);
QDateTime timeFromStored(const QString &text);

} // namespace records

namespace records {

// Whether two names are the same child's for the report's filter and for
// deleting: the same letters after NFC, spaces at the ends and letter case
// aside.
bool sameChild(const QString &a, const QString &b);

} // namespace records
