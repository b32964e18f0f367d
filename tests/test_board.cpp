// The board: its layout when created, the round cycle with its draw, the
// picture folders it refuses, the fly-in and the box stage.
#include "TestSupport.h"
#include "assets/PictureFolderCheck.h"
#include "assets/StoredPictures.h"
#include "board/ClickJudgement.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "platform/Fatal.h"
#include "session/Module1.h"
#include "words/FileNameWord.h"
#include "words/TileUnits.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>
#include <sys/stat.h>

using testsupport::ProgramFolder;

namespace {

// Seven words, so each round of five pictures is a true draw from the pot.
const QStringList kWords = {"Haus", "Eule", "Schule", "Ball", "Stern", "Eimer", "Fisch"};

// Each file gets a word picture. The word for its tiles comes from the file name, so "Ball2.png"
// gives tiles for "Ball"; a name that yields no word contributes an empty string. The frames are
// always added.
std::unique_ptr<ProgramFolder> folderWith(const QStringList &fileNames)
{
    auto folder = std::make_unique<ProgramFolder>();
    for (const QString &name : fileNames)
        folder->addWordPicture(name);
    QStringList words;
    for (const QString &name : fileNames)
        words << words::wordFromFileName(name).value_or(QString());
    folder->addTilesFor(words);
    folder->addFrames();
    return folder;
}

QStringList pngs(const QStringList &words)
{
    QStringList names;
    for (const QString &w : words)
        names << w + ".png";
    return names;
}

// The file names of the last `round` log line.
QStringList lastRound()
{
    // Only the last line counts, so after several rounds this is the round that is currently
    // shown.
    const QStringList lines = testsupport::logLinesStartingWith("round ");
    if (lines.isEmpty())
        return {};
    return lines.last().section(": ", 1).split(" | ");
}

// A tile that is wrong as the word's first click.
int wrongFirstTile(const board::Round &round)
{
    for (const board::PlacedTile &tile : round.tiles()) {
        if (!board::isCorrectClick(tile.unit.letters, round.strWort(), 1))
            return tile.slot;
    }
    return -1;
}

// Unloads and destroys the board at the end of a test, unless the game has
// destroyed it already.
struct BoardCloser {
    QPointer<board::frmOberflaeche> board;
    ~BoardCloser()
    {
        if (board && !board->isUnloaded())
            board->unload();
        delete board.data();
    }
};

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // The fixed seed makes every draw repeatable; tests such as
    // unreadablePictureIsLeftOutAndDrawnAgain depend on what seed 7 draws. bytRunden starts at 0
    // so that the 5 checked after a load is set by the load.
    void init()
    {
        testsupport::clearLog();
        Module1::strName = "Mia";
        Module1::bytRunden = 0;
        board::seedRandom(7);
    }
    // Without this, an answer left over from one test could act on the next test's windows.
    void cleanup() { testsupport::stopAnswering(); }

    void layoutBeforeLoad();
    void nextButtonCoversNothing_data();
    void nextButtonCoversNothing();
    void autoSizeKeepsTopLeft();
    void loadGreetsAndSetsUpFirstRound();
    void roundCycleToEvaluation_data();
    void roundCycleToEvaluation();
    void fivePicturesShowAllFiveEveryRound();
    void setUpPutsTilesBackAndKeepsTopOfChosenPicture();
    void badFolderEndsWithMessage_data();
    void badFolderEndsWithMessage();
    void scoreLabelStaysOnTheBoard_data();
    void scoreLabelStaysOnTheBoard();
    void unreadablePictureIsLeftOutAndDrawnAgain();
    void bigPictureIsScaledToFit();
    void oddPictureFile_data();
    void oddPictureFile();
    void flyIn_data();
    void flyIn();
    void boxStageLaysOutTheWord_data();
    void boxStageLaysOutTheWord();
    void letterImageGivesTile_data();
    void letterImageGivesTile();
    void framePicturesStayInThePot();
};

