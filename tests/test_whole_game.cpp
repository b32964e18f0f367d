// A whole game of five rounds through the board's handlers, the modal
// windows answered as a child would: the counts at the end are exactly the
// clicks made.
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "screens/frmAuswertung.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "session/Module1.h"
#include "words/FileNameWord.h"
#include "words/TileUnits.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

// Five pictures of one word, its tiles and the pot's frames: whichever
// picture is clicked, the round plays that word.
void fillWithOneWord(testsupport::ProgramFolder &folder, const QString &word)
{
    for (int i = 1; i <= 5; ++i)
        folder.addWordPicture(word + QString::number(i) + ".png");
    folder.addTilesFor({word});
    folder.addFrames();
}

// Closes every modal window as soon as it opens and notes its name.
void closeEveryModal(QStringList &windows)
{
    testsupport::answerEveryModal([&windows](QWidget *w) {
        windows << w->objectName();
        qobject_cast<platform::Form *>(w)->unload();
    });
}

} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
private slots:
    void fiveRoundsCountExactlyTheClicks();
    void correctTileGlidesToItsReservedPlace();
    void clickPassesThroughABookedTile_data();
    void clickPassesThroughABookedTile();
    void soundGroupAtTheStartKeepsItsCapital_data();
    void soundGroupAtTheStartKeepsItsCapital();
    void doubleClickThroughTheRedWindow_data();
    void doubleClickThroughTheRedWindow();
};

void TestWholeGame::fiveRoundsCountExactlyTheClicks()
{
    testsupport::ProgramFolder folder;
    const QStringList files = {"Seife.png", "Ball2.png", "Eis.png", "Schule.png", "Fischsuppe.png", "Feuer.png"};
    for (const QString &f : files)
        folder.addWordPicture(f);
    folder.addTilesFor({"Seife", "Ball", "Eis", "Schule", "Fischsuppe", "Feuer"});
    folder.addFrames();
    board::seedRandom(42);
    testsupport::clearLog();
    Module1::strName = " Lena ";

    QStringList windows;
    testsupport::answerEveryModal([&](QWidget *w) {
        windows << w->objectName();
        if (auto *fehler = qobject_cast<screens::frmFehler *>(w))
            QTest::keyClick(fehler, Qt::Key_Return);
        else if (auto *richtig = qobject_cast<screens::frmRichtig *>(w))
            QTest::mouseClick(richtig->Label1, Qt::LeftButton);
        else if (auto *end = qobject_cast<screens::frmAuswertung *>(w)) {
            QCOMPARE(end->lblEnde2->text(), QString(" Lena  !!!"));
            QTest::mouseClick(end->cmdEnde, Qt::LeftButton);
        }
    });

    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    int correct = 0;
    int wrong = 0;
    for (int round = 1; round <= 5; ++round) {
        testsupport::playUntilTilesAreLaidOut(b, round % 5);
        const QList<int> order = testsupport::tilesInSpellingOrder();
        QVERIFY(order.size() >= 2);
        // Wrong clicks in three rounds: the second unit where the first is due.
        if (round != 2 && round != 5) {
            const int before = windows.count("frmFehler");
            b->picLetter_Click(order[1]);
            ++wrong;
            QCOMPARE(windows.count("frmFehler"), before + 1);
            QCOMPARE(Module1::bytFehler, quint8(wrong));
            if (wrong == 1)
                QCOMPARE(b->lblPunkte->text(), QString("Fehler: 1     Richtige: 0"));
        }
        // The first two tiles quickly one after the other, the second while
        // the first still glides, then the rest.
        for (int unit = 0; unit < order.size(); ++unit) {
            b->picLetter_Click(order[unit]);
            ++correct;
            if (unit == 0) {
                QVERIFY(b->tmrGleiten->isActive());
                // A second click on the moving tile does nothing.
                QTest::mouseClick(b->picLetter[order[0]], Qt::LeftButton);
            }
            QCOMPARE(b->lblPunkte->text(), QString("Fehler: %1     Richtige: %2").arg(wrong).arg(correct));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!b->cmdWeiter->isHidden(), 10000);
        QCOMPARE(windows.count("frmRichtig"), round);
        QVERIFY(b->cmdWeiter->isEnabled());
        QCOMPARE(b->cmdWeiter->text(), round == 5 ? QString("Ende") : QString("zu Runde %1").arg(round + 1));
        // Parked in the answer row, 5 pixels apart, from Left 64.
        int left = 64;
        for (int tile : order) {
            QCOMPARE(b->picLetter[tile]->pos(), QPoint(left, 200));
            QVERIFY(!b->picLetter[tile]->isEnabled());
            left += b->picLetter[tile]->width() + 5;
        }
        b->cmdWeiter_Click();
    }
    testsupport::stopAnswering();

    QCOMPARE(windows.last(), QString("frmAuswertung"));
    QVERIFY(b.isNull() || b->isUnloaded());
    const QStringList end = testsupport::logLinesStartingWith("evaluation ");
    QCOMPARE(end, QStringList{QString("evaluation \" Lena \": Richtige %1, Fehler %2").arg(correct).arg(wrong)});
    QCOMPARE(testsupport::logLinesStartingWith("click ").size(), correct + wrong);
    QCOMPARE(testsupport::logLinesStartingWith("click ").filter(" wrong: ").size(), wrong);
    QVERIFY(testsupport::logLinesStartingWith("click ").last().endsWith(
        QString("\" correct: Fehler %1, Richtige %2").arg(wrong).arg(correct)));
    delete b.data();
}

