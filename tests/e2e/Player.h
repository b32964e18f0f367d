#pragma once
// A child's correct play of the real program, shared by the end-to-end test
// and the benchmarks: a program folder with word pictures, the name typed on
// the name entry screen, and rounds played by clicks at the board's fixed
// places (in layout pixels, so at any scale), checked against the game's log.
#include "XSession.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace e2e {

using xsession::Game;
using xsession::Rect;

// Word pictures from the shipped set: words with and without sound groups
// (au, eu, sch, st, ch) and one with an umlaut.
extern const QStringList kPictures;

// The shipped picture of a word ("Pilz.png", or the first of "Pilz1.png",
// "Pilz2.png"), wherever it lies in the shipped set and its lists; empty
// when there is none.
QString shippedPicture(const QString &word);

// A program folder of the test's own: a copy of the program, the tile and
// frame images, and the named word pictures from the shipped set with their
// twins of twice the pixels ("Pilz>Pilz3": the shipped Pilz picture under
// the name Pilz3, its twin as Pilz3@2x; "Tiere/Maus": in the list Tiere).
void makeProgramFolder(const QString &folder, const QStringList &pictures);

// From the splash screen to the board: a key leads on, or a click at
// `leadOnAt` (a layout point of the splash screen) where given; the name is
// typed as a child types it, then Enter. `shot` names a screenshot of the
// name entry screen (none if empty), taken after `beforeEnter` (a list
// picked, for one).
// The splash screen, once the game has loaded it and it is on the screen.
Rect waitForSplash(Game &game, int timeoutMs = 30'000);

Rect enterName(Game &game, const Rect &splash, const QString &name, const QString &shot = {},
               std::optional<QPoint> leadOnAt = {}, const std::function<void(const Rect &)> &beforeEnter = {});

struct Tile {
    int index;
    QString tag;
};

class Player {
public:
    Player(Game &game, const Rect &board) : m_game(game), m_board(board) {}

    int correct = 0;
    int wrong = 0;
    // Click the tile that lies straight above the one before it 0.25 s after
    // that one, while it rises over it.
    bool quickWhileRising = false;
    bool clickedWhileRising = false;
    std::function<void()> beforeNextRound;
    // Screenshots of the board and the green window in round 1 and of the
    // first red window; none where the name is empty.
    QString boardShot = QStringLiteral("3-board");
    QString greenShot = QStringLiteral("4-richtig");
    QString redShot = QStringLiteral("4-fehler");
    // Called once the evaluation is on the screen, before "E N D E".
    std::function<void()> beforeEnde;
    // Called before each click and key on the board and its windows (a
    // child who waits until the voice has finished).
    std::function<void()> beforeClick;

    // Picks a picture, spells its word with a wrong tile first or after the
    // first tile where asked, closes the green window and goes on.
    void playRound(int round, bool mistakeFirst, bool mistakeLater);
    // A game played without any of the screenshots above.
    void noScreenshots();
    // The first step of a round: a click on a picture, then the tiles of its
    // word as the game lays them out, in spelling order.
    QList<Tile> pickPicture(int round, QString *word);
    // Five rounds with mistakes in four of them, the evaluation checked
    // against the clicks, "E N D E", and the program's end with status 0.
    // `evaluationShot` names a screenshot of the evaluation.
    void playToTheEnd(const QString &name, const QString &evaluationShot = {});

    void clickTile(const Tile &tile);

private:
    static QPoint cellOf(const Tile &tile);
    void clickWrongTile(const QList<Tile> &unused, const QString &rest);
    void closeFeedback(const Rect &window, bool byEnter);
    void listen();

    Game &m_game;
    Rect m_board;
};

// The tiles of a "tiles" line, in the word's order.
QList<Tile> parseTiles(const QString &list);

} // namespace e2e
