#pragma once
// The pronunciation table: aussprache.txt in the data folders, one line per
// word, `Wort<TAB>espeak input` (phonemes in [[...]] or a respelling). For
// the few words the German voice gets wrong; a teacher adds lines in
// ~/.local/share/plimbaro/aussprache.txt.
#include <QString>

namespace speech {

inline constexpr char16_t kTableName[] = u"aussprache.txt";

// What espeak is given for the word: the first entry for it in the data
// folders' tables, in folder order, else the word itself.
QString espeakInput(const QString &word);

} // namespace speech