void TestWholeGame::correctTileGlidesToItsReservedPlace()
{
    testsupport::ProgramFolder folder;
    for (const char *f : {"Eis.png", "Haus.png", "Ball.png", "Eule.png", "Stern.png"})
        folder.addWordPicture(f);
    folder.addTilesFor({"Eis", "Haus", "Ball", "Eule", "Stern"});
    folder.addFrames();
    board::seedRandom(3);
    testsupport::clearLog();
    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    const int slot = testsupport::logLinesStartingWith("round ").last().section(": ", 1).split(" | ").indexOf("Ball.png");
    testsupport::playUntilTilesAreLaidOut(b, slot);
    const QList<int> order = testsupport::tilesInSpellingOrder(); // B, a, l, l
    // Either l is right at position 3: click the second one first.
    b->picLetter_Click(order[0]);
    b->picLetter_Click(order[1]);
    b->picLetter_Click(order[3]);
    QCOMPARE(b->round().bytPos(), 4);
    QCOMPARE(b->intZielLeft, qint16(64 + 3 * 54));
    QTRY_COMPARE_WITH_TIMEOUT(b->picLetter[order[3]]->pos(), QPoint(172, 200), 5000);
    QCOMPARE(b->picLetter[order[1]]->pos(), QPoint(118, 200));
    b->unload();
    delete b.data();
}

void TestWholeGame::clickPassesThroughABookedTile_data()
{
    QTest::addColumn<int>("nextTop");    // where the next tile lies; -1: none beneath
    QTest::addColumn<int>("delayMs");    // time since the first click: where the rising tile is
    QTest::addColumn<int>("clickTop");   // height of the click on the board

    // P lies at (248,520); the tile glides up at 600 px/s, over the cells above.
    QTest::newRow("next just above, 0.10 s") << 440 << 100 << 475;
    QTest::newRow("next just above, 0.15 s") << 440 << 150 << 464;
    QTest::newRow("next two above, 0.20 s") << 360 << 200 << 405;
    QTest::newRow("next two above, 0.25 s") << 360 << 250 << 384;
    QTest::newRow("next two above, 0.30 s") << 360 << 300 << 384;
    QTest::newRow("next two above, 0.33 s") << 360 << 330 << 365;
    QTest::newRow("board beneath, 0.25 s") << -1 << 250 << 384;
    QTest::newRow("parked in the row") << -1 << 2000 << 224;
}

// A real click at a place on the board, arriving through the window as a
// child's click does, while the tile booked before it rises over that place.
void TestWholeGame::clickPassesThroughABookedTile()
{
    QFETCH(int, nextTop);
    QFETCH(int, delayMs);
    QFETCH(int, clickTop);
    testsupport::ProgramFolder folder;
    fillWithOneWord(folder, "Pilz");
    testsupport::clearLog();
    QStringList windows;
    closeEveryModal(windows);
    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));
    testsupport::playUntilTilesAreLaidOut(b, 0);
    const QList<int> order = testsupport::tilesInSpellingOrder(); // P, i, l, z
    platform::PictureBox *p = b->picLetter[order[0]];
    platform::PictureBox *i = b->picLetter[order[1]];
    p->move(248, 520);
    p->raise(); // the rising tile lies over the one it passes
    i->move(nextTop >= 0 ? QPoint(248, nextTop) : QPoint(656, 440));
    b->picLetter[order[2]]->move(656, 360);
    b->picLetter[order[3]]->move(656, 520);

    const QPoint clickAt(272, clickTop);
    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(272, 544));
    QCOMPARE(b->round().bytPos(), 2);
    if (delayMs < 1000) {
        // Where the glide has taken the tile by then, set by hand so that
        // a slow machine cannot change the case.
        b->tmrGleiten->setEnabled(false);
        p->move(248, 520 - 600 * delayMs / 1000);
        QVERIFY(p->geometry().contains(clickAt));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(p->pos(), QPoint(64, 200), 5000);
    }
    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, Qt::NoModifier, clickAt);
    b->tmrGleiten->setEnabled(true);

    const QStringList clicks = testsupport::logLinesStartingWith("click ");
    if (nextTop >= 0) {
        QCOMPARE(clicks.last(), QString("click %1 \"i\" correct: Fehler 0, Richtige 2").arg(order[1]));
        QCOMPARE(b->round().bytPos(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(i->pos(), QPoint(118, 200), 5000);
    } else {
        QCOMPARE(clicks.size(), 1); // nothing judged: the board took the click
        QCOMPARE(b->round().bytPos(), 2);
    }
    QVERIFY(!windows.contains("frmFehler"));
    testsupport::stopAnswering();
    b->unload();
    delete b.data();
}

void TestWholeGame::soundGroupAtTheStartKeepsItsCapital_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("capitalImage"); // false: only the small-letter group image is there

    for (const auto &[word, group] : std::initializer_list<std::pair<QString, QString>>{
             {"Schaf", "Sch"}, {"Stern", "St"}, {"Eimer", "Ei"}, {"Eule", "Eu"}, {"Auto", "Au"}, {"Chor", "Ch"}}) {
        QTest::addRow("%s", qPrintable(word)) << word << group << true;
        QTest::addRow("%s, small image only", qPrintable(word)) << word << group << false;
    }
}