// Constructed without load(), so no round is set up yet: the picture boxes are empty and every
// tile is hidden.
void TestBoard::layoutBeforeLoad()
{
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{new board::frmOberflaeche};
    board::frmOberflaeche *b = close.board.data();
    QCOMPARE(b->size(), QSize(800, 600));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!b->picBilder[i]->isHidden());
        QVERIFY(b->picBilder[i]->picture().isNull());
        QCOMPARE(b->picBilder[i]->geometry(), QRect(board::kPictureLefts[i], 48, 100, 100));
    }
    for (int i = 0; i < 12; ++i) {
        QVERIFY(b->picLetter[i]->isHidden());
        QCOMPARE(b->picLetter[i]->geometry(), QRect(board::kTileSlots[i], QSize(49, 49)));
    }
    QCOMPARE(b->picLetter[7]->pos(), QPoint(384, 360));
    QCOMPARE(b->picLetter[1]->pos(), QPoint(248, 520));
    QVERIFY(b->cmdWeiter->isHidden());
    QVERIFY(!b->cmdWeiter->isEnabled());
    QCOMPARE(b->cmdWeiter->text(), QString("zu Runde 2"));
    // Big enough for a child's click, on the board, and over the centre of
    // the earlier small button, where existing clicks land.
    const QRect button = b->cmdWeiter->geometry();
    QVERIFY(button.width() >= 96 && button.height() >= 48);
    QVERIFY(b->rect().contains(button));
    QVERIFY(button.contains(QPoint(716, 284)));
    QVERIFY(b->cmdWeiter->font().bold() && b->cmdWeiter->font().pointSizeF() >= 14);
    // Every caption fits beside its picture, within the button's border and
    // the room the style leaves around the text.
    const QStringList captions = {"zu Runde 2", "zu Runde 3", "zu Runde 4", "zu Runde 5", "Ende"};
    for (const QString &caption : captions) {
        const int needed = b->cmdWeiter->fontMetrics().horizontalAdvance(caption) + b->cmdWeiter->iconSize().width() + 4 + 2 * 8;
        QVERIFY2(needed <= button.width(), qPrintable(caption));
    }
    // The arrow is drawn anew for the screen's pixels, never blown up from a
    // small picture: sharp at the scale of a large screen.
    const QSize picture = b->cmdWeiter->iconSize();
    QVERIFY(picture.height() >= 32 && picture.height() <= button.height());
    QCOMPARE(b->cmdWeiter->picture().pixmap(picture, 3.5).size(), picture * 3.5);
    QVERIFY(!b->Timer1->isActive());
    QVERIFY(!b->tmrBox->isActive());
    QCOMPARE(b->Timer1->interval(), 50);
    QCOMPARE(b->tmrBox->interval(), 20);
    QCOMPARE(b->picBox[0]->geometry(), QRect(0, 416, 208, 176));
    for (auto *line : {b->Line1, b->Line2, b->Line3, b->Line4})
        QVERIFY(!line->isHidden());
    QCOMPARE(b->Line1->geometry(), QRect(48, 264, 705, 1));
    QCOMPARE(b->Line3->geometry(), QRect(48, 192, 705, 1));
    // Stacking: tiles in front of the pot, the pot in front of the pictures.
    const QObjectList order = b->children();
    QVERIFY(order.indexOf(b->picBilder[4]) < order.indexOf(b->picBox[0]));
    QVERIFY(order.indexOf(b->picBox[0]) < order.indexOf(b->picLetter[0]));
    QVERIFY(order.indexOf(b->picLetter[11]) < order.indexOf(b->cmdWeiter));
}

// Whatever the button covers stays hidden while it shows: no tile cell, no
// word picture, no line of the answer row's frame.
void TestBoard::nextButtonCoversNothing_data()
{
    QTest::addColumn<QRect>("place");
    for (int i = 0; i < board::kTiles; ++i)
        QTest::addRow("tile %d", i) << QRect(board::kTileSlots[i], board::kTileBoxSize);
    for (int i = 0; i < board::kPictures; ++i)
        QTest::addRow("picture %d", i) << QRect(QPoint(board::kPictureLefts[i], board::kPictureTop), board::kPictureSize);
    QTest::newRow("frame, top") << QRect(QPoint(48, 192), QPoint(752, 192));
    QTest::newRow("frame, bottom") << QRect(QPoint(48, 264), QPoint(752, 264));
    QTest::newRow("frame, left") << QRect(QPoint(48, 192), QPoint(48, 264));
    QTest::newRow("frame, right") << QRect(QPoint(752, 192), QPoint(752, 264));
}

// On failure the message shows the button's geometry, to make clear which way it overlaps.
void TestBoard::nextButtonCoversNothing()
{
    QFETCH(QRect, place);
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{new board::frmOberflaeche};
    const QRect button = close.board->cmdWeiter->geometry();
    QVERIFY2(!button.intersects(place), qPrintable(QString("button %1,%2 %3 x %4")
                                                       .arg(button.x()).arg(button.y()).arg(button.width()).arg(button.height())));
}

// setPicture sizes a box to its picture plus a one-pixel border on each side and keeps the
// top-left corner: 150 x 120 becomes 152 x 122 at 352,48, and 40 x 40 becomes 42 x 42 at tile slot
// 9, 520,440.
void TestBoard::autoSizeKeepsTopLeft()
{
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{new board::frmOberflaeche};
    QPixmap picture(150, 120);
    picture.fill(Qt::red);
    close.board->picBilder[2]->setPicture(picture);
    QCOMPARE(close.board->picBilder[2]->geometry(), QRect(352, 48, 152, 122));
    QPixmap small(40, 40);
    small.fill(Qt::red);
    close.board->picLetter[9]->setPicture(small);
    QCOMPARE(close.board->picLetter[9]->geometry(), QRect(520, 440, 42, 42));
}

