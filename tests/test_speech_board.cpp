// When the board speaks: the word as the tiles appear, on a click on the pot
// while they lie out, and when the word is complete, the sound of each tile
// clicked, right or wrong, and the phrases that lead the child through a
// round; never otherwise, never muted.
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "session/Module1.h"
#include "speech/Speaker.h"
#include "speech/TileSounds.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Recorder : speech::Speaker {
    QStringList words;
    void say(const speech::Utterance &utterance) override { words << utterance.text; }
};

} // namespace

class TestSpeechBoard : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testsupport::stopAnswering();
        speech::setSpeaker(nullptr);
        speech::setMuted(false);
        speech::forgetSounds();
    }
    void speaksAtTheRightMoments_data();
    void speaksAtTheRightMoments();
};

void TestSpeechBoard::speaksAtTheRightMoments_data()
{
    QTest::addColumn<bool>("muted");
    QTest::newRow("heard") << false;
    QTest::newRow("--mute") << true;
}

void TestSpeechBoard::speaksAtTheRightMoments()
{
    QFETCH(bool, muted);
    testsupport::ProgramFolder folder;
    for (int i = 1; i <= 5; ++i)
        folder.addWordPicture("Schule" + QString::number(i) + ".png");
    folder.addTilesFor({"Schule"});
    folder.addFrames();
    folder.addFile("ansagen.txt", "bild\tBild!\nnochmal\tNochmal!\nrichtig\tRichtig!\nweiter\tPfeil!\n");
    folder.addFile("laute.txt", "sch\t[[SSS]]\nu\t[[u:]]\nl\t[[lll]]\ne\t[[e:]]\n");
    speech::forgetSounds();
    board::seedRandom(3);
    testsupport::clearLog();
    Module1::strName = "Mia";
    Module1::bytRunden = 0;
    Recorder recorder;
    speech::setSpeaker(&recorder);
    speech::setMuted(muted);
    QStringList richtigOpenedAfter; // what had been said when the praise opened
    testsupport::answerEveryModal([&](QWidget *w) {
        if (auto *richtig = qobject_cast<screens::frmRichtig *>(w)) {
            richtigOpenedAfter = recorder.words;
            QTest::mouseClick(richtig->Label1, Qt::LeftButton);
        } else if (auto *fehler = qobject_cast<screens::frmFehler *>(w)) {
            QTest::keyClick(fehler, Qt::Key_Return);
        }
    });

    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    const auto potClick = [&] { QTest::mouseClick(b->picBox[0], Qt::LeftButton); };
    potClick(); // before a picture is chosen
    b->picBilder_Click(2);
    while (b->Timer1->isActive())
        b->Timer1_Timer();
    for (int tick = 0; b->tmrBox->isActive(); ++tick) {
        if (tick == 40)
            potClick(); // while the pot shakes
        b->tmrBox_Timer();
    }
    QCOMPARE(recorder.words, muted ? QStringList() : QStringList({"Bild!", "Schule"}));

    const QList<int> order = testsupport::tilesInSpellingOrder();
    b->picLetter_Click(order[0]); // "Sch": the capital finds its small letters' sound
    potClick();
    potClick();
    QCOMPARE(recorder.words, muted ? QStringList() : QStringList({"Bild!", "Schule", "[[SSS]]", "Schule", "Schule"}));
    b->picLetter_Click(order[2]); // wrong: the child hears the "l" it chose, then the comfort
    QCOMPARE(recorder.words.mid(5), muted ? QStringList() : QStringList({"[[lll]]", "Nochmal!"}));
    const quint8 punkte = Module1::bytPunkte;
    const quint8 fehler = Module1::bytFehler;
    for (int unit = 1; unit < order.size(); ++unit)
        b->picLetter_Click(order[unit]);
    QCOMPARE(Module1::bytPunkte, quint8(punkte + order.size() - 1)); // the pot counted nothing
    QCOMPARE(Module1::bytFehler, fehler);
    potClick(); // complete, tiles still gliding
    QTRY_VERIFY_WITH_TIMEOUT(!b->cmdWeiter->isHidden(), 10000);
    potClick(); // after the praise
    const QStringList spoken = {"Bild!",  "Schule", "[[SSS]]", "Schule",  "Schule", "[[lll]]", "Nochmal!",
                                "[[u:]]", "[[lll]]", "[[e:]]", "Richtig!", "Schule"};
    QCOMPARE(richtigOpenedAfter, muted ? QStringList() : spoken);
    QCOMPARE(recorder.words, muted ? QStringList() : spoken + QStringList{"Pfeil!"});
    const QStringList sounds = {"sound \"Sch\"", "sound \"l\"", "sound \"u\"", "sound \"l\"", "sound \"e\""};
    QCOMPARE(testsupport::logLinesStartingWith("sound "), muted ? QStringList() : sounds);
    QCOMPARE(testsupport::logLinesStartingWith("speak ").size() + testsupport::logLinesStartingWith("sound ").size(),
             recorder.words.size());
    if (!muted)
        QCOMPARE(testsupport::logLinesStartingWith("speak ").at(1), QString("speak \"Schule\""));

    b->cmdWeiter_Click(); // next round: the pot is silent again until the tiles lie out
    potClick();
    QCOMPARE(recorder.words.size(), muted ? 0 : 14);
    if (!muted)
        QCOMPARE(recorder.words.last(), QString("Bild!"));
    b->unload();
    delete b.data();
}

QTEST_MAIN(TestSpeechBoard)
#include "test_speech_board.moc"
