// The word lists on the name entry screen: a picture button for each, the
// list too small to play greyed out, the child's choice by a click, and the
// board's five pictures from the chosen list. No choice where there is one
// list, or where the teacher fixed it.
#include "TestSupport.h"
#include "board/frmOberflaeche.h"
#include "session/Module1.h"
#include "speech/Speaker.h"
#include "welcome/FixedList.h"
#include "welcome/frmStart.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>

namespace {

// Five words per list, as many as the board shows; the "Zu klein" list gets a single picture.
const QStringList kAnimals = {"Maus", "Eule", "Igel", "Hund", "Affe"};
const QStringList kFood = {"Brot", "Eis", "Ei", "Nuss", "Apfel"};

// Records the text of each utterance instead of speaking it; it is installed through setSpeaker in
// initTestCase.
struct Voice : speech::Speaker {
    QStringList said;
    void say(const speech::Utterance &utterance) override { said << utterance.text; }
};

} // namespace

class TestListChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyListAsAPictureButton();
    void childPicksAListByItsPicture();
    void fixedByName_data();
    void fixedByName();
    void noChoiceWithOneListOrAFixedOne_data();
    void noChoiceWithOneListOrAFixedOne();

private:
    QPointer<welcome::frmStart> loadStart();
    // Created once for all tests, with each list as a subfolder of its picture folder.
    std::unique_ptr<testsupport::ProgramFolder> m_folder;
    Voice m_voice;
};

void TestListChoice::initTestCase()
{
    // Made once the tests run, so its log capture comes after Qt Test's own message handler.
    m_folder = std::make_unique<testsupport::ProgramFolder>();
    for (const QString &word : kAnimals)
        m_folder->addWordPicture("Tiere/" + word + ".png");
    for (const QString &word : kFood)
        m_folder->addWordPicture("Essen/" + word + ".png");
    m_folder->addWordPicture("Zu klein/Ball.png");
    // Tiles exist only for the ten words of the two usable lists.
    m_folder->addTilesFor(kAnimals + kFood);
    m_folder->addFrames();
    // One key and its text per line, separated by a tab; the texts for "name" and "liste" are what
    // m_voice expects to hear.
    m_folder->addFile("ansagen.txt", "name\tWie heißt du?\nliste\tWelche Bilder?\n");
    speech::setSpeaker(&m_voice);
}

void TestListChoice::init()
{
    testsupport::clearLog();
    // Cleared so no list is fixed at the start of a test; only fixedByName and the fixed row of
    // noChoiceWithOneListOrAFixedOne set it.
    Module1::strListe.clear();
    m_voice.said.clear();
}

void TestListChoice::cleanup()
{
    // Drops any modal answer still pending, so it cannot act on a window in the next test.
    testsupport::stopAnswering();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<platform::Form *>(w))
            form->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPointer<welcome::frmStart> TestListChoice::loadStart()
{
    QPointer<welcome::frmStart> start = platform::Form::load<welcome::frmStart>();
    start->showPlain();
    // A warning instead of QVERIFY, because QVERIFY returns from the function without a value and
    // so cannot be used in one that returns something.
    if (!QTest::qWaitForWindowActive(start))
        qWarning("the name entry did not become active");
    return start;
}

void TestListChoice::everyListAsAPictureButton()
{
    const QPointer<welcome::frmStart> start = loadStart();
    QVERIFY(start->lstListen);
    QStringList shown;
    for (const welcome::ListButton *button : start->lstListen->buttons())
        shown << QStringLiteral("%1 %2%3")
                     .arg(button->list().name, button->isEnabled() ? "" : "grau",
                          button->isChecked() ? "gewählt" : "");
    // Buttons come in the order Essen, Tiere, Zu klein, with the first one already chosen and the
    // one-picture list greyed out; for "Tiere " both parts are empty, which leaves the trailing
    // blank.
    QCOMPARE(shown, (QStringList{"Essen gewählt", "Tiere ", "Zu klein grau"}));
    // Each button shows its list's first picture, inside the screen's free stretch.
    for (const welcome::ListButton *button : start->lstListen->buttons()) {
        QVERIFY(!button->list().cover.isEmpty());
        // Button geometry is relative to lstListen, so it is shifted by the list's position into
        // the 800×600 screen.
        QVERIFY(QRect(0, 0, 800, 600).contains(button->geometry().translated(start->lstListen->pos())));
        QVERIFY(!button->geometry().translated(start->lstListen->pos()).intersects(start->cmdOK->geometry()));
        QVERIFY(!button->geometry().translated(start->lstListen->pos()).intersects(start->txtName->geometry()));
    }
    // The name, then the lists, then Weiter.
    QCOMPARE(start->txtName->nextInFocusChain(), start->lstListen->buttons().first());
    QCOMPARE(start->lstListen->buttons().last()->nextInFocusChain(), start->cmdOK);
    // Both announcements are spoken, the name question first.
    QCOMPARE(m_voice.said, (QStringList{QString::fromUtf8("Wie heißt du?"), "Welche Bilder?"}));
}