// A name containing markup has to appear literally, because the label shows plain text.
void TestBoard::loadGreetsAndSetsUpFirstRound()
{
    auto folder = folderWith(pngs(kWords));
    Module1::strName = "<b>Tom</b>";
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    QCOMPARE(b->lblPunkte->text(), QString("Hallo <b>Tom</b>"));
    QCOMPARE(b->lblPunkte->textFormat(), Qt::PlainText);
    // After loading, the first round is 0 in intRunde, while the log counts it as "round 1".
    QCOMPARE(Module1::intRunde, qint16(0));
    QCOMPARE(Module1::bytRunden, quint8(5));
    QCOMPARE(Module1::bytPunkte, quint8(0));
    QCOMPARE(Module1::bytFehler, quint8(0));
    QCOMPARE(b->cmdWeiter->text(), QString("zu Runde 2"));
    for (auto *line : {b->Line1, b->Line2, b->Line3, b->Line4})
        QVERIFY(line->isHidden());
    const QStringList shown = lastRound();
    QCOMPARE(shown.size(), 5);
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 5);
    QCOMPARE(testsupport::logLinesStartingWith("round 1: ").size(), 1);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(b->picBilder[i]->size(), QSize(100, 100));
    // offered() keeps the same order as the log, so slot i shows the i-th name of lastRound().
    QCOMPARE(b->round().offered(), shown);
}

// Names containing %1-style placeholders check that the name reaches the greeting and the
// evaluation line literally.
void TestBoard::roundCycleToEvaluation_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Mia";
    QTest::newRow("placeholder") << "Tom%1";
    QTest::newRow("placeholders only") << "%3%2%1";
}

// Four clicks lead through rounds 2 to 5; on the last of them the caption becomes "Ende" and the
// picture becomes the exit. The fifth click ends the game.
void TestBoard::roundCycleToEvaluation()
{
    QFETCH(QString, name);
    Module1::strName = name;
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    // An arrow on the way to the next round, the door on the way out.
    const auto showsPicture = [b](const QIcon &picture) {
        // Equal cache keys mean the button holds the same icon, not just one that looks the same.
        return b->cmdWeiter->picture().cacheKey() == picture.cacheKey();
    };
    QVERIFY(showsPicture(assets::nextRoundPicture()));
    const QStringList captions = {"zu Runde 3", "zu Runde 4", "zu Runde 5", "Ende"};
    for (const QString &caption : captions) {
        b->cmdWeiter_Click();
        QCOMPARE(b->cmdWeiter->text(), caption);
        QVERIFY(showsPicture(caption == "Ende" ? assets::exitPicture() : assets::nextRoundPicture()));
        const QStringList shown = lastRound();
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 5);
        for (auto *picture : b->picBilder)
            QVERIFY(!picture->isHidden() && picture->isEnabled());
    }
    QCOMPARE(testsupport::logLinesStartingWith("round ").size(), 5);

    // The click on "Ende" closes the board and opens the evaluation.
    QString opened;
    // The answer records which window opened and unloads it, so the modal call inside
    // cmdWeiter_Click returns.
    testsupport::answerNextModal([&](QWidget *w) {
        opened = w->objectName();
        qobject_cast<platform::Form *>(w)->unload();
    });
    b->cmdWeiter_Click();
    QCOMPARE(opened, QString("frmAuswertung"));
    // Depending on the game, the board is either destroyed or only unloaded; either one counts as
    // closed.
    QVERIFY(close.board.isNull() || close.board->isUnloaded());
    QCOMPARE(Module1::intRunde, qint16(5));
    // Still five: ending the game sets up no further round.
    QCOMPARE(testsupport::logLinesStartingWith("round ").size(), 5);
    QVERIFY(testsupport::logLines().contains("evaluation \"" + name + "\": Richtige 0, Fehler 0"));
}

// With exactly five usable pictures, every round has to show all five, so only their order may
// change.
void TestBoard::fivePicturesShowAllFiveEveryRound()
{
    const QStringList names = pngs({"Haus", "Eule", "Ball1", "Ball2", "Eimer"});
    // Twins with twice the pixels beside two of them are not drawn.
    auto folder = folderWith(names + QStringList{"Haus@2x.png", "Ball1@2x.png"});
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    QSet<QStringList> orders;
    // Four rounds with seed 7 are enough to see more than one order.
    for (int round = 0; round < 4; ++round) {
        QStringList shown = lastRound();
        orders.insert(shown);
        shown.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(shown, expected);
        close.board->cmdWeiter_Click();
    }
    QVERIFY2(orders.size() > 1, "the order is drawn anew every round");
}

