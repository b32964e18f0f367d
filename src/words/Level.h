#pragma once
// The three levels of the shipped words, and the rule that proposes a word's
// level. The rule is a proposal: for the shipped words a reviewed list
// (stufen.txt) has the last word, and a teacher's folders are lists of their
// own.
#include <QString>

#include <optional>

namespace words {

enum class Level {
    Lauttreu = 1, // short words spelt as they sound
    Laute = 2,    // sound groups and umlauts
    Knifflig = 3, // long words, doubled letters, ie, ck, tz, ß, silent h, v and the rarer letters
};

// A word is long past this many letters.
constexpr int kLongWordLetters = 7;

// The level the rule proposes for a word.
Level proposedLevel(const QString &word);

// "1 Lauttreu", "2 Laute", "3 Knifflig": the shipped lists' folder names.
QString levelFolderName(Level level);
// The level from its number in a table ("1" to "3"), if it is one.
std::optional<Level> levelFromNumber(const QString &text);

} // namespace words
