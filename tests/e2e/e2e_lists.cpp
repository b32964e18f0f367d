// Word lists as a child and a teacher meet them, in the real program on a
// 1366 x 768 screen under a window manager. A picture folder holds three
// lists, one of them too small to play. The child types a name, picks a
// list by its picture button and plays a whole game: every round's
// five pictures come from that list. In a second game a machine-wide
// settings file fixes the list: the name entry shows no choice, and the
// rounds come from the fixed list. Screenshots go to <build>/e2e-artifacts/.
#include "Player.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace xsession;

constexpr int kWholeTestMs = 300'000;

const QStringList kFirst = {"Maus", "Eule", "Ball", "Pilz", "Buch"};
const QStringList kSecond = {"Stern", "Fisch", "Käse", "Schaf", "Igel"};

// The third of three picture buttons, in the order of the lists' names
// (Dritte, Erste, Zweite), as the name entry lays them out.
const QPoint kZweiteButton(724, 233);

QStringList listed(const QString &list, const QStringList &words)
{
    QStringList pictures;
    for (const QString &word : words)
        pictures << list + u'/' + word;
    return pictures;
}

void makeListsFolder(const QString &folder)
{
    e2e::makeProgramFolder(folder, listed(QStringLiteral("Erste"), kFirst) + listed(QStringLiteral("Zweite"), kSecond)
                                       + listed(QStringLiteral("Dritte"), {QStringLiteral("Drache")}));
}

// Every round's pictures, from the log, are pictures of `words`.
void expectRoundsFrom(const Game &game, const QStringList &words, const QString &list)
{
    const QRegularExpression roundLine(QStringLiteral("^round (\\d): (.*)$"));
    int rounds = 0;
    for (const QString &line : game.lines()) {
        const QRegularExpressionMatch m = roundLine.match(line);
        if (!m.hasMatch())
            continue;
        ++rounds;
        for (const QString &file : m.captured(2).split(QStringLiteral(" | "))) {
            if (!words.contains(QFileInfo(file).completeBaseName()))
                fail(QStringLiteral("round %1 showed %2, which is not in the list %3").arg(m.captured(1), file, list));
        }
    }
    if (rounds == 0)
        fail(QStringLiteral("no round was logged"));
    say(QStringLiteral("%1 rounds, every picture from the list %2").arg(rounds).arg(list));
}

void childPicksAList(Game &game, const QString &folder)
{
    say(QStringLiteral("---- a child picks a list by its picture"));
    makeListsFolder(folder);
    startGame(game, folder, {{QStringLiteral("XDG_CONFIG_DIRS"), folder + QStringLiteral("/keine-einstellungen")}});
    game.waitFor(QStringLiteral("load frmSplash"), 30'000);
    const Rect splash = waitForWindow(game.process.processId(), 656, 475, QStringLiteral("splash"));
    const Rect board = e2e::enterName(game, splash, QStringLiteral("Ida"), QStringLiteral("lists-1-name-entry"), {},
                                      [](const Rect &start) {
                                          say(QStringLiteral("a click on the picture of the list Zweite"));
                                          click(start, kZweiteButton.x(), kZweiteButton.y());
                                          pause(300);
                                      });
    // Logged on the name entry, before the board.
    if (!game.logged(QStringLiteral("lists offered: \"Dritte\" too small, \"Erste\", \"Zweite\""))
        || !game.logged(QStringLiteral("list \"Zweite\"")))
        fail(QStringLiteral("the game did not offer the three lists, or not log the list Zweite"));
    e2e::Player player(game, board);
    player.boardShot = QStringLiteral("lists-2-board");
    player.greenShot.clear();
    player.redShot.clear();
    player.playToTheEnd(QStringLiteral("Ida"));
    expectRoundsFrom(game, kSecond, QStringLiteral("Zweite"));
}

void teacherFixesTheList(Game &game, const QString &folder)
{
    say(QStringLiteral("---- the list fixed in the machine-wide settings"));
    makeListsFolder(folder);
    const QString etc = folder + QStringLiteral("/etc/xdg");
    QDir().mkpath(etc + QStringLiteral("/plimbaro"));
    QFile conf(etc + QStringLiteral("/plimbaro/plimbaro.conf"));
    if (!conf.open(QIODevice::WriteOnly) || conf.write("[Spiel]\nListe=Zweite\n") < 0)
        fail(QStringLiteral("cannot write the settings file"));
    conf.close();
    startGame(game, folder, {{QStringLiteral("XDG_CONFIG_DIRS"), etc}});
    const Rect board = e2e::enterName(game, e2e::waitForSplash(game), QStringLiteral("Ole"), QStringLiteral("lists-3-fixed"));
    if (!game.logged(QStringLiteral("list \"Zweite\"")))
        fail(QStringLiteral("the game did not log the list Zweite"));
    if (game.lines().indexOf(QRegularExpression(QStringLiteral("^lists offered: "))) >= 0)
        fail(QStringLiteral("the name entry offered a choice of lists"));
    e2e::Player player(game, board);
    player.noScreenshots();
    player.playToTheEnd(QStringLiteral("Ole"));
    expectRoundsFrom(game, kSecond, QStringLiteral("Zweite"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(kWholeTestMs);
    if (!toolsInstalled({"Xvfb", "xdotool", "setxkbmap", "import", "xprop", "xwininfo", "openbox"}))
        return 77;
    setArtifactsFolder(QStringLiteral(PLIMBARO_BINARY_DIR "/e2e-artifacts"));
    QTemporaryDir chosenFolder;
    QTemporaryDir fixedFolder;
    QProcess xvfb;
    QProcess windowManager;
    Game chosen;
    Game fixed;
    int status = 0;
    try {
        if (!chosenFolder.isValid() || !fixedFolder.isValid())
            fail(QStringLiteral("no temporary folder"));
        say(QStringLiteral("X server on %1, 1366 x 768").arg(startXServer(xvfb, {1366, 768})));
        useGermanKeymap();
        startWindowManager(windowManager);
        childPicksAList(chosen, chosenFolder.path());
        teacherFixesTheList(fixed, fixedFolder.path());
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        reportFailure(failure, {&chosen, &fixed}, QStringLiteral("lists-failure"));
        status = 1;
    }
    for (Game *g : {&chosen, &fixed})
        stop(g->process);
    stop(windowManager);
    stop(xvfb);
    return status;
}
