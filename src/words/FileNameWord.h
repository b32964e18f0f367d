#pragma once
// How a picture's file name becomes the word the child spells, or why the
// file is left out. Used by the picture folder and the board alike.
#include <QString>
#include <optional>

namespace words {

// Longest word that fits on the board: there are twelve letter tiles.
constexpr int kMaxWordLength = 12;

enum class LeftOut {
    No,
    HiddenFile,
    Folder,
    NotAPictureFile, // no extension that a picture reader knows
    NoLeadingLetter,
    TooLong,
    Unreadable,      // named like a picture, but does not open as one
};

struct NameReading {
    QString word;        // empty when left out
    LeftOut leftOut = LeftOut::No;
    int length = 0;      // characters of the word; for TooLong, how many there were
};

// Reads a file name in its composed Unicode form (a decomposed ä is one
// letter). The word is the name's leading run of letters, one hyphen between
// two letters included (T-Shirt); whatever follows (Ball2, "Hund (2)",
// "Hund - Kopie", Foto_3) is not part of it.
NameReading readFileName(const QString &fileName);

// The word, or nothing when the file is left out for its name.
std::optional<QString> wordFromFileName(const QString &fileName);

// "Ball@2x.png" gives "Ball.png": a picture drawn with twice the pixels is
// named like its plain one with "@2x" before the extension, and stands
// beside it. Empty for any other name.
QString plainTwinName(const QString &fileName);

} // namespace words