// Tile 3 is moved, shown and disabled, and picture 2 is moved as the box stage would leave it, so
// the next round's set-up has something to undo.
void TestBoard::setUpPutsTilesBackAndKeepsTopOfChosenPicture()
{
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    b->picLetter[3]->move(64, 200);
    b->picLetter[3]->show();
    b->picLetter[3]->setEnabled(false);
    b->picBilder[2]->move(351, 50); // where the box stage leaves a chosen picture
    b->intZielLeft = 172;
    b->cmdWeiter_Click();
    // Tile 3 returns to its own slot, 520,360, hidden and enabled again.
    QCOMPARE(b->picLetter[3]->pos(), QPoint(520, 360));
    QVERIFY(b->picLetter[3]->isHidden());
    QVERIFY(b->picLetter[3]->isEnabled());
    // The chosen picture returns to its column's left, 352, but keeps the top of 50 it was given;
    // picture 1, which was not touched, stays at 200,48.
    QCOMPARE(b->picBilder[2]->pos(), QPoint(352, 50));
    QCOMPARE(b->picBilder[1]->pos(), QPoint(200, 48));
    QCOMPARE(b->round().bytPos(), 1);
    QCOMPARE(b->intZielLeft, qint16(64));
}

// A name ending in "=text" creates a text file under the part before the "=". An empty leftOut
// means no line naming a left-out file is checked.
void TestBoard::badFolderEndsWithMessage_data()
{
    QTest::addColumn<QStringList>("files"); // "-" alone: no picture folder at all
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("leftOut"); // the line that names a file left out, if any

    QTest::newRow("missing folder") << QStringList{"-"} << "Gefunden: 0" << "";
    QTest::newRow("empty folder") << QStringList{} << "liegen keine verwendbaren Bilder." << "Unterordner.png: Ordner";
    QTest::newRow("one file") << pngs({"Haus"}) << "liegt nur 1 verwendbares Bild." << "Unterordner.png: Ordner";
    QTest::newRow("four files") << pngs({"Haus", "Eule", "Ball", "Stern"}) << "nur 4 " << "Unterordner.png: Ordner";
    QTest::newRow("a hidden file") << pngs({".Haus", "Eule", "Ball", "Stern", "Eimer"}) << "nur 4 "
                                   << "Unterordner.png: Ordner";
    QTest::newRow("a 13-letter word") << pngs({"Regenschirmen", "Eule", "Ball", "Stern", "Eimer"}) << "nur 4 "
                                      << "Regenschirmen.png: Name zu lang: 13 Buchstaben, höchstens 12";
    QTest::newRow("a non-picture file") << QStringList{"Haus.txt", "Eule.png", "Ball.png", "Stern.png", "Eimer.png"}
                                        << "nur 4 " << "Haus.txt: keine Bilddatei";
    QTest::newRow("a picture's name, not a picture")
        << QStringList{"Notizen.png=text", "Eule.png", "Ball.png", "Stern.png", "Eimer.png"} << "nur 4 "
        << "Notizen.png: kein lesbares Bild";
    QTest::newRow("twins are no pictures of their own")
        << QStringList{"Haus.png", "Haus@2x.png", "Eule.png", "Eule@2x.png", "Ball.png", "Stern.png"} << "nur 4 " << "";
}

// Both the start check and loading the board are expected to throw the same message; loadedCount 0
// shows that the failed load left no form behind.
void TestBoard::badFolderEndsWithMessage()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QFETCH(QString, leftOut);
    ProgramFolder folder;
    folder.addFrames();
    const bool missing = files == QStringList{"-"};
    // In this case bilder/ no longer exists, and the mkdir below (not mkpath) then creates
    // nothing, so the folder stays missing.
    if (missing)
        QDir(folder.pictureFolder()).removeRecursively();
    for (const QString &name : missing ? QStringList() : files) {
        if (name.endsWith(".txt") || name.endsWith("=text"))
            folder.addFile("bilder/" + name.section('=', 0, 0), "Einkaufsliste");
        else
            folder.addWordPicture(name);
    }
    // In every other case a subfolder named like a picture is made, which must never count as a
    // picture.
    QDir(folder.pictureFolder()).mkdir("Unterordner.png"); // folders are never listed
    // The check at program start and the round set-up judge alike, so a
    // folder that passes at start gives the first round its five pictures.
    QString atStart;
    try {
        assets::checkPictureFolder();
    } catch (const platform::GameError &e) {
        atStart = e.message();
    }
    QString message;
    try {
        platform::Form::load<board::frmOberflaeche>();
    } catch (const platform::GameError &e) {
        message = e.message();
    }
    QVERIFY2(message.contains(QDir::toNativeSeparators(folder.pictureFolder())), qPrintable(message));
    QVERIFY2(message.contains(found), qPrintable(message));
    if (!leftOut.isEmpty())
        QVERIFY2(message.contains("\n" + leftOut + "\n"), qPrintable(message));
    QVERIFY2(!message.contains(".Haus"), qPrintable(message)); // the system's own files are not named
    QVERIFY2(message.endsWith("plimbaro --check"), qPrintable(message));
    QCOMPARE(atStart, message);
    QCOMPARE(platform::Form::loadedCount(), 0);
}

