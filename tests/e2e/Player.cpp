/*
 * Drives one child's play of the real program through the X session helpers. makeProgramFolder
 * builds a program folder with the chosen word pictures, waitForSplash and enterName lead from the
 * splash screen to the board, and Player plays rounds on that board. Each Player step clicks at a
 * layout point from BoardPlaces and then waits for the matching line in the game's log, so the
 * log, not timing alone, paces the play. Player keeps running counts of correct and wrong clicks,
 * which every expected log line must echo, and playToTheEnd compares them with the evaluation. The
 * hooks beforeClick, beforeNextRound and beforeEnde let callers act at fixed points of the play.
 */
#include "Player.h"

#include "BoardPlaces.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace e2e {

using namespace xsession;

namespace {

using namespace boardplaces;

} // namespace

// Eight words, so a folder made from this list must yield at least six copied pictures, the bar
// makeProgramFolder sets.
const QStringList kPictures = {"Maus", "Eule", "Schaf", "Ball", "Igel", "Stern", "Fisch", "Käse"};

QString shippedPicture(const QString &word)
{
    QStringList found;
    // Two patterns: the word with any suffix ("Maus.png"), or the word plus any one more character
    // before the suffix ("Maus1.png"), searched in every subfolder of the shipped bilder folder.
    QDirIterator files(QStringLiteral(PLIMBARO_BINARY_DIR "/bilder"), {word + QStringLiteral(".*"), word + QStringLiteral("?.*")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Twins with twice the pixels are left out here; makeProgramFolder finds them again from
        // the chosen file's name.
        if (!path.contains(QStringLiteral("@2x.")))
            found << path;
    }
    // Sorting whole paths makes the pick the same on every run, whatever order the iterator walks
    // the folders in.
    std::sort(found.begin(), found.end());
    // value(0) gives an empty string when nothing matched, which callers read as "no picture".
    return found.value(0);
}

void makeProgramFolder(const QString &folder, const QStringList &pictures)
{
    // The program, its gif images and its runtime folder come first; the pictures go into a bilder
    // folder beside them.
    copyProgram(folder);
    QDir(folder).mkdir(QStringLiteral("bilder"));
    int copied = 0;
    for (const QString &picture : pictures) {
        // "Liste/Wort>Name": the picture of Wort, as Name, in the list's folder.
        const QString list = picture.contains(u'/') ? picture.section(u'/', 0, 0) + u'/' : QString();
        const QString wordAndName = picture.section(u'/', -1);
        const QString word = wordAndName.section(u'>', 0, 0);
        const QString source = shippedPicture(word);
        // A word without a shipped picture is skipped here; only the count at the end can fail the
        // test.
        if (source.isEmpty())
            continue;
        const QFileInfo from(source);
        // Without '>', the shipped file keeps its own base name, such as "Maus1" for Maus1.png.
        const QString base = wordAndName.contains(u'>') ? wordAndName.section(u'>', 1) : from.completeBaseName();
        const QString into = folder + QStringLiteral("/bilder/") + list;
        // Creates bilder/Tiere/ and the like for pictures placed in a list.
        QDir().mkpath(into);
        // QFile::copy does not overwrite an existing file, so a name given twice counts once.
        if (QFile::copy(source, into + base + u'.' + from.suffix()))
            ++copied;
        // Its twin with twice the pixels, as in the shipped set.
        const QString twin = from.path() + u'/' + from.completeBaseName() + QStringLiteral("@2x.") + from.suffix();
        // The twin is copied when it exists but is not counted, and a missing twin is no failure.
        if (QFileInfo::exists(twin))
            QFile::copy(twin, into + base + QStringLiteral("@2x.") + from.suffix());
    }
    // With eight pictures at least six must have been copied; with three pictures all three must
    // have been.
    if (copied < qMin(6, int(pictures.size())))
        fail(QStringLiteral("only %1 of the word pictures found in the shipped set").arg(copied));
}

Rect waitForSplash(Game &game, int timeoutMs)
{
    // Waiting for the log line also reads every earlier line, including the scale line that
    // waitForWindow needs to size its search.
    game.waitFor(QStringLiteral("load frmSplash"), timeoutMs);
    return waitForWindow(game.process.processId(), 656, 475, QStringLiteral("splash"));
}

Rect enterName(Game &game, const Rect &splash, const QString &name, const QString &shot, std::optional<QPoint> leadOnAt,
               const std::function<void(const Rect &)> &beforeEnter)
{
    const qint64 pid = game.process.processId();
    if (leadOnAt) {
        say(QStringLiteral("a click on the splash screen at %1,%2").arg(leadOnAt->x()).arg(leadOnAt->y()));
        // The point is in splash layout pixels and is scaled to the screen by the click helper.
        click(splash, leadOnAt->x(), leadOnAt->y());
    } else {
        say(QStringLiteral("a key on the splash screen"));
        key(splash, QStringLiteral("space"));
    }
    // waitFor only moves forward through the log, so these waits must follow the order in which
    // the game logs the lines: the name entry loads before the splash unloads.
    game.waitFor(QStringLiteral("load frmStart"));
    game.waitFor(QStringLiteral("unload frmSplash"));
    const Rect start = waitForWindow(pid, 800, 600, QStringLiteral("name entry"));
    expectOutOfTaskbar(start, QStringLiteral("name entry"));
    // Typed key by key, with a delay between keys, like a child typing.
    type(start, name);
    if (beforeEnter)
        beforeEnter(start);
    // Taken after beforeEnter, so the shot shows what the hook changed.
    if (!shot.isEmpty())
        screenshot(shot);
    key(start, QStringLiteral("Return"));
    game.waitFor(QStringLiteral("unload frmStart"));
    game.waitFor(QStringLiteral("load frmOberflaeche"));
    pause(500);
    // The board has the same 800 x 600 layout size as the name entry screen, so it is told apart
    // only by coming after the unload and load lines above.
    const Rect board = waitForWindow(pid, 800, 600, QStringLiteral("board"));
    expectOutOfTaskbar(board, QStringLiteral("board"));
    return board;
}

QList<Tile> parseTiles(const QString &list)
{
    QList<Tile> tiles;
    for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(u'=');
        // "4=M 7=au 2=s" gives the tiles (4, "M"), (7, "au") and (2, "s"), in that order.
        tiles.append({item.left(eq).toInt(), item.mid(eq + 1)});
    }
    return tiles;
}

