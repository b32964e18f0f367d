#pragma once
// What a letter tile says when it is clicked: its sound, as a first-grade
// sound table has it (m is "mmm", not "em"), so that a child who cannot
// read yet hears why a tile fits or not. The sounds come from laute.txt in
// the data folders, `tile<TAB>espeak input`; a teacher's own lines
// (~/.local/share/plimbaro/laute.txt) go before the shipped ones. A capital
// tile ("M", "Sch") is said like its small letters.
#include <QString>

namespace speech {

inline constexpr char16_t kSoundsName[] = u"laute.txt";

// The espeak input for the tile's letters; empty where the table has none.
// The data folders' tables are read at the first call.
QString soundInput(const QString &letters);
// Hands the tile's sound to the speaker, like say(), and logs
// `sound "LETTERS"`.
void saySound(const QString &letters);
// Reads the tables again at the next call (tests change the folders).
void forgetSounds();

} // namespace speech