// An empty name selects the score text instead of the greeting.
void TestBoard::scoreLabelStaysOnTheBoard_data()
{
    QTest::addColumn<QString>("name"); // empty: the score instead of the greeting
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("richtige");

    QTest::newRow("score 1/0") << "" << 1 << 0;
    QTest::newRow("score 9/9") << "" << 9 << 9;
    QTest::newRow("score 10/30") << "" << 10 << 30;
    QTest::newRow("score 99/100") << "" << 99 << 100;
    QTest::newRow("score 255/255") << "" << 255 << 255;
    QTest::newRow("one letter") << "A" << 0 << 0;
    QTest::newRow("short name") << "Mia" << 0 << 0;
    QTest::newRow("15 narrow letters") << "iiiiiiiiiiiiiii" << 0 << 0;
    QTest::newRow("15 wide letters") << "WWWWWWWWWWWWWWW" << 0 << 0;
    QTest::newRow("15 wide umlauts") << QString(15, QChar(0xC4)) << 0 << 0;
    QTest::newRow("placeholder") << "Tom%1" << 0 << 0;
}

// In score mode, bytFehler is set one below the target because the wrong click adds one. For the
// row 255/255 it starts at 254 and ends at 255, still within quint8.
void TestBoard::scoreLabelStaysOnTheBoard()
{
    QFETCH(QString, name);
    QFETCH(int, fehler);
    QFETCH(int, richtige);
    auto folder = folderWith(pngs(kWords));
    Module1::strName = name;
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    platform::Label *label = close.board->lblPunkte;
    if (name.isEmpty()) {
        // The score as a click sets it: after a wrong click.
        Module1::bytFehler = quint8(fehler - 1);
        Module1::bytPunkte = quint8(richtige);
        // The wrong click opens a modal window; unloading it lets picLetter_Click return.
        testsupport::answerNextModal([](QWidget *w) { qobject_cast<platform::Form *>(w)->unload(); });
        testsupport::playUntilTilesAreLaidOut(close.board, 0);
        close.board->picLetter_Click(wrongFirstTile(close.board->round()));
        QCOMPARE(label->text(), QString("Fehler: %1     Richtige: %2").arg(fehler).arg(richtige));
    } else {
        QCOMPARE(label->text(), "Hallo " + name);
    }
    // The whole text is drawn: the label is as wide as its text needs.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    // The label's right edge must stay at or left of x 792.
    QVERIFY2(label->geometry().right() + 1 <= 792, qPrintable(QString::number(label->geometry().right())));
    QVERIFY(label->x() <= 520);
    // A text that fits stays at 520; one that does not moves just far enough.
    QVERIFY(label->x() == 520 || label->geometry().right() + 1 == 792);
    QCOMPARE(label->y(), 8);
}

// Apfel.png holds text, so it is the one unreadable picture among eight files.
void TestBoard::unreadablePictureIsLeftOutAndDrawnAgain()
{
    auto folder = folderWith(pngs(kWords));
    folder->addFile("bilder/Apfel.png", "kein Bild");
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    // Three rounds, which with seed 7 draw Apfel.png at least once.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(!lastRound().contains("Apfel.png"));
        close.board->cmdWeiter_Click();
    }
    // Drawn at some point with this seed, named once, never shown.
    QCOMPARE(testsupport::logLinesStartingWith("left out Apfel.png").size(), 1);

    // Down to four readable pictures, the next round set-up reports it.
    for (const char *word : {"Haus", "Eule", "Schule"})
        QFile::remove(folder->pictureFolder() + "/" + QString(word) + ".png");
    // After the removals four readable pictures are left, besides the unreadable Apfel.png, which
    // is fewer than a round needs.
    QVERIFY_THROWS_EXCEPTION(platform::GameError, close.board->cmdWeiter_Click());
}

// The 400 x 200 picture is scaled to fit the 98-pixel picture area, giving 98 x 49; the border
// makes it 100 x 51.
void TestBoard::bigPictureIsScaledToFit()
{
    auto folder = folderWith(pngs({"Haus", "Eule", "Ball", "Stern"}));
    folder->addWordPicture("Eimer.png", {400, 200});
    folder->addTilesFor({"Eimer"});
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    const int slot = lastRound().indexOf("Eimer.png");
    QVERIFY(slot >= 0);
    QCOMPARE(close.board->picBilder[slot]->size(), QSize(100, 51));
}

