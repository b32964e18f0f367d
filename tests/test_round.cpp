// The round without widgets: a click in every state of a round, the fly-in's
// path, the lay-out of the tiles and the counts.
#include "board/Round.h"

#include <QTest>

using board::Phase;
using board::Round;
using board::Verdict;

Q_DECLARE_METATYPE(board::Phase)
Q_DECLARE_METATYPE(board::Verdict)

namespace {

// Five pictures; "Ball2.png" checks that the digit is dropped from the word.
const QStringList kOffered = {"Haus.png", "Ball2.png", "Schule.jpg", "Eule.png", "Stern.png"};

// Values in [0, 1) that a test chooses, one per draw; 0 once they run out.
struct Draws {
    QList<float> values;
    float operator()() { return values.isEmpty() ? 0.0f : values.takeFirst(); }
};

// A round brought to `phase` with the word of offered slot `slot`; the
// tiles, when out, lie on slots 0, 1, 2 ... in the word's order.
Round roundIn(Phase phase, int slot = 0)
{
    Round round;
    round.start();
    round.offer(kOffered);
    if (phase == Phase::Choosing)
        return round;
    // (48, 48) is where the first picture starts its flight (see flyIn_data).
    round.choose(slot, {48, 48});
    if (phase == Phase::FlyingIn)
        return round;
    while (round.phase() == Phase::FlyingIn)
        round.flyStep();
    if (phase == Phase::Shaking)
        return round;
    // shakeOnce returns true on the shake's last frame.
    while (!round.shakeOnce()) {
    }
    // Draws with no values give 0 each time, so each tile takes the first free slot: the word's
    // tiles land on slots 0, 1, 2, …
    round.layOut(Draws());
    // The tile list is copied before the loop, since clicking may change the round's own list. For
    // Spelling the loop stops before the first click; otherwise every tile is clicked in word
    // order, which spells the word.
    for (const board::PlacedTile &tile : QList<board::PlacedTile>(round.tiles())) {
        if (phase == Phase::Spelling)
            break;
        round.click(tile.slot);
    }
    if (phase == Phase::Done)
        round.praised();
    return round;
}

} // namespace

class TestRound : public QObject {
    Q_OBJECT
private slots:
    void clickInEveryState_data();
    void clickInEveryState();
    void spellingAWord_data();
    void spellingAWord();
    void pictureChosenOnce();
    void flyIn_data();
    void flyIn();
    void shakeLastsItsFrames();
    void tilesLieOnFreeSlotsAmongTheFirstL();
    void startForgetsTheLastRound();
};

void TestRound::clickInEveryState_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("slot");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("position");
    QTest::addColumn<Phase>("after");
    // "Haus" lies out as H on 0, au on 1, s on 2.
    QTest::newRow("choosing") << Phase::Choosing << 0 << Verdict::Ignored << 1 << Phase::Choosing;
    QTest::newRow("flying in") << Phase::FlyingIn << 0 << Verdict::Ignored << 1 << Phase::FlyingIn;
    QTest::newRow("shaking") << Phase::Shaking << 0 << Verdict::Ignored << 1 << Phase::Shaking;
    // Slot 0 holds "H", the due tile, so the position moves to 2.
    QTest::newRow("tiles out, right") << Phase::Spelling << 0 << Verdict::Correct << 2 << Phase::Spelling;
    // Slot 2 holds "s" while "au" is due: wrong, and the position stays.
    QTest::newRow("tiles out, wrong") << Phase::Spelling << 2 << Verdict::Wrong << 1 << Phase::Spelling;
    // "Haus" has only three tiles, so slot 3 is empty.
    QTest::newRow("tiles out, no tile there") << Phase::Spelling << 3 << Verdict::Ignored << 1 << Phase::Spelling;
    QTest::newRow("tiles out, off the grid") << Phase::Spelling << 12 << Verdict::Ignored << 1 << Phase::Spelling;
    // The position counts letters from 1 and a tile moves it by its length: H → 2, au → 4, s → 5,
    // one past the four letters.
    QTest::newRow("spelt, a booked tile") << Phase::Spelt << 1 << Verdict::Ignored << 5 << Phase::Spelt;
    QTest::newRow("praised") << Phase::Done << 2 << Verdict::Ignored << 5 << Phase::Done;
}

