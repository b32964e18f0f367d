#pragma once
// Short spoken phrases that lead a child who cannot read through the game:
// what to do on each screen, a word of comfort after a mistake, praise. They
// come from ansagen.txt in the data folders, `key<TAB>phrase`; a teacher's
// own lines (~/.local/share/plimbaro/ansagen.txt) go before the shipped
// ones, and a key left without a phrase keeps that occasion silent. {name}
// stands for the child's name.
#include <QString>

namespace speech {

inline constexpr char16_t kPhrasesName[] = u"ansagen.txt";

enum class Cue {
    Splash,        // "start"
    NameEntry,     // "name"
    NameMissing,   // "name-fehlt": Weiter without a name
    ChooseList,    // "liste": the word lists' picture buttons on the name entry
    ChoosePicture, // "bild": a round begins
    TryAgain,      // "nochmal": after a wrong tile
    WordRight,     // "richtig": before the spelt word is said again
    NextRound,     // "weiter": the button to the next round has come
    LastRound,     // "ende": the button to the evaluation has come
    Evaluation,    // "auswertung"
};

// The phrase for an occasion, its {name} filled with `name` as plain text;
// empty where there is none. The data folders' tables are read at the
// first call.
QString phrase(Cue cue, const QString &name = QString());
// Says the phrase, like say().
void guide(Cue cue, const QString &name = QString());
// Reads the tables again at the next call (tests change the folders).
void forgetPhrases();

} // namespace speech