// An empty size means the file is left out.
void TestBoard::oddPictureFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("shownAs"); // the picture box; empty: left out

    QTest::newRow("a pipe") << "fifo" << QSize();
    QTest::newRow("a link to a pipe") << "link to fifo" << QSize();
    QTest::newRow("a link to nowhere") << "dangling link" << QSize();
    QTest::newRow("zero bytes") << "empty" << QSize();
    QTest::newRow("cut off") << "truncated" << QSize();
    QTest::newRow("text named like a picture") << "text" << QSize();
    // 1 x 5000 scaled to 98 pixels high keeps at least one pixel of width; with the border the box
    // is 3 x 100.
    QTest::newRow("1 x 5000") << "1x5000" << QSize(3, 100);
    QTest::newRow("5000 x 1") << "5000x1" << QSize(100, 3);
}

// A fifth picture that is no ordinary picture: it is shown if it can be,
// and otherwise left out at once, at start and in the round set-up.
void TestBoard::oddPictureFile()
{
    QFETCH(QString, kind);
    QFETCH(QSize, shownAs);
    auto folder = folderWith(pngs({"Haus", "Eule", "Ball", "Stern"}));
    const QString odd = folder->pictureFolder() + "/Igel.png";
    if (kind == "fifo" || kind == "link to fifo") {
        const QString fifo = kind == "fifo" ? odd : folder->path() + "/pipe";
        // A link to the fifo is made beside bilder/ and then linked into it, so the file in the
        // folder is the link.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        if (fifo != odd)
            QVERIFY(QFile::link(fifo, odd));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(folder->path() + "/nowhere.png", odd));
    } else if (kind == "empty") {
        folder->addFile("bilder/Igel.png", "");
    } else if (kind == "truncated") {
        // The first 100 bytes of a real PNG; the whole file is removed afterwards so it does not
        // count as a fifth picture.
        folder->addWordPicture("Ganz.png");
        QFile whole(folder->pictureFolder() + "/Ganz.png");
        QVERIFY(whole.open(QIODevice::ReadOnly));
        folder->addFile("bilder/Igel.png", whole.read(100));
        whole.remove();
    } else if (kind == "text") {
        folder->addFile("bilder/Igel.png", "Einkaufsliste: Milch, Brot");
    } else {
        const QStringList size = kind.split('x');
        folder->addWordPicture("Igel.png", {size[0].toInt(), size[1].toInt()});
    }

    QElapsedTimer clock;
    clock.start();
    QString atStart;
    try {
        assets::checkPictureFolder();
    } catch (const platform::GameError &e) {
        atStart = e.message();
    }
    BoardCloser close;
    QString message;
    try {
        close.board = platform::Form::load<board::frmOberflaeche>();
    } catch (const platform::GameError &e) {
        message = e.message();
    }
    // A fifo with no writer blocks a plain open for reading, so going past this limit would mean
    // the game tried to read one.
    QVERIFY2(clock.elapsed() < 1000, "a file that never opens must not hold the game up");
    if (shownAs.isEmpty()) {
        QVERIFY2(message.contains("nur 4 "), qPrintable(message));
        QVERIFY2(atStart.contains("nur 4 "), qPrintable(atStart));
    } else {
        QCOMPARE(atStart, QString());
        QVERIFY(close.board);
        QCOMPARE(close.board->picBilder[lastRound().indexOf("Igel.png")]->size(), shownAs);
    }
}

// The two "chosen before" rows start two pixels lower and end two pixels lower, so the end point
// follows the start.
void TestBoard::flyIn_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("startTop");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QPoint>("end");

    QTest::newRow("slot 0") << 0 << 48 << 24 << QPoint(48, 408);
    QTest::newRow("slot 1") << 1 << 48 << 38 << QPoint(60, 408);
    QTest::newRow("slot 2") << 2 << 48 << 53 << QPoint(62, 408);
    QTest::newRow("slot 3") << 3 << 48 << 68 << QPoint(60, 408);
    QTest::newRow("slot 4") << 4 << 48 << 83 << QPoint(60, 408);
    QTest::newRow("slot 2 chosen before") << 2 << 50 << 53 << QPoint(62, 410);
    QTest::newRow("slot 0 chosen before") << 0 << 50 << 24 << QPoint(48, 410);
}

// The picture is first moved to startTop, as an earlier round's box stage may have left it.
void TestBoard::flyIn()
{
    QFETCH(int, slot);
    QFETCH(int, startTop);
    QFETCH(int, ticks);
    QFETCH(QPoint, end);
    auto folder = folderWith(pngs(kWords));
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    b->picBilder[slot]->move(b->picBilder[slot]->x(), startTop);
    b->picBilder_Click(slot);
    QCOMPARE(b->round().chosenSlot(), slot);
    QVERIFY(b->Timer1->isActive());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(b->picBilder[i]->isHidden(), i != slot);
        QVERIFY(!b->picBilder[i]->isEnabled());
    }
    QVERIFY(kWords.contains(b->round().strWort()));
    QCOMPARE(b->round().strWort() + ".png", lastRound().at(slot));

    int n = 0;
    // The cap of 200 ticks ends the loop even if the timer never stops; the tick count is then
    // checked against the expected one.
    while (b->Timer1->isActive() && n < 200) {
        b->Timer1_Timer();
        ++n;
    }
    QCOMPARE(n, ticks);
    QCOMPARE(b->picBilder[slot]->pos(), end);
    QVERIFY(b->tmrBox->isActive());
    // Stopped so that the box stage does not go on running from the event loop after the test.
    b->tmrBox->stop();
}

