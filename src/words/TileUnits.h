#pragma once
// How a word is cut into letter tiles, and which image shows each tile.
#include <QList>
#include <QString>
#include <QStringList>

namespace words {

// One letter tile: the letters it carries, exactly as written in the word,
// and the image files that may show them, best first.
struct TileUnit {
    QString letters;
    QStringList imageFiles;
    bool operator==(const TileUnit &) const = default;
};

// Cuts a word into tiles. The sound groups au, eu, ei, ch, sch and st stay on
// one tile; they are found whatever their letter case, tested in that order at
// each position, and keep the letters as written. Every other character gets a
// tile of its own. A group's image is its letters as written (cSch.gif), then
// its small-letter image (csch.gif), so a folder with small group tiles only
// still plays.
QList<TileUnit> splitIntoUnits(const QString &word);

} // namespace words
