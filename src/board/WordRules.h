#pragma once
// The game's spelling rules as plain functions: how a picture's file name
// becomes a word, how a word is cut into letter tiles, and how a click on a
// tile is judged. No widgets here, so they can be tested as tables.

#include <QList>
#include <QString>
#include <optional>

namespace rules {

// Longest word that fits on the board: there are twelve letter tiles.
constexpr int kMaxWordLength = 12;

// The file name less its last four characters (the extension with its dot).
QString dropExtension(const QString &fileName);

// Removes one trailing digit 0-9, if there is one ("Ball2" -> "Ball").
QString dropTrailingDigit(const QString &text);

// The word a picture file stands for: the name less its 4-character
// extension, then less one trailing digit. Nothing when the extension is not
// 4 characters long or the word would not have 1 to 12 characters.
std::optional<QString> wordFromFileName(const QString &fileName);

// One letter tile: the letters it carries, exactly as written in the word,
// and the name of the image file that shows them.
struct TileUnit {
    QString letters;
    QString imageFile;
    bool operator==(const TileUnit &) const = default;
};

// Cuts a word into tiles. The sound groups au, eu, ei, ch, sch and st stay on
// one tile; they are found whatever their letter case, tested in that order at
// each position, and keep the letters as written. Every other character gets a
// tile of its own.
QList<TileUnit> splitIntoUnits(const QString &word);

// The text of a word at a 1-based position with a given length; positions
// past the end read as empty text.
QString lettersAt(const QString &word, int position, int length);

// Whether a click on a tile carrying `tag` is right when the next letter of
// `word` to spell is at the 1-based position `position`. A single small e, a,
// c or s is refused where it would only be the first letter of a sound group.
bool isCorrectClick(const QString &tag, const QString &word, int position);

} // namespace rules