void TestRound::clickInEveryState()
{
    QFETCH(Phase, phase);
    QFETCH(int, slot);
    QFETCH(Verdict, verdict);
    QFETCH(int, position);
    QFETCH(Phase, after);
    Round round = roundIn(phase);
    QCOMPARE(round.phase(), phase);
    const int correctBefore = round.correctClicks();
    QCOMPARE(round.click(slot), verdict);
    QCOMPARE(round.bytPos(), position);
    QCOMPARE(round.phase(), after);
    // Only a correct click adds to the right count; every phase here starts with no wrong clicks.
    QCOMPARE(round.correctClicks(), correctBefore + (verdict == Verdict::Correct ? 1 : 0));
    QCOMPARE(round.wrongClicks(), verdict == Verdict::Wrong ? 1 : 0);
}

void TestRound::spellingAWord_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<QString>("letters"); // the tiles clicked, by their letters
    QTest::addColumn<QString>("verdicts"); // c correct, w wrong, i ignored
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<Phase>("end");
    QTest::newRow("Haus straight") << 0 << "H au s" << "ccc" << QList<int>{2, 4, 5} << 0 << Phase::Spelt;
    // A tile already booked is ignored when clicked again.
    QTest::newRow("a booked tile again") << 0 << "H H au" << "cic" << QList<int>{2, 2, 4} << 0 << Phase::Spelling;
    QTest::newRow("either l of Ball") << 1 << "B a l l" << "cccc" << QList<int>{2, 3, 4, 5} << 0 << Phase::Spelt;
    // "a" is wrong while "B" is due (1), "B" is right (2), "l" is wrong while "a" is due (2), "a"
    // is right (3); 2 wrong in all.
    QTest::newRow("wrong ones in between") << 1 << "a B l a" << "wcwc" << QList<int>{1, 2, 2, 3} << 2 << Phase::Spelling;
    // "Sch" is one tile of three letters: 1 → 4, then 5, 6, 7.
    QTest::newRow("Sch in one") << 2 << "Sch u l e" << "cccc" << QList<int>{4, 5, 6, 7} << 0 << Phase::Spelt;
    QTest::newRow("the group's end first") << 2 << "u Sch" << "wc" << QList<int>{1, 4} << 1 << Phase::Spelling;
}

void TestRound::spellingAWord()
{
    QFETCH(int, offered);
    QFETCH(QString, letters);
    QFETCH(QString, verdicts);
    QFETCH(QList<int>, positions);
    QFETCH(int, wrong);
    QFETCH(Phase, end);
    Round round = roundIn(Phase::Spelling, offered);
    const QStringList clicks = letters.split(u' ');
    for (int i = 0; i < clicks.size(); ++i) {
        // The first tile with these letters that is not booked yet, else the
        // first with them at all.
        int slot = -1;
        // Prefers a tile with these letters that is not yet booked, so the second "l" of Ball
        // clicks the other tile; if every match is booked, the first is clicked again.
        for (const board::PlacedTile &tile : round.tiles()) {
            if (tile.unit.letters == clicks[i] && (slot < 0 || (!tile.booked && round.tileAt(slot)->booked)))
                slot = tile.slot;
        }
        QVERIFY2(slot >= 0, qPrintable(clicks[i]));
        const Verdict got = round.click(slot);
        const Verdict want = verdicts[i] == u'c' ? Verdict::Correct : verdicts[i] == u'w' ? Verdict::Wrong : Verdict::Ignored;
        QCOMPARE(got, want);
        QCOMPARE(round.bytPos(), positions[i]);
    }
    QCOMPARE(round.wrongClicks(), wrong);
    QCOMPARE(round.phase(), end);
}

void TestRound::pictureChosenOnce()
{
    Round round = roundIn(Phase::Choosing);
    // Only slots 0–4 exist, so 5 and -1 are refused and the round keeps choosing.
    QVERIFY(!round.choose(5, {0, 0}));
    QVERIFY(!round.choose(-1, {0, 0}));
    QCOMPARE(round.phase(), Phase::Choosing);
    QVERIFY(round.choose(1, {200, 48}));
    QCOMPARE(round.strWort(), QString("Ball")); // the file name's word, without its digit
    QCOMPARE(round.chosenSlot(), 1);
    // Once a picture is chosen, a second choice is refused and the first stays.
    QVERIFY(!round.choose(2, {352, 48}));
    QCOMPARE(round.chosenSlot(), 1);
    QCOMPARE(round.strWort(), QString("Ball"));

    Round nothingOffered;
    nothingOffered.start();
    // With nothing offered, no slot can be chosen.
    QVERIFY(!nothingOffered.choose(0, {48, 48}));
}

