#pragma once
// The judgement of a click on a letter tile, as plain functions: no widgets
// here, so they can be tested as tables.
#include <QString>

namespace board {

// The text of a word at a 1-based position with a given length; positions
// past the end read as empty text.
QString lettersAt(const QString &word, int position, int length);

// Whether a click on a tile carrying `tag` is right when the next letter of
// `word` to spell is at the 1-based position `position`. A single small e, a,
// c or s is refused where it would only be the first letter of a sound group.
bool isCorrectClick(const QString &tag, const QString &word, int position);

} // namespace board
