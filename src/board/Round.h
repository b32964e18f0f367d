#pragma once
// One round on the board as plain state, without widgets: the five files
// offered, the chosen picture on its way into the pot, the shake, the word's
// tiles with their slots, the position in the word, what has been booked and
// the round's counts. The board's handlers ask it and show its answers.
#include "BoardLayout.h"

#include "words/TileUnits.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace board {

// How many ticks of the pot's timer the shake lasts.
constexpr int kShakeFrames = 81;

enum class Phase {
    Choosing, // the pictures wait for a click
    FlyingIn, // the chosen picture moves into the pot
    Shaking,  // the pot shakes
    Spelling, // the tiles lie out, the child clicks them
    Spelt,    // every tile booked; the praise is still to come
    Done,     // praised; the round waits for the next-round button
};

// What a click on a tile comes to. Ignored: no tile of the word lies
// there, or it is booked, or the tiles are not out.
enum class Verdict { Ignored, Correct, Wrong };

// A unit of the word on its slot of the tile grid.
struct PlacedTile {
    int slot = -1;
    words::TileUnit unit;
    bool booked = false;
};

class Round {
public:
    // A fresh round with nothing offered yet.
    void start();
    // The files of the five picture slots, drawn for this round.
    void offer(const QStringList &fileNames);
    const QStringList &offered() const { return m_offered; }

    // A click on picture slot `slot`, which stands at `at`: fixes the word
    // from its file name and starts the fly-in. False, and nothing changes,
    // unless the pictures are waiting for their click.
    bool choose(int slot, QPoint at);
    int chosenSlot() const { return m_chosen; }
    // One step of the fly-in; the picture's new place. The landing in the
    // pot starts the shake.
    QPoint flyStep();

    int shakeFramesLeft() const { return m_shakeFramesLeft; }
    // Counts one frame of the shake; true for its last.
    bool shakeOnce();
    // Lays the word out at the end of the shake: each unit on a free slot
    // among the first L, L the word's length in letters, chosen by
    // `uniform` (a value in [0, 1)) among the free ones.
    const QList<PlacedTile> &layOut(const std::function<float()> &uniform);
    const QList<PlacedTile> &tiles() const { return m_tiles; }
    // The tile on a slot of the grid, or nullptr.
    const PlacedTile *tileAt(int slot) const;

    // What a click on the tile on `slot` would come to, without making it.
    Verdict judge(int slot) const;
    // Judges a click on the tile on `slot`; a correct tile is booked at once
    // and the position moves past its letters.
    Verdict click(int slot);
    // The letters of the tile that is due next; empty once the word is spelt.
    QString expectedLetters() const;
    // The praise for a spelt word has been shown.
    void praised();

    Phase phase() const { return m_phase; }
    const QString &strWort() const { return m_word; } // the round's word
    int bytPos() const { return m_position; }          // 1-based position of the next letter to click
    int correctClicks() const { return m_correct; }
    int wrongClicks() const { return m_wrong; }

private:
    Phase m_phase = Phase::Choosing;
    QStringList m_offered;
    int m_chosen = -1;
    QPoint m_flying;
    int m_shakeFramesLeft = 0;
    QString m_word;
    QList<PlacedTile> m_tiles;
    int m_position = 1;
    int m_correct = 0;
    int m_wrong = 0;
};

} // namespace board