void TestRound::flyIn_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QPoint>("landing");
    // Down in steps of 15 past Top 151, left in steps of 10 below Left 70,
    // then down until Top 400.
    QTest::newRow("first picture, left of 70: straight down") << QPoint(48, 48) << 24 << QPoint(48, 408);
    // 7 steps down take Top from 48 to 153 (past 151), 59 steps left take Left from 650 to 60, and
    // 17 more down reach 408.
    QTest::newRow("last picture") << QPoint(650, 48) << 7 + 59 + 17 << QPoint(60, 408);
    QTest::newRow("where the last round left it") << QPoint(352, 50) << 7 + 29 + 17 << QPoint(62, 410);
    QTest::newRow("above the row") << QPoint(200, -40) << 13 + 14 + 17 << QPoint(60, 410);
    // Top 160 is already past 151, so the flight goes one step left from 70 to 60, then 16 steps
    // down to exactly 400.
    QTest::newRow("on the thresholds") << QPoint(70, 160) << 1 + 16 << QPoint(60, 400);
}

void TestRound::flyIn()
{
    QFETCH(QPoint, start);
    QFETCH(int, steps);
    QFETCH(QPoint, landing);
    Round round = roundIn(Phase::Choosing);
    QVERIFY(round.choose(0, start));
    int taken = 0;
    QPoint at = start;
    // The cap of 1000 ends a flight that never lands.
    while (round.phase() == Phase::FlyingIn && taken < 1000) {
        const QPoint next = round.flyStep();
        // One step is straight down or straight left.
        QVERIFY((next.x() == at.x() && next.y() == at.y() + 15) || (next.y() == at.y() && next.x() == at.x() - 10));
        at = next;
        ++taken;
    }
    QCOMPARE(taken, steps);
    QCOMPARE(at, landing);
    QCOMPARE(round.phase(), Phase::Shaking);
    QCOMPARE(round.flyStep(), landing); // landed: it stays
}

void TestRound::shakeLastsItsFrames()
{
    Round round = roundIn(Phase::Shaking);
    // The shake starts with all its frames left.
    QCOMPARE(round.shakeFramesLeft(), board::kShakeFrames);
    int frames = 1;
    while (!round.shakeOnce())
        ++frames;
    QCOMPARE(frames, board::kShakeFrames);
    // After the last frame, shakeOnce returns false and no tiles are out until layOut is called.
    QVERIFY(!round.shakeOnce());
    QVERIFY(round.tiles().isEmpty());
    round.layOut(Draws());
    QCOMPARE(round.phase(), Phase::Spelling);
}

void TestRound::tilesLieOnFreeSlotsAmongTheFirstL()
{
    // "Schule": 6 letters, 4 tiles; each draws among the free ones of slots 0-5.
    Round round = roundIn(Phase::Shaking, 2);
    // Runs the shake to its end so that layOut can place the tiles.
    while (!round.shakeOnce()) {
    }
    const QList<board::PlacedTile> tiles = round.layOut(Draws{{0.99f, 0.0f, 0.5f, 0.99f}});
    QStringList laid;
    for (const board::PlacedTile &tile : tiles)
        laid << QString::number(tile.slot) + u'=' + tile.unit.letters;
    // 0.99 of {0..5} is 5; 0 of {0..4} is 0; 0.5 of {1..4} is 3; 0.99 of {1, 2, 4} is 4.
    QCOMPARE(laid.join(u' '), QString("5=Sch 0=u 3=l 4=e"));
    QCOMPARE(round.tileAt(3)->unit.letters, QString("l"));
    // tileAt gives a null pointer for a slot with no tile.
    QCOMPARE(round.tileAt(1), nullptr);
    // Laid out once: a second call changes nothing.
    QCOMPARE(round.layOut(Draws{{0.0f, 0.0f, 0.0f, 0.0f}}).first().slot, 5);
}

void TestRound::startForgetsTheLastRound()
{
    Round round = roundIn(Phase::Done);
    // start clears the whole finished round: phase, position, word, tiles, offered pictures,
    // chosen slot and both counts.
    round.start();
    QCOMPARE(round.phase(), Phase::Choosing);
    QCOMPARE(round.bytPos(), 1);
    QVERIFY(round.strWort().isEmpty());
    QVERIFY(round.tiles().isEmpty());
    QVERIFY(round.offered().isEmpty());
    QCOMPARE(round.chosenSlot(), -1);
    QCOMPARE(round.correctClicks() + round.wrongClicks(), 0);
}

QTEST_GUILESS_MAIN(TestRound)
#include "test_round.moc"
