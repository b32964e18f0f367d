// A whole game as a child plays it. The real program runs in an X server of
// this test's own and is played with mouse clicks and key presses through
// xdotool: a key on the splash screen, a name with an umlaut, five rounds
// with some deliberate mistakes, the evaluation and "E N D E". The game's
// diagnostic log tells the test what is on the board (which tile carries
// which letter) and when each step has happened. Screenshots of every screen
// go to <build>/e2e-artifacts/. A second, short game runs with a fixed seed:
// a tile is clicked while the one before it rises over it, and then the
// picture folder loses a picture, so the next round cannot be set up and the
// game must say so in a window that waits for the teacher.
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <cstdio>

namespace {

using namespace xsession;

// Well below the ctest timeout, so that this program, not ctest, ends a
// hanging game and still cleans up after itself.
constexpr int kWholeTestMs = 200'000;

// ---- the board --------------------------------------------------------------

// Fixed places on the 800 x 600 board.
const int kPictureLefts[] = {48, 200, 352, 500, 650};
const QPoint kTileCells[] = {{248, 360}, {248, 520}, {384, 440}, {520, 360}, {656, 360}, {656, 440},
                             {248, 440}, {384, 360}, {384, 520}, {520, 440}, {520, 520}, {656, 520}};
constexpr int kTileSize = 49;
const QPoint kNextRoundButton(680 + 36, 272 + 12);

struct Tile {
    int index;
    QString tag;
};

// The tiles of a "tiles" line, in the word's order.
QList<Tile> parseTiles(const QString &list)
{
    QList<Tile> tiles;
    for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(u'=');
        tiles.append({item.left(eq).toInt(), item.mid(eq + 1)});
    }
    return tiles;
}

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
    bool screenshots = true; // of the board and the green window in round 1

    void playRound(int round, bool mistakeFirst, bool mistakeLater)
    {
        m_game.waitFor(QStringLiteral("round %1: .*").arg(round));
        pause(300);
        const int slot = (round - 1) % 5;
        say(QStringLiteral("round %1: click on picture %2").arg(round).arg(slot + 1));
        click(m_board.x + kPictureLefts[slot] + 50, m_board.y + 48 + 50);

        // The picture flies into the pot, the pot shakes, the tiles appear.
        const QRegularExpressionMatch laid = m_game.waitFor(QStringLiteral("tiles \"(.*)\": (.*)"), 20'000);
        const QString word = laid.captured(1);
        const QList<Tile> tiles = parseTiles(laid.captured(2));
        say(QStringLiteral("word \"%1\", %2 tiles").arg(word).arg(tiles.size()));
        pause(300);
        if (round == 1 && screenshots)
            screenshot(QStringLiteral("3-board"));

        QString rest = word;
        QList<Tile> unused = tiles;
        for (int k = 0; k < tiles.size(); ++k) {
            if ((k == 0 && mistakeFirst) || (k == 1 && mistakeLater))
                clickWrongTile(unused, rest);
            clickTile(tiles.at(k));
            QElapsedTimer sinceClick;
            sinceClick.start();
            m_game.waitFor(QStringLiteral("click %1 \"%2\" correct: Fehler %3, Richtige %4")
                               .arg(tiles.at(k).index)
                               .arg(QRegularExpression::escape(tiles.at(k).tag))
                               .arg(wrong)
                               .arg(++correct));
            rest.remove(0, tiles.at(k).tag.size());
            unused.removeIf([&](const Tile &t) { return t.index == tiles.at(k).index; });
            const bool nextAbove = k + 1 < tiles.size() && cellOf(tiles.at(k + 1)).x() == cellOf(tiles.at(k)).x()
                                   && cellOf(tiles.at(k)).y() - cellOf(tiles.at(k + 1)).y() == 160;
            if (quickWhileRising && nextAbove && !clickedWhileRising) {
                // At 600 px/s the rising tile covers the middle of the
                // cell two rows up from about 0.23 s to 0.31 s.
                const int waited = int(sinceClick.elapsed());
                pause(qMax(0, 250 - waited));
                say(QStringLiteral("tile %1 \"%2\" clicked %3 ms after the one rising over it")
                        .arg(tiles.at(k + 1).index)
                        .arg(tiles.at(k + 1).tag)
                        .arg(sinceClick.elapsed()));
                clickedWhileRising = true;
                continue;
            }
            // A correct tile glides up first, over the cells above it: wait
            // until it has left them before the next click.
            pause(700);
        }

        m_game.waitFor(QStringLiteral("load frmRichtig"), 15'000);
        const Rect green = waitForWindow(m_game.process.processId(), 326, 231, QStringLiteral("green \"Richtig!\""));
        if (round == 1 && screenshots)
            screenshot(QStringLiteral("4-richtig"));
        closeFeedback(green, round % 2 == 1);
        m_game.waitFor(QStringLiteral("unload frmRichtig"));
        pause(300);
        if (beforeNextRound)
            beforeNextRound();
        say(QStringLiteral("round %1: next-round button").arg(round));
        click(m_board.x + kNextRoundButton.x(), m_board.y + kNextRoundButton.y());
    }

private:
    static QPoint cellOf(const Tile &tile) { return kTileCells[tile.index]; }

    void clickTile(const Tile &tile)
    {
        const QPoint cell = cellOf(tile);
        click(m_board.x + cell.x() + kTileSize / 2, m_board.y + cell.y() + kTileSize / 2);
    }

    // A tile that cannot be the next one: neither the next letter nor the
    // start of the rest of the word.
    void clickWrongTile(const QList<Tile> &unused, const QString &rest)
    {
        const auto it = std::find_if(unused.begin(), unused.end(), [&](const Tile &t) { return !rest.startsWith(t.tag); });
        if (it == unused.end())
            fail(QStringLiteral("no wrong tile left for \"%1\"").arg(rest));
        ++wrong;
        say(QStringLiteral("deliberate mistake %1: tile %2 \"%3\"").arg(wrong).arg(it->index).arg(it->tag));
        clickTile(*it);
        m_game.waitFor(QStringLiteral("load frmFehler"));
        const Rect red = waitForWindow(m_game.process.processId(), 329, 231, QStringLiteral("red \"Fehler!\""));
        if (wrong == 1)
            screenshot(QStringLiteral("4-fehler"));
        // Closed with Enter and with a click, by turns.
        closeFeedback(red, wrong % 2 == 1);
        m_game.waitFor(QStringLiteral("unload frmFehler"));
        m_game.waitFor(QStringLiteral("click %1 \"%2\" wrong: Fehler %3, Richtige %4")
                           .arg(it->index)
                           .arg(QRegularExpression::escape(it->tag))
                           .arg(wrong)
                           .arg(correct));
        pause(200);
    }

    void closeFeedback(const Rect &window, bool byEnter)
    {
        if (byEnter)
            key(window, QStringLiteral("Return"));
        else
            click(window.centreX(), window.centreY());
    }

    Game &m_game;
    Rect m_board;
};

// ---- the test ---------------------------------------------------------------

// Word pictures from the shipped set: words with and without sound groups
// (au, eu, sch, st, ch) and one with an umlaut.
const QStringList kPictures = {"Maus", "Eule", "Schaf", "Ball", "Igel", "Stern", "Milch", "Käse"};

// A program folder of the test's own: a copy of the program, the tile and
// frame images, and the named word pictures from the shipped set.
void makeProgramFolder(const QString &folder, const QStringList &pictures)
{
    copyProgram(folder);
    const QDir build(QStringLiteral(PLIMBARO_BINARY_DIR));
    QDir(folder).mkdir(QStringLiteral("bilder"));
    const QDir shipped(build.filePath(QStringLiteral("bilder")));
    int copied = 0;
    for (const QString &picture : pictures) {
        // "Pilz>Pilz3": the shipped Pilz picture under the name Pilz3.
        const QString word = picture.section(u'>', 0, 0);
        const QStringList files = shipped.entryList({word + QStringLiteral(".*"), word + QStringLiteral("?.*")}, QDir::Files);
        if (files.isEmpty())
            continue;
        const QString name = picture.contains(u'>') ? picture.section(u'>', 1) + u'.' + QFileInfo(files.first()).suffix()
                                                     : files.first();
        if (QFile::copy(shipped.filePath(files.first()), folder + QStringLiteral("/bilder/") + name))
            ++copied;
    }
    if (copied < qMin(6, int(pictures.size())))
        fail(QStringLiteral("only %1 of the word pictures found in %2").arg(copied).arg(shipped.path()));
}

// From the splash screen to the board: a key leads on, the name is typed as a
// child types it, then Enter.
Rect enterName(Game &game, const Rect &splash, const QString &name, bool shoot)
{
    const qint64 pid = game.process.processId();
    say(QStringLiteral("a key on the splash screen"));
    key(splash, QStringLiteral("space"));
    game.waitFor(QStringLiteral("load frmStart"));
    game.waitFor(QStringLiteral("unload frmSplash"));
    const Rect start = waitForWindow(pid, 800, 600, QStringLiteral("name entry"));
    expectOutOfTaskbar(start, QStringLiteral("name entry"));
    type(start, name);
    if (shoot)
        screenshot(QStringLiteral("2-name-entry"));
    key(start, QStringLiteral("Return"));
    game.waitFor(QStringLiteral("unload frmStart"));
    game.waitFor(QStringLiteral("load frmOberflaeche"));
    pause(500);
    const Rect board = waitForWindow(pid, 800, 600, QStringLiteral("board"));
    expectOutOfTaskbar(board, QStringLiteral("board"));
    return board;
}

void playWholeGame(Game &game, const QString &folder)
{
    makeProgramFolder(folder, kPictures);
    const QString opened = folder + QStringLiteral("/opened.txt");
    const QString browser = folder + QStringLiteral("/browser.sh");
    QFile script(browser);
    if (!script.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write the stand-in browser"));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(opened).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    startGame(game, folder, {{QStringLiteral("BROWSER"), browser}});
    const qint64 pid = game.process.processId();

    // The splash screen. The logo opens the college's page (here: the
    // stand-in browser) and leaves the splash screen open; a key leads on.
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    expectOutOfTaskbar(splash, QStringLiteral("splash"));
    screenshot(QStringLiteral("1-splash"));
    say(QStringLiteral("click on the logo"));
    click(splash.x + 8 + 208 + 118, splash.y + 8 + 280 + 27);
    const QDeadlineTimer browserDeadline(remainingMs(15'000));
    while (!QFile::exists(opened) && !browserDeadline.hasExpired())
        pause(100);
    QFile openedFile(opened);
    if (!openedFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("the logo opened nothing"));
    const QString url = QString::fromUtf8(openedFile.readAll()).trimmed();
    if (url != u"http://www.berufskolleg-velmor.example")
        fail(QStringLiteral("the logo opened \"%1\"").arg(url));
    if (game.logged(QStringLiteral("load frmStart")))
        fail(QStringLiteral("a click on the logo left the splash screen"));

    const QString name = QStringLiteral("Jörg");
    const Rect board = enterName(game, splash, name, true);

    // Five rounds; mistakes in four of them, before the first tile or after it.
    Player player(game, board);
    const bool mistakeFirst[] = {true, false, true, false, true};
    const bool mistakeLater[] = {false, true, false, false, false};
    for (int round = 1; round <= 5; ++round)
        player.playRound(round, mistakeFirst[round - 1], mistakeLater[round - 1]);

    // The evaluation counts what was clicked.
    game.waitFor(QStringLiteral("unload frmOberflaeche"));
    game.waitFor(QStringLiteral("load frmAuswertung"));
    const QRegularExpressionMatch evaluation =
        game.waitFor(QStringLiteral("evaluation \"%1\": Richtige (\\d+), Fehler (\\d+)").arg(name));
    const int loggedCorrect = evaluation.captured(1).toInt();
    const int loggedWrong = evaluation.captured(2).toInt();
    if (loggedCorrect != player.correct || loggedWrong != player.wrong)
        fail(QStringLiteral("evaluation says Richtige %1, Fehler %2; clicked %3 right and %4 wrong")
                 .arg(loggedCorrect)
                 .arg(loggedWrong)
                 .arg(player.correct)
                 .arg(player.wrong));
    const Rect end = waitForWindow(pid, 732, 579, QStringLiteral("evaluation"));
    expectOutOfTaskbar(end, QStringLiteral("evaluation"));
    screenshot(QStringLiteral("5-evaluation"));
    say(QStringLiteral("E N D E"));
    click(end.x + 729 / 2, end.y + 12);
    game.waitFor(QStringLiteral("unload frmAuswertung"));

    // "E N D E" unloads the last window: the program ends, and ends well.
    if (!game.process.waitForFinished(remainingMs(15'000)))
        fail(QStringLiteral("the game did not end after \"E N D E\""));
    game.readLines();
    if (game.process.exitStatus() != QProcess::NormalExit || game.process.exitCode() != 0)
        fail(QStringLiteral("the game ended with exit status %1").arg(game.process.exitCode()));
    say(QStringLiteral("game over: Richtige %1, Fehler %2, exit status 0").arg(player.correct).arg(player.wrong));
}

// Five pictures of one word, so the fixed seed lays out the same tiles
// whatever order the folder lists them in: with seed 3, P lies at the bottom
// of the first column and i straight above it.
const QStringList kOneWord = {"Pilz>Pilz1", "Pilz>Pilz2", "Pilz>Pilz3", "Pilz>Pilz4", "Pilz>Pilz5"};
constexpr int kSeed = 3;

void playUntilThePicturesRunOut(Game &game, const QString &folder)
{
    makeProgramFolder(folder, kOneWord);
    startGame(game, folder, {{QStringLiteral("PLIMBARO_SEED"), QString::number(kSeed)}});
    const qint64 pid = game.process.processId();
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    const Rect board = enterName(game, splash, QStringLiteral("Ida"), false);

    Player player(game, board);
    player.quickWhileRising = true;
    player.screenshots = false;
    // A picture goes from the folder while the child plays round 1.
    player.beforeNextRound = [&] {
        if (!QFile::remove(folder + QStringLiteral("/bilder/Pilz5.png")))
            fail(QStringLiteral("cannot take a picture away"));
        say(QStringLiteral("Pilz5.png taken out of the picture folder"));
    };
    player.playRound(1, false, false);
    if (!player.clickedWhileRising)
        fail(QStringLiteral("seed %1 laid out no tile straight above the one before it").arg(kSeed));

    // Round 2 cannot be set up with four pictures: the message says so in a
    // window in front of the board, and the game waits for the teacher.
    Rect message;
    const QDeadlineTimer deadline(remainingMs(15'000));
    while (message.window.isEmpty() && !deadline.hasExpired()) {
        for (const Rect &r : visibleWindows(pid)) {
            if (r.window != board.window)
                message = r;
        }
        if (message.window.isEmpty())
            pause(100);
    }
    if (message.window.isEmpty())
        fail(QStringLiteral("no message window on the screen"));
    screenshot(QStringLiteral("6-message"));
    const QStringList stacked = stackingOrder();
    if (stacked.indexOf(message.window) < stacked.indexOf(board.window))
        fail(QStringLiteral("the message window lies behind the board"));
    pause(1500);
    if (game.process.state() == QProcess::NotRunning)
        fail(QStringLiteral("the game ended before the message was answered"));

    // Enter to whatever window has the keyboard: the message must have it.
    say(QStringLiteral("Enter on the message"));
    run(QStringLiteral("xdotool"), {"key", "Return"});
    if (!game.process.waitForFinished(remainingMs(15'000)))
        fail(QStringLiteral("the game did not end after the message"));
    game.readLines();
    if (game.process.exitStatus() != QProcess::NormalExit || game.process.exitCode() == 0)
        fail(QStringLiteral("the game ended with exit status 0 after a fatal message"));
    say(QStringLiteral("message answered, exit status %1").arg(game.process.exitCode()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(kWholeTestMs);
    for (const char *tool : {"Xvfb", "xdotool", "setxkbmap", "import", "xprop", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s is not installed\n", tool);
            return 77;
        }
    }
    setArtifactsFolder(QStringLiteral(PLIMBARO_BINARY_DIR "/e2e-artifacts"));

    QTemporaryDir folder;
    QTemporaryDir secondFolder;
    QProcess xvfb;
    QProcess windowManager;
    Game game;
    Game secondGame;
    int status = 0;
    try {
        if (!folder.isValid() || !secondFolder.isValid())
            fail(QStringLiteral("no temporary folder"));
        say(QStringLiteral("X server on %1").arg(startXServer(xvfb)));
        useGermanKeymap();
        playWholeGame(game, folder.path());
        // The second game under a window manager, where a window opened
        // later can end up behind a modal one.
        if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            startWindowManager(windowManager);
        playUntilThePicturesRunOut(secondGame, secondFolder.path());
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        game.readLines();
        secondGame.readLines();
        say(QStringLiteral("FAIL: ") + failure.what);
        try {
            screenshot(QStringLiteral("failure"));
        } catch (const Failure &) {
        }
        status = 1;
    }
    stop(game.process);
    stop(secondGame.process);
    stop(windowManager);
    stop(xvfb);
    return status;
}