// The tags show which letter groups make one tile, such as "Sch", "st" and "Ei"; a twelve-letter
// word uses all twelve tiles.
void TestBoard::boxStageLaysOutTheWord_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("Schule") << "Schule.png" << "Schule" << QStringList{"Sch", "u", "l", "e"};
    QTest::newRow("Ball2, the digit dropped") << "Ball2.png" << "Ball" << QStringList{"B", "a", "l", "l"};
    QTest::newRow("Fenster") << "Fenster.png" << "Fenster" << QStringList{"F", "e", "n", "st", "e", "r"};
    QTest::newRow("Eis") << "Eis.png" << "Eis" << QStringList{"Ei", "s"};
    QTest::newRow("twelve letters, all tiles") << "Blumenwiesen.png" << "Blumenwiesen"
                                               << QStringList{"B", "l", "u", "m", "e", "n", "w", "i", "e", "s", "e", "n"};
}

void TestBoard::boxStageLaysOutTheWord()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QStringList, tags);
    auto folder = folderWith(QStringList{file} + pngs({"Haus", "Eule", "Stern", "Eimer"}));
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    const int slot = lastRound().indexOf(file);
    b->picBilder_Click(slot);
    while (b->Timer1->isActive())
        b->Timer1_Timer();

    int ticks = 0;
    while (b->tmrBox->isActive()) {
        b->tmrBox_Timer();
        ++ticks;
        // Tile 0 stays hidden while the stage runs, so the tiles only appear on the tick that ends
        // it.
        QVERIFY(b->picLetter[0]->isHidden() || !b->tmrBox->isActive());
    }
    QCOMPARE(ticks, 81); // one shake frame per tick
    QCOMPARE(b->round().strWort(), word);
    QCOMPARE(b->picBox[0]->pos(), QPoint(0, 416));
    QCOMPARE(b->picBox[0]->size(), QSize(208, 176));
    QCOMPARE(b->picBilder[slot]->pos(), QPoint(350, 50));
    QVERIFY(!b->picBilder[slot]->isHidden());
    for (auto *line : {b->Line1, b->Line2, b->Line3, b->Line4})
        QVERIFY(!line->isHidden());

    // Each unit once, in the word's order in the log, on a slot among 0..L-1.
    const QStringList logged = testsupport::logLinesStartingWith("tiles ");
    QCOMPARE(logged.size(), 1);
    static const QRegularExpression pair("(\\d+)=(\\S+)");
    QStringList loggedTags;
    QSet<int> used;
    for (const auto &m : pair.globalMatch(logged[0].section(": ", 1))) {
        const int tile = m.captured(1).toInt();
        loggedTags << m.captured(2);
        // Tile indices are below the letter count, not the unit count: "Schule" has four units on
        // slots among 0 to 5.
        QVERIFY(tile < word.size());
        QVERIFY(!used.contains(tile));
        used.insert(tile);
        QVERIFY(!b->picLetter[tile]->isHidden());
        QVERIFY(b->picLetter[tile]->isEnabled());
        QCOMPARE(b->round().tileAt(tile)->unit.letters, m.captured(2));
        QCOMPARE(b->picLetter[tile]->size(), QSize(49, 49));
    }
    QCOMPARE(logged[0].section(": ", 0, 0), QString("tiles \"%1\"").arg(word));
    QCOMPARE(loggedTags, tags);
    int visible = 0;
    for (auto *tile : b->picLetter)
        visible += tile->isHidden() ? 0 : 1;
    // Only the word's tiles are shown; every other tile stays hidden.
    QCOMPARE(visible, tags.size());
}