// The index must lie in 0..11; the point is the cell's top-left corner in layout pixels.
QPoint Player::cellOf(const Tile &tile) { return kTileCells[tile.index]; }

QList<Tile> Player::pickPicture(int round, QString *word)
{
    m_game.waitFor(QStringLiteral("round %1: .*").arg(round));
    pause(300);
    // The five pictures are used in turn: round 1 clicks picture 1, round 5 picture 5, and a sixth
    // round would click picture 1 again.
    const int slot = (round - 1) % 5;
    say(QStringLiteral("round %1: click on picture %2").arg(round).arg(slot + 1));
    listen();
    // The picture's middle: in round 3, (352 + 50, 48 + 50) = (402, 98).
    click(m_board, kPictureLefts[slot] + kPictureSize / 2, kPictureTop + kPictureSize / 2);

    // The picture flies into the pot, the pot shakes, the tiles appear.
    const QRegularExpressionMatch laid = m_game.waitFor(QStringLiteral("tiles \"(.*)\": (.*)"), 20'000);
    *word = laid.captured(1);
    // The word goes back through the pointer; the tiles come in spelling order, which the caller
    // clicks in turn.
    const QList<Tile> tiles = parseTiles(laid.captured(2));
    say(QStringLiteral("word \"%1\", %2 tiles").arg(*word).arg(tiles.size()));
    return tiles;
}

void Player::playRound(int round, bool mistakeFirst, bool mistakeLater)
{
    QString word;
    const QList<Tile> tiles = pickPicture(round, &word);
    pause(300);
    if (round == 1 && !boardShot.isEmpty())
        screenshot(boardShot);

    // rest holds the part of the word not yet spelled and unused the tiles not yet clicked;
    // clickWrongTile chooses its wrong tile from both.
    QString rest = word;
    QList<Tile> unused = tiles;
    for (int k = 0; k < tiles.size(); ++k) {
        // mistakeFirst puts the wrong tile before the first right one, mistakeLater before the
        // second.
        if ((k == 0 && mistakeFirst) || (k == 1 && mistakeLater))
            clickWrongTile(unused, rest);
        clickTile(tiles.at(k));
        QElapsedTimer sinceClick;
        sinceClick.start();
        // correct is raised inside the pattern, so the awaited line carries the new count: after
        // one mistake, the first right "M" on tile 4 must log "click 4 "M" correct: Fehler 1,
        // Richtige 1".
        m_game.waitFor(QStringLiteral("click %1 \"%2\" correct: Fehler %3, Richtige %4")
                           .arg(tiles.at(k).index)
                           .arg(QRegularExpression::escape(tiles.at(k).tag))
                           .arg(wrong)
                           .arg(++correct));
        // Spelling "Maus" with the tile "M" leaves "aus" as the rest.
        rest.remove(0, tiles.at(k).tag.size());
        unused.removeIf([&](const Tile &t) { return t.index == tiles.at(k).index; });
        // The next tile is two rows straight up, 160 layout pixels higher in the same column: from
        // (248, 520) to (248, 360).
        const bool nextAbove = k + 1 < tiles.size() && cellOf(tiles.at(k + 1)).x() == cellOf(tiles.at(k)).x()
                               && cellOf(tiles.at(k)).y() - cellOf(tiles.at(k + 1)).y() == 160;
        // clickedWhileRising stays true once set, so this quick click happens once for the Player
        // unless the caller clears it.
        if (quickWhileRising && nextAbove && !clickedWhileRising) {
            // At 600 px/s the rising tile covers the middle of the
            // cell two rows up from about 0.23 s to 0.31 s.
            const int waited = int(sinceClick.elapsed());
            // If the wait for the log line took 40 ms, the pause adds 210 ms, so the next click
            // comes about 250 ms after this one.
            pause(qMax(0, 250 - waited));
            say(QStringLiteral("tile %1 \"%2\" clicked %3 ms after the one rising over it")
                    .arg(tiles.at(k + 1).index)
                    .arg(tiles.at(k + 1).tag)
                    .arg(sinceClick.elapsed()));
            clickedWhileRising = true;
            // Skipping the 700 ms pause makes the next pass click the tile above at once, while
            // the tile below still rises over it.
            continue;
        }
        // A correct tile glides up first, over the cells above it: wait
        // until it has left them before the next click.
        pause(700);
    }

    // The green window only follows the last right tile, after the tile's flight, hence the longer
    // wait.
    m_game.waitFor(QStringLiteral("load frmRichtig"), 15'000);
    const Rect green = waitForWindow(m_game.process.processId(), 326, 231, QStringLiteral("green \"Richtig!\""));
    if (round == 1 && !greenShot.isEmpty())
        screenshot(greenShot);
    // Odd rounds close the green window with Enter, even rounds with a click.
    closeFeedback(green, round % 2 == 1);
    m_game.waitFor(QStringLiteral("unload frmRichtig"));
    pause(300);
    if (beforeNextRound)
        beforeNextRound();
    say(QStringLiteral("round %1: next-round button").arg(round));
    listen();
    // The button's middle in layout pixels: (694, 312).
    click(m_board, kNextRoundButton.center().x(), kNextRoundButton.center().y());
}

void Player::noScreenshots()
{
    // Empty names switch the shots off, as every shot in this file is taken only for a non-empty
    // name.
    boardShot.clear();
    greenShot.clear();
    redShot.clear();
}

void Player::playToTheEnd(const QString &name, const QString &evaluationShot)
{
    // Mistakes in rounds 1, 2, 3 and 5, none in round 4: four wrong clicks in all.
    const bool mistakeFirst[] = {true, false, true, false, true};
    const bool mistakeLater[] = {false, true, false, false, false};
    for (int round = 1; round <= 5; ++round)
        playRound(round, mistakeFirst[round - 1], mistakeLater[round - 1]);

    // The evaluation counts what was clicked.
    m_game.waitFor(QStringLiteral("unload frmOberflaeche"));
    m_game.waitFor(QStringLiteral("load frmAuswertung"));
    const QRegularExpressionMatch evaluation = m_game.waitFor(
        QStringLiteral("evaluation \"%1\": Richtige (\\d+), Fehler (\\d+)").arg(QRegularExpression::escape(name)));
    // The counts the game logs must equal those the Player kept with each click, right and wrong.
    const int loggedCorrect = evaluation.captured(1).toInt();
    const int loggedWrong = evaluation.captured(2).toInt();
    if (loggedCorrect != correct || loggedWrong != wrong)
        fail(QStringLiteral("evaluation says Richtige %1, Fehler %2; clicked %3 right and %4 wrong")
                 .arg(loggedCorrect)
                 .arg(loggedWrong)
                 .arg(correct)
                 .arg(wrong));
    const Rect end = waitForWindow(m_game.process.processId(), 732, 579, QStringLiteral("evaluation"));
    expectOutOfTaskbar(end, QStringLiteral("evaluation"));
    if (!evaluationShot.isEmpty())
        screenshot(evaluationShot);
    if (beforeEnde)
        beforeEnde();
    say(QStringLiteral("E N D E"));
    // The middle of the strip across the evaluation's top: (366, 24).
    click(end, kEndeButton.center().x(), kEndeButton.center().y());
    m_game.waitFor(QStringLiteral("unload frmAuswertung"));

    // "E N D E" unloads the last window: the program ends, and ends well.
    if (!m_game.process.waitForFinished(remainingMs(15'000)))
        fail(QStringLiteral("the game did not end after \"E N D E\""));
    // Reads what the game wrote before it ended, so its last lines still show.
    m_game.readLines();
    // A crash or a non-zero exit code both fail the test.
    if (m_game.process.exitStatus() != QProcess::NormalExit || m_game.process.exitCode() != 0)
        fail(QStringLiteral("the game ended with exit status %1").arg(m_game.process.exitCode()));
    say(QStringLiteral("game over: Richtige %1, Fehler %2, exit status 0").arg(correct).arg(wrong));
}

void Player::listen()
{
    // Runs before every click and key of a Player, so a caller can wait, for example for the voice
    // to finish.
    if (beforeClick)
        beforeClick();
}

void Player::clickTile(const Tile &tile)
{
    const QPoint cell = cellOf(tile);
    listen();
    // The middle of the 49-pixel cell: 24 pixels in from its top-left corner.
    click(m_board, cell.x() + kTileSize / 2, cell.y() + kTileSize / 2);
}

// A tile that cannot be the next one: neither the next letter nor the
// start of the rest of the word.
void Player::clickWrongTile(const QList<Tile> &unused, const QString &rest)
{
    // The first unused tile whose tag does not begin the rest: for the rest "sch" and tiles "s",
    // "sch", "M", the choice is "M", since "s" and "sch" both begin "sch".
    const auto it = std::find_if(unused.begin(), unused.end(), [&](const Tile &t) { return !rest.startsWith(t.tag); });
    if (it == unused.end())
        fail(QStringLiteral("no wrong tile left for \"%1\"").arg(rest));
    // Raised before the click, so the awaited line below carries the new count and wrong == 1
    // marks the first red window.
    ++wrong;
    say(QStringLiteral("deliberate mistake %1: tile %2 \"%3\"").arg(wrong).arg(it->index).arg(it->tag));
    clickTile(*it);
    m_game.waitFor(QStringLiteral("load frmFehler"));
    const Rect red = waitForWindow(m_game.process.processId(), 329, 231, QStringLiteral("red \"Fehler!\""));
    if (wrong == 1 && !redShot.isEmpty())
        screenshot(redShot);
    // Closed with Enter and with a click, by turns.
    closeFeedback(red, wrong % 2 == 1);
    m_game.waitFor(QStringLiteral("unload frmFehler"));
    // A wrong click leaves the count of right ones as it was.
    m_game.waitFor(QStringLiteral("click %1 \"%2\" wrong: Fehler %3, Richtige %4")
                       .arg(it->index)
                       .arg(QRegularExpression::escape(it->tag))
                       .arg(wrong)
                       .arg(correct));
    pause(200);
}

void Player::closeFeedback(const Rect &window, bool byEnter)
{
    listen();
    if (byEnter)
        key(window, QStringLiteral("Return"));
    else
        click(window.centreX(), window.centreY());
}

} // namespace e2e
