#pragma once
// The session record: what the screens share for one game.
#include <QString>
#include <QtGlobal>

namespace Module1 {

inline QString strName;      // the child's name, 1 to 15 visible characters, as typed (NFC)
inline QString strListe;     // the folder of the word list the rounds draw from; empty: the picture folder
inline quint8 bytRunden = 0; // rounds in a game, 5 once the board is loaded
inline quint8 bytPunkte = 0; // correct tile clicks in the whole game
inline quint8 bytFehler = 0; // wrong tile clicks in the whole game
inline qint16 intRunde = 0;  // 0-based round on the board

// Counters stop at their top instead of wrapping round to 0.
inline void countUp(quint8 &counter)
{
    if (counter < 255)
        ++counter;
}

} // namespace Module1