// Examples of sizes: a 24 x 24 image is used as it is and gives a 26 x 26 tile; 94 x 60 is scaled
// to 47 x 30 and gives 49 x 32; 4000 x 4000 is scaled to 47 x 47.
void TestBoard::letterImageGivesTile_data()
{
    QTest::addColumn<QString>("tag");      // the tile of "Ball" to look at
    QTest::addColumn<QString>("remove");   // image file taken away
    QTest::addColumn<QString>("add");      // image file put there instead
    QTest::addColumn<QSize>("addSize");
    QTest::addColumn<QSize>("tileSize");   // with the one-pixel border
    QTest::addColumn<bool>("drawn");       // drawn from its letters, with a warning

    QTest::newRow("missing") << "B" << "cB.gif" << "" << QSize() << QSize(49, 49) << true;
    QTest::newRow("1 x 1") << "B" << "cB.gif" << "cB.gif" << QSize(1, 1) << QSize(49, 49) << true;
    QTest::newRow("10 x 10") << "B" << "cB.gif" << "cB.gif" << QSize(10, 10) << QSize(49, 49) << true;
    QTest::newRow("23 x 40") << "B" << "cB.gif" << "cB.gif" << QSize(23, 40) << QSize(49, 49) << true;
    QTest::newRow("24 x 24") << "B" << "cB.gif" << "cB.gif" << QSize(24, 24) << QSize(26, 26) << false;
    QTest::newRow("47 x 47") << "B" << "cB.gif" << "cB.gif" << QSize(47, 47) << QSize(49, 49) << false;
    QTest::newRow("94 x 60") << "B" << "cB.gif" << "cB.gif" << QSize(94, 60) << QSize(49, 32) << false;
    QTest::newRow("4000 x 4000") << "B" << "cB.gif" << "cB.gif" << QSize(4000, 4000) << QSize(49, 49) << false;
    QTest::newRow("16000 x 100") << "B" << "cB.gif" << "cB.gif" << QSize(16000, 100) << QSize(49, 49) << true;
    // Upper-case file names are found for "B". For the small "a", neither an image named for the
    // capital nor its upper-case name is accepted.
    QTest::newRow("name in capitals") << "B" << "cB.gif" << "CB.GIF" << QSize(47, 47) << QSize(49, 49) << false;
    QTest::newRow("only the capital letter") << "a" << "ca.gif" << "cA.gif" << QSize(47, 47) << QSize(49, 49) << true;
    QTest::newRow("small letter in capitals") << "a" << "ca.gif" << "CA.GIF" << QSize(47, 47) << QSize(49, 49) << true;
}

// Every tile is one a child can find and hit, and shows its own letters.
void TestBoard::letterImageGivesTile()
{
    QFETCH(QString, tag);
    QFETCH(QString, remove);
    QFETCH(QString, add);
    QFETCH(QSize, addSize);
    QFETCH(QSize, tileSize);
    QFETCH(bool, drawn);
    auto folder = folderWith(pngs({"Haus", "Eule", "Stern", "Eimer", "Ball"}));
    QFile::remove(folder->path() + "/" + remove);
    if (!add.isEmpty())
        folder->addImage(add, addSize, Qt::red);
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    testsupport::playUntilTilesAreLaidOut(b, lastRound().indexOf("Ball.png"));
    // Either kind of warning counts, and a drawn tile must produce exactly one.
    const QStringList warnings = testsupport::logLinesStartingWith("missing letter image ")
                                 + testsupport::logLinesStartingWith("letter image too small");
    QCOMPARE(warnings.size(), drawn ? 1 : 0);
    for (const board::PlacedTile &placed : b->round().tiles()) {
        const platform::PictureBox *tile = b->picLetter[placed.slot];
        if (placed.unit.letters == tag) {
            QVERIFY(!tile->isHidden());
            QCOMPARE(tile->size(), tileSize);
            // The pixel at (1,1) lies just inside the border. The red image gives red; a drawn
            // tile gives the pale blue.
            QCOMPARE(tile->picture().toImage().pixelColor(1, 1), drawn ? QColor(192, 192, 255) : QColor(Qt::red));
            // The test ends at the first tile with the tag; QFAIL is reached only when no tile has
            // it.
            return;
        }
    }
    QFAIL("no such tile");
}

// A frame picture larger than the pot is scaled down to it, so the shaking
// pot never covers the board; a missing one leaves the pot as it is.
void TestBoard::framePicturesStayInThePot()
{
    // 02.gif is replaced by a 3000 x 3000 image and 01.gif is removed, so both cases occur in one
    // shake.
    auto folder = folderWith(pngs({"Haus", "Eule", "Stern", "Eimer", "Ball"}));
    folder->addImage("02.gif", {3000, 3000}, Qt::red);
    QFile::remove(folder->path() + "/01.gif");
    BoardCloser close{platform::Form::load<board::frmOberflaeche>()};
    board::frmOberflaeche *b = close.board.data();
    b->picBilder_Click(0);
    while (b->Timer1->isActive())
        b->Timer1_Timer();
    QSize largest;
    while (b->tmrBox->isActive()) {
        b->tmrBox_Timer();
        // The pot size is sampled on every tick, so a single oversized frame would show up in
        // largest.
        largest = largest.expandedTo(b->picBox[0]->size());
    }
    QCOMPARE(largest, QSize(208, 176));
    QVERIFY(testsupport::logLines().contains("missing frame picture 01.gif"));
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