void TestListChoice::childPicksAListByItsPicture()
{
    const QPointer<welcome::frmStart> start = loadStart();
    // Index 1 and index 2 follow the order checked in everyListAsAPictureButton.
    welcome::ListButton *animals = start->lstListen->buttons().at(1);
    welcome::ListButton *tooSmall = start->lstListen->buttons().at(2);
    QTest::mouseClick(animals, Qt::LeftButton);
    QTest::mouseClick(tooSmall, Qt::LeftButton); // greyed: nothing happens
    QVERIFY(animals->isChecked() && !tooSmall->isChecked());

    QStringList offered;
    // Runs when the board is shown modally: it records the first round's log line, then unloads
    // the board so control comes back to the test.
    testsupport::answerNextModal([&](QWidget *modal) {
        QVERIFY(qobject_cast<board::frmOberflaeche *>(modal));
        offered = testsupport::logLinesStartingWith("round 1: ");
        qobject_cast<platform::Form *>(modal)->unload();
    });
    QTest::keyClicks(start->txtName, "Ida");
    // Enter submits the name, which moves on to the board.
    QTest::keyClick(start->txtName, Qt::Key_Return);

    QVERIFY(testsupport::logLines().contains(QStringLiteral("list \"Tiere\"")));
    QCOMPARE(Module1::strListe, m_folder->pictureFolder() + "/Tiere");
    QCOMPARE(offered.size(), 1);
    // mid(9) removes the nine-character prefix "round 1: ", and the five files are separated by "
    // | ".
    const QStringList files = offered.first().mid(9).split(" | ");
    QCOMPARE(files.size(), 5);
    for (const QString &file : files)
        QVERIFY2(kAnimals.contains(QFileInfo(file).completeBaseName()), qPrintable(file));
}

void TestListChoice::fixedByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // the list fixed, or empty: the child chooses
    QTest::addColumn<QString>("logged");
    QTest::newRow("the list") << "Tiere" << "Tiere" << "list \"Tiere\"";
    // The name matches regardless of letter case, but the stored path uses the folder's own
    // spelling.
    QTest::newRow("in other letters") << "TIERE" << "Tiere" << "list \"Tiere\"";
    // Refused with a log line because the list has fewer than five pictures; the child then
    // chooses.
    QTest::newRow("too small") << "Zu klein" << ""
                               << QString::fromUtf8("Die Liste „Zu klein“ aus den Einstellungen hat nur 1 verwendbares "
                                                    "Bild (nötig sind 5); das Kind wählt die Liste selbst.");
    QTest::newRow("not there") << "Woche 9" << ""
                               << QString::fromUtf8("Die Liste „Woche 9“ aus den Einstellungen gibt es im Bilderordner "
                                                    "nicht; das Kind wählt die Liste selbst.");
    QTest::newRow("a name that is no plain text") << "Woche\n9" << ""
                                                  << QString::fromUtf8("Die Liste „Woche\\u{a}9“ aus den Einstellungen "
                                                                       "gibt es im Bilderordner nicht; das Kind wählt "
                                                                       "die Liste selbst.");
}

void TestListChoice::fixedByName()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, logged);
    // fixList returns true only when it sets a folder; on a refusal it leaves strListe empty.
    QCOMPARE(welcome::fixList(name), !folder.isEmpty());
    QCOMPARE(Module1::strListe, folder.isEmpty() ? QString() : m_folder->pictureFolder() + u'/' + folder);
    QCOMPARE(testsupport::logLines(), QStringList{logged});
    // Without a fixed list the child chooses.
    const QPointer<welcome::frmStart> start = loadStart();
    // The picture buttons exist only when no list is fixed.
    QCOMPARE(start->lstListen == nullptr, !folder.isEmpty());
}

void TestListChoice::noChoiceWithOneListOrAFixedOne_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::newRow("one list") << false;
    QTest::newRow("the teacher's fixed list") << true;
}

void TestListChoice::noChoiceWithOneListOrAFixedOne()
{
    QFETCH(bool, fixed);
    // A second folder holding only the food list; the expected path below shows that the screen
    // reads this folder's pictures.
    testsupport::ProgramFolder only;
    for (const QString &word : kFood)
        only.addWordPicture("Essen/" + word + ".png");
    if (fixed)
        Module1::strListe = m_folder->pictureFolder() + "/Tiere";
    const QPointer<welcome::frmStart> start = loadStart();
    QVERIFY(!start->lstListen);
    // With a single list, that list is taken without asking; a fixed list is kept as set.
    QCOMPARE(Module1::strListe, fixed ? m_folder->pictureFolder() + "/Tiere" : only.pictureFolder() + "/Essen");
    // With no list buttons, focus goes straight from the name to Weiter.
    QCOMPARE(start->txtName->nextInFocusChain(), start->cmdOK);
}

QTEST_MAIN(TestListChoice)
#include "test_list_choice.moc"
