// A whole game as a child plays it. The real program runs in an X server of
// this test's own and is played with mouse clicks and key presses through
// xdotool: the parental gate of a link on the splash screen, a click on its
// disclaimer, a name with an umlaut, five rounds
// with some deliberate mistakes, the evaluation and "E N D E". The game's
// diagnostic log tells the test its scale, what is on the board (which tile
// carries which letter) and when each step has happened; clicks go to the
// board's places at that scale. Screenshots of every screen go to
// <build>/e2e-artifacts/.
//
// The first game runs on a 1024 x 768 screen, where the game fits itself at
// 1.25. A second, short game runs with a fixed seed under a window manager:
// a tile is clicked while the one before it rises over it, and then the
// picture folder loses a picture, so the next round cannot be set up and the
// game must say so in a window that waits for the teacher. A third, whole
// game runs full screen on 1920 x 1080 (scale 1.75) with a click on the dark
// backdrop beside the board, and a last short one on 1366 x 768 with the
// system's scale at 1.5, where the board must still fit the screen.
#include "Player.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <algorithm>
#include <cstdio>

namespace {

using namespace xsession;
using e2e::enterName;
using e2e::kPictures;
using e2e::makeProgramFolder;
using e2e::Player;

// Well below the ctest timeout, so that this program, not ctest, ends a
// hanging game and still cleans up after itself.
constexpr int kWholeTestMs = 330'000;

// The scale the game logged, checked against what it should have chosen.
ScaleLine expectScale(Game &game, double scale, bool fitted)
{
    const ScaleLine line = game.waitForScale();
    if (std::abs(line.scale - scale) > 1e-6 || line.fitted != fitted)
        fail(QStringLiteral("the game chose scale %1 %2 on %3 x %4, not %5 %6")
                 .arg(line.scale)
                 .arg(line.fitted ? "fitted" : "chosen")
                 .arg(screenSize().width())
                 .arg(screenSize().height())
                 .arg(scale)
                 .arg(fitted ? "fitted" : "chosen"));
    say(QStringLiteral("scale %1, board %2 x %3 on the screen").arg(line.scale).arg(line.board.width()).arg(line.board.height()));
    return line;
}

// ---- the splash screen's links -----------------------------------------------

// On the splash screen (656 x 475): the logo and the disclaimer below the credits.
const QPoint kLogo(8 + 208 + 118, 8 + 280 + 27);
const QPoint kDisclaimer(8 + 16 + 300, 8 + 232 + 20);
// On the parental gate (400 x 210): the number's box and "Öffnen".
constexpr int kGateWidth = 400;
constexpr int kGateHeight = 210;
const QPoint kGateBox(200, 120);
const QPoint kGateOpen(320, 174);

void expectNothingOpened(const QString &opened, const QString &after)
{
    pause(1000); // time for a browser to start, were one started
    if (QFile::exists(opened))
        fail(QStringLiteral("%1 opened a link").arg(after));
}

// The logo's gate: a child's keys and clicks, a wrong number, then the
// adult's step, which the game's log tells the number for.
void passTheGate(Game &game, const Rect &splash, const QString &opened)
{
    say(QStringLiteral("click on the logo"));
    click(splash, kLogo.x(), kLogo.y());
    int asked = game.waitFor(QStringLiteral("gate asks for (\\d+)")).captured(1).toInt();
    game.waitFor(QStringLiteral("load frmTor"));
    const Rect gate = waitForWindow(game.process.processId(), kGateWidth, kGateHeight, QStringLiteral("parental gate"));
    const QStringList stacked = stackingOrder();
    if (stacked.indexOf(gate.window) < stacked.indexOf(splash.window))
        fail(QStringLiteral("the gate lies behind the splash screen"));
    screenshot(QStringLiteral("1-gate"));
    expectNothingOpened(opened, QStringLiteral("a click on the logo"));

    // A child's keys and clicks, the same every run: none of them reaches
    // "Öffnen", and Enter alone sends nothing.
    QRandomGenerator dice(11);
    const QStringList keys = {"1", "4", "7", "9", "a", "m", "Return", "KP_Enter", "space", "Tab", "Escape", "BackSpace"};
    for (int n = 0; n < 20; ++n) {
        if (dice.bounded(3) == 0)
            click(gate, int(dice.bounded(20, kGateWidth - 20)), int(dice.bounded(10, 145)));
        else
            key(gate, keys.at(int(dice.bounded(int(keys.size())))));
    }
    // A wrong number sent: a new number is asked.
    click(gate, kGateBox.x(), kGateBox.y());
    type(gate, QString::number(asked == 999 ? 998 : asked + 1));
    click(gate, kGateOpen.x(), kGateOpen.y());
    asked = game.waitFor(QStringLiteral("gate asks for (\\d+)")).captured(1).toInt();
    expectNothingOpened(opened, QStringLiteral("a child's keys and clicks on the gate"));
    if (game.logged(QStringLiteral("load frmStart")) || game.logged(QStringLiteral("unload frmTor")))
        fail(QStringLiteral("keys or clicks on the gate closed it or led on"));

    say(QStringLiteral("the adult's step: %1").arg(asked));
    click(gate, kGateBox.x(), kGateBox.y());
    type(gate, QString::number(asked));
    click(gate, kGateOpen.x(), kGateOpen.y());
    game.waitFor(QStringLiteral("link \"www.berufskolleg-velmor.example\" opened"));
    game.waitFor(QStringLiteral("unload frmTor"));
    const QDeadlineTimer browserDeadline(remainingMs(15'000));
    while (!QFile::exists(opened) && !browserDeadline.hasExpired())
        pause(100);
    QFile openedFile(opened);
    if (!openedFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("the adult's step opened nothing"));
    const QString url = QString::fromUtf8(openedFile.readAll()).trimmed();
    if (url != u"http://www.berufskolleg-velmor.example")
        fail(QStringLiteral("the adult's step opened \"%1\"").arg(url));
    if (game.logged(QStringLiteral("load frmStart")))
        fail(QStringLiteral("the adult's step left the splash screen"));
}

// ---- the games ---------------------------------------------------------------

void playWholeGame(Game &game, const QString &folder)
{
    makeProgramFolder(folder, kPictures);
    const QString opened = folder + QStringLiteral("/opened.txt");
    startGame(game, folder, standInBrowser(folder, opened));
    const qint64 pid = game.process.processId();
    expectScale(game, 1.25, true);

    // The splash screen. The logo shows the parental gate and opens
    // nothing; a child's keys and clicks on the gate open nothing either;
    // the adult's step opens the college's page (here: the stand-in
    // browser) and leaves the splash screen open. A click on the
    // disclaimer then leads on.
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    expectOutOfTaskbar(splash, QStringLiteral("splash"));
    screenshot(QStringLiteral("1-splash"));
    passTheGate(game, splash, opened);

    const QString name = QStringLiteral("Jörg");
    const Rect board = enterName(game, splash, name, QStringLiteral("2-name-entry"), kDisclaimer);
    expectOnScreen(board, QStringLiteral("board"));
    Player player(game, board);
    player.playToTheEnd(name, QStringLiteral("5-evaluation"));
}

// Five pictures of one word, so the fixed seed lays out the same tiles
// whatever order the folder lists them in: with seed 3, P lies at the bottom
// of the first column and i straight above it.
const QStringList kOneWord = {"Pilz>Pilz1", "Pilz>Pilz2", "Pilz>Pilz3", "Pilz>Pilz4", "Pilz>Pilz5"};
constexpr int kSeed = 3;

// A game with the fixed seed on the 1024 x 768 screen, from its start to
// the board, Ida's name typed.
Rect startToTheBoard(Game &game, const QString &folder, const QStringList &pictures)
{
    makeProgramFolder(folder, pictures);
    startGame(game, folder, {{QStringLiteral("PLIMBARO_SEED"), QString::number(kSeed)}});
    expectScale(game, 1.25, true);
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(game.process.processId(), 656, 475, QStringLiteral("splash"));
    return enterName(game, splash, QStringLiteral("Ida"));
}

void playUntilThePicturesRunOut(Game &game, const QString &folder)
{
    const Rect board = startToTheBoard(game, folder, kOneWord);
    const qint64 pid = game.process.processId();

    Player player(game, board);
    player.quickWhileRising = true;
    player.noScreenshots();
    // A picture goes from the folder while the child plays round 1.
    player.beforeNextRound = [&] {
        // With its twin, which alone would stand in for it.
        if (!QFile::remove(folder + QStringLiteral("/bilder/Pilz5.png")))
            fail(QStringLiteral("cannot take a picture away"));
        QFile::remove(folder + QStringLiteral("/bilder/Pilz5@2x.png"));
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
            if (r.window != board.window && !coversScreen(r))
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

// A whole game on a large screen, full screen: the board at 1.75 over a
// dark backdrop that covers the screen beneath it. A click on the backdrop
// beside the board changes nothing: the board takes the next click.
void playFullScreen(Game &game, const QString &folder)
{
    makeProgramFolder(folder, kPictures);
    startGame(game, folder, {}, {QStringLiteral("--fullscreen")});
    const qint64 pid = game.process.processId();
    const ScaleLine scale = expectScale(game, 1.75, true);
    if (scale.board.width() < 1400)
        fail(QStringLiteral("the board is %1 pixels wide on the screen, not 1400").arg(scale.board.width()));
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    const QString name = QStringLiteral("Lena");
    const Rect board = enterName(game, splash, name, QStringLiteral("7-name-entry-1920x1080"));
    if (board.width < 1400)
        fail(QStringLiteral("the board window is %1 x %2").arg(board.width).arg(board.height));
    expectOnScreen(board, QStringLiteral("board"));

    // The backdrop: a window of the game over the whole screen, beneath the board.
    Rect backdrop;
    for (const Rect &r : visibleWindows(pid)) {
        if (coversScreen(r))
            backdrop = r;
    }
    if (backdrop.window.isEmpty())
        fail(QStringLiteral("no window of the game covers the screen"));
    const auto expectBoardOnTop = [&] {
        const QStringList stacked = stackingOrder();
        if (stacked.indexOf(backdrop.window) < 0 || stacked.indexOf(backdrop.window) > stacked.indexOf(board.window))
            fail(QStringLiteral("the backdrop does not lie beneath the board"));
    };
    expectBoardOnTop();

    Player player(game, board);
    player.boardShot = QStringLiteral("7-board-1920x1080");
    player.greenShot.clear();
    player.redShot.clear();
    // After round 1, beside the board on the left: the next-round button
    // that follows must still work.
    int rounds = 0;
    player.beforeNextRound = [&] {
        if (++rounds != 1)
            return;
        const QPoint beside(board.x / 2, board.y + board.height / 2);
        say(QStringLiteral("click on the backdrop at %1,%2").arg(beside.x()).arg(beside.y()));
        click(beside);
        pause(500);
        if (game.process.state() == QProcess::NotRunning)
            fail(QStringLiteral("the game ended on a click on the backdrop"));
        expectBoardOnTop();
    };
    player.playToTheEnd(name, QStringLiteral("7-evaluation-1920x1080"));
}

// A 1366 x 768 screen with the system's scale at 1.5: the layout sees less
// than 800 x 600, so the game shrinks itself, and the board still fits.
void playAtSystemScale(Game &game, const QString &folder)
{
    makeProgramFolder(folder, kPictures);
    startGame(game, folder, {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5")}});
    const qint64 pid = game.process.processId();
    const ScaleLine scale = game.waitForScale();
    say(QStringLiteral("scale %1 %2, board %3 x %4: %5 screen pixels per layout pixel")
            .arg(scale.scale)
            .arg(scale.fitted ? "fitted" : "chosen")
            .arg(scale.board.width())
            .arg(scale.board.height())
            .arg(xsession::scale()));
    if (!scale.fitted || scale.scale >= 1)
        fail(QStringLiteral("at a system scale of 1.5 on 1366 x 768 the game did not shrink itself"));
    game.waitFor(QStringLiteral("load frmSplash"));
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    expectOnScreen(splash, QStringLiteral("splash"));
    const Rect board = enterName(game, splash, QStringLiteral("Ida"));
    expectOnScreen(board, QStringLiteral("board"));

    Player player(game, board);
    QString word;
    const QList<e2e::Tile> tiles = player.pickPicture(1, &word);
    pause(300);
    screenshot(QStringLiteral("8-board-1366x768-at-1.5"));
    player.clickTile(tiles.first());
    game.waitFor(QStringLiteral("click %1 \"%2\" correct: Fehler 0, Richtige 1")
                     .arg(tiles.first().index)
                     .arg(QRegularExpression::escape(tiles.first().tag)));
    say(QStringLiteral("the first tile of \"%1\" counted").arg(word));
    stop(game.process);
}


// Another program destroys the game's windows (xdotool windowclose, as a
// desktop's force-close does): a red window goes as a click would make it
// go and the board plays on; without its board the program ends, with a
// non-zero exit status, instead of running on with no window.
void destroyFromOutside(Game &game, const QString &folder)
{
    const Rect board = startToTheBoard(game, folder, kPictures);
    const qint64 pid = game.process.processId();
    Player player(game, board);
    QString word;
    const QList<e2e::Tile> tiles = player.pickPicture(1, &word);
    const auto wrong = std::find_if(tiles.begin(), tiles.end(), [&](const e2e::Tile &t) { return !word.startsWith(t.tag); });
    if (wrong == tiles.end())
        fail(QStringLiteral("no wrong tile in \"%1\"").arg(word));
    pause(300);
    player.clickTile(*wrong);
    game.waitFor(QStringLiteral("load frmFehler"));
    const Rect red = waitForWindow(pid, 329, 231, QStringLiteral("red \"Fehler!\""));
    say(QStringLiteral("the red window destroyed from outside"));
    run(QStringLiteral("xdotool"), {"windowclose", red.window});
    // Unmapped first, then destroyed: whichever notice the game meets first
    // closes it, as a click would.
    game.waitFor(QStringLiteral("unload frmFehler"));
    game.waitFor(QStringLiteral("click %1 \"%2\" wrong: Fehler 1, Richtige 0").arg(wrong->index).arg(QRegularExpression::escape(wrong->tag)));
    pause(500);
    player.clickTile(tiles.first());
    game.waitFor(QStringLiteral("click %1 \"%2\" correct: Fehler 1, Richtige 1").arg(tiles.first().index).arg(QRegularExpression::escape(tiles.first().tag)));

    say(QStringLiteral("the board destroyed from outside"));
    run(QStringLiteral("xdotool"), {"windowclose", board.window});
    game.waitFor(QStringLiteral("destroyed by the window system: frmOberflaeche"));
    if (!game.process.waitForFinished(remainingMs(15'000)))
        fail(QStringLiteral("the game runs on without its board"));
    game.readLines();
    if (game.process.exitStatus() != QProcess::NormalExit || game.process.exitCode() == 0)
        fail(QStringLiteral("the game ended with exit status 0 without its board"));
    if (!game.output().contains(QStringLiteral("Plimbaro: Ein Fenster des Spiels wurde von außen zerstört; das Spiel endet.")))
        fail(QStringLiteral("the game did not say why it ended"));
    say(QStringLiteral("the game ended with exit status %1").arg(game.process.exitCode()));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(kWholeTestMs);
    if (!toolsInstalled({"Xvfb", "xdotool", "setxkbmap", "import", "xprop", "xwininfo"}))
        return 77;
    setArtifactsFolder(QStringLiteral(PLIMBARO_BINARY_DIR "/e2e-artifacts"));

    QTemporaryDir folder;
    QTemporaryDir secondFolder;
    QTemporaryDir largeFolder;
    QTemporaryDir scaledFolder;
    QTemporaryDir destroyedFolder;
    QProcess xvfb;
    QProcess largeXvfb;
    QProcess scaledXvfb;
    QProcess windowManager;
    Game game;
    Game secondGame;
    Game largeGame;
    Game scaledGame;
    Game destroyedGame;
    int status = 0;
    try {
        if (!folder.isValid() || !secondFolder.isValid() || !largeFolder.isValid() || !scaledFolder.isValid()
            || !destroyedFolder.isValid())
            fail(QStringLiteral("no temporary folder"));
        say(QStringLiteral("X server on %1").arg(startXServer(xvfb)));
        useGermanKeymap();
        playWholeGame(game, folder.path());
        destroyFromOutside(destroyedGame, destroyedFolder.path());
        // The second game under a window manager, where a window opened
        // later can end up behind a modal one.
        if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            startWindowManager(windowManager);
        playUntilThePicturesRunOut(secondGame, secondFolder.path());
        stop(windowManager);
        stop(xvfb);

        say(QStringLiteral("X server on %1, 1920 x 1080").arg(startXServer(largeXvfb, {1920, 1080})));
        useGermanKeymap();
        playFullScreen(largeGame, largeFolder.path());
        stop(largeXvfb);

        say(QStringLiteral("X server on %1, 1366 x 768").arg(startXServer(scaledXvfb, {1366, 768})));
        playAtSystemScale(scaledGame, scaledFolder.path());
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        reportFailure(failure, {&game, &secondGame, &largeGame, &scaledGame, &destroyedGame}, QStringLiteral("failure"));
        status = 1;
    }
    for (Game *g : {&game, &secondGame, &largeGame, &scaledGame, &destroyedGame})
        stop(g->process);
    stop(windowManager);
    for (QProcess *server : {&xvfb, &largeXvfb, &scaledXvfb})
        stop(*server);
    return status;
}
