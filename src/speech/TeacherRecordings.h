#pragma once
// A class hears its teacher: a sound file named after a tile (`laut-sch.wav`)
// or a word (`wort-Frosch.ogg`) in a data folder is played in place of the
// synthetic voice. The folders are listed once, at the first question; a
// teacher's folder comes before the shipped one.
#include <QString>
#include <QStringList>

namespace speech {

inline constexpr char16_t kSoundPrefix[] = u"laut-";
inline constexpr char16_t kWordPrefix[] = u"wort-";

// The endings of the sound files that are played, small or capital.
QStringList recordingSuffixes();

enum class Recorded { Sound, Word };

// The recording for a tile's letters or a word: the file named exactly so,
// else one whose name differs only in case (a capital tile is said like its
// small letter); empty when there is none.
QString recordingOf(Recorded kind, const QString &name);

// Every recording found, as file paths, for --check.
QStringList allRecordings();

// Lists the folders again at the next question (tests change them).
void forgetRecordings();

} // namespace speech