// A noun that begins with a sound group shows the group as written, capital
// and all, in the answer row; a folder with the small group images only
// still plays the word through.
void TestWholeGame::soundGroupAtTheStartKeepsItsCapital()
{
    QFETCH(QString, word);
    QFETCH(QString, group);
    QFETCH(bool, capitalImage);
    testsupport::ProgramFolder folder;
    fillWithOneWord(folder, word);
    const QString capitalFile = "c" + group + ".gif";
    const QString smallFile = "c" + group.toLower() + ".gif";
    QFile::remove(folder.path() + "/" + capitalFile);
    if (capitalImage)
        folder.addImage(capitalFile, {47, 47}, Qt::red);
    folder.addImage(smallFile, {47, 47}, Qt::green);
    testsupport::clearLog();
    QStringList windows;
    closeEveryModal(windows);

    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    testsupport::playUntilTilesAreLaidOut(b, 0);
    const QList<int> order = testsupport::tilesInSpellingOrder();
    for (int tile : order)
        b->picLetter_Click(tile);
    QTRY_VERIFY_WITH_TIMEOUT(!b->cmdWeiter->isHidden(), 10000);
    QCOMPARE(windows, QStringList{"frmRichtig"});
    platform::PictureBox *first = b->picLetter[order[0]];
    QCOMPARE(first->pos(), QPoint(64, 200));
    QCOMPARE(b->round().tileAt(order[0])->unit.letters, group);
    QCOMPARE(first->picture().toImage().pixelColor(20, 20), capitalImage ? QColor(Qt::red) : QColor(Qt::green));
    QVERIFY(testsupport::logLinesStartingWith("missing letter image").isEmpty());
    testsupport::stopAnswering();
    b->unload();
    delete b.data();
}

void TestWholeGame::doubleClickThroughTheRedWindow_data()
{
    QTest::addColumn<bool>("secondRight");
    QTest::addColumn<bool>("afterTheInterval");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<int>("redWindows");
    QTest::newRow("wrong, at once: not counted") << false << false << "\"a\" not counted: double click through a closed window" << 1;
    QTest::newRow("right, at once: counted") << true << false << "\"B\" correct: Fehler 1, Richtige 1" << 1;
    QTest::newRow("wrong, after the interval: counted") << false << true << "\"a\" wrong: Fehler 2, Richtige 0" << 2;
}

// The red window closes on the first click of a double click; the second
// lands on the tile beneath it.
void TestWholeGame::doubleClickThroughTheRedWindow()
{
    QFETCH(bool, secondRight);
    QFETCH(bool, afterTheInterval);
    QFETCH(QString, secondLine);
    QFETCH(int, redWindows);
    testsupport::ProgramFolder folder;
    fillWithOneWord(folder, "Ball");
    testsupport::clearLog();
    QStringList windows;
    testsupport::answerEveryModal([&windows](QWidget *w) {
        windows << w->objectName();
        if (auto *red = qobject_cast<screens::frmFehler *>(w))
            QTest::mouseClick(red->Label1, Qt::LeftButton);
    });
    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    testsupport::playUntilTilesAreLaidOut(b, 0);
    const QList<int> order = testsupport::tilesInSpellingOrder(); // B, a, l, l
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::qWait(interval + 50); // past the red window of the row before

    QTest::mouseClick(b->picLetter[order[1]], Qt::LeftButton);
    QCOMPARE(windows, QStringList{"frmFehler"});
    if (afterTheInterval)
        QTest::qWait(interval + 50);
    const int second = secondRight ? order[0] : order[1];
    QTest::mouseClick(b->picLetter[second], Qt::LeftButton);
    QCOMPARE(windows.count("frmFehler"), redWindows);
    QCOMPARE(testsupport::logLinesStartingWith("click ").last(), QString("click %1 ").arg(second) + secondLine);
    QCOMPARE(int(Module1::bytFehler), redWindows);
    testsupport::stopAnswering();
    b->unload();
    delete b.data();
}

QTEST_MAIN(TestWholeGame)
#include "test_whole_game.moc"
