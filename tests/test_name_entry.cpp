// The name entry screen: which names start a game, Enter as "Weiter", and
// "X" closing the screen without a game.
#include "TestSupport.h"

#include "board/frmOberflaeche.h"
#include "platform/Log.h"
#include "session/Module1.h"
#include "speech/Speaker.h"
#include "welcome/ChildName.h"
#include "welcome/frmStart.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

// Types text key by key, as a child does (umlauts included).
void type(QWidget *w, const QString &text)
{
    // The key code comes from the upper-case character and the text from the character as typed;
    // for 'ö' the key is the code of 'Ö' and the text is "ö".
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

class TestNameEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Removes m_voice from the speech module before the test object, which owns it, is destroyed.
    void cleanupTestCase() { speech::setSpeaker(nullptr); }
    void init();
    void cleanup();
    void opensReadyForTyping();
    void nameCheck_data();
    void nameCheck();
    void nameRule_data();
    void nameRule();
    void boxKeepsOutControls_data();
    void boxKeepsOutControls();
    void logLineStaysOneLine();
    void closeWithoutGame();

private:
    // Made once the tests run: the folder also starts the log capture, which
    // Qt Test's own message handler would replace if it came earlier.
    std::unique_ptr<testsupport::ProgramFolder> m_folder;
    // Reads as null once the screen is deleted, which the checks after unloading rely on.
    QPointer<welcome::frmStart> m_start;
    struct : speech::Speaker {
        QStringList said;
        void say(const speech::Utterance &utterance) override { said << utterance.text; }
    } m_voice;
};

void TestNameEntry::initTestCase()
{
    // Enough for the board to lay out its first round.
    m_folder = std::make_unique<testsupport::ProgramFolder>();
    // Five pictures, as many as the board's first round needs.
    const QStringList words = {"Ball", "Maus", "Eule", "Hund", "Igel"};
    for (const QString &word : words)
        m_folder->addWordPicture(word + QStringLiteral(".png"));
    m_folder->addTilesFor(words);
    m_folder->addFrames();
    // "name-fehlt" is the announcement that nameCheck expects to hear after a refused name.
    m_folder->addFile("ansagen.txt", "name\tWie heißt du?\nname-fehlt\tDein Name fehlt.\n");
    speech::setSpeaker(&m_voice);
}

void TestNameEntry::init()
{
    testsupport::clearLog();
    // A known earlier value, so tests can see that a refused or cancelled entry leaves the name
    // unchanged.
    Module1::strName = QStringLiteral("vorher");
    m_voice.said.clear();
    m_start = platform::Form::load<welcome::frmStart>();
    m_start->showPlain();
    // Every test starts with a freshly loaded, active name entry screen.
    QVERIFY(QTest::qWaitForWindowActive(m_start));
}

void TestNameEntry::cleanup()
{
    testsupport::stopAnswering();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<platform::Form *>(w))
            form->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNameEntry::opensReadyForTyping()
{
    QCOMPARE(QApplication::focusWidget(), m_start->txtName);
    // As the default button, cmdOK receives Enter pressed in the box, so Enter acts as "Weiter".
    QVERIFY(m_start->cmdOK->isDefault());
    QCOMPARE(m_start->txtName->nextInFocusChain(), m_start->cmdOK);
}

void TestNameEntry::nameCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("byEnter");

    // Only emptiness and length decide; an accepted name is kept as typed
    // (the rule's own table is below).
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("empty, Enter") << "" << false << true;
    QTest::newRow("1 character") << "A" << true << false;
    // Fourteen letters plus one digit, exactly the 15-character limit; the row below with 16 is
    // refused.
    QTest::newRow("15 characters") << "Maximilianchen1" << true << false;
    QTest::newRow("16 characters") << "Maximilianchen12" << false << false;
    QTest::newRow("16 characters, Enter") << "Maximilianchen12" << false << true;
    // Blanks count as characters and are not trimmed, so a name of blanks only is accepted.
    QTest::newRow("blanks only") << "   " << true << false;
    QTest::newRow("leading and trailing blanks") << "  Tom " << true << false;
    QTest::newRow("digits and punctuation") << "007?!" << true << false;
    QTest::newRow("markup") << "<b>Tom</b>" << true << false;
    // The greeting must show "%1" literally, which rules out placeholder substitution with the
    // name.
    QTest::newRow("placeholder") << "Tom%1" << true << false;
    QTest::newRow("placeholders only, Enter") << "%2%1" << true << true;
    QTest::newRow("umlauts, Enter") << "Jörg Ähm" << true << true;
}

void TestNameEntry::nameCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, byEnter);

    QString greeting;
    // It starts as RichText, so the later check proves that the board itself set PlainText.
    Qt::TextFormat greetingFormat = Qt::RichText;
    bool boardWasModal = false;
    testsupport::answerNextModal([&](QWidget *modal) {
        auto *board = qobject_cast<board::frmOberflaeche *>(modal);
        QVERIFY(board);
        boardWasModal = board->isModal();
        greeting = board->lblPunkte->text();
        greetingFormat = board->lblPunkte->textFormat();
        board->unload();
    });

    type(m_start->txtName, typed);
    QCOMPARE(m_start->txtName->text(), typed);
    if (byEnter) {
        QTest::keyClick(m_start->txtName, Qt::Key_Return);
    } else {
        // The focus elsewhere first: a rejection has to bring it back.
        m_start->cmdAbbr->setFocus();
        QTest::mouseClick(m_start->cmdOK, Qt::LeftButton);
    }

    const QStringList lines = testsupport::logLines();
    if (accepted) {
        QCOMPARE(Module1::strName, typed);
        QVERIFY(!m_start || m_start->isUnloaded());
        QVERIFY(lines.indexOf(QStringLiteral("unload frmStart")) >= 0);
        // The name screen is unloaded before the board is loaded.
        QVERIFY(lines.indexOf(QStringLiteral("unload frmStart")) < lines.indexOf(QStringLiteral("load frmOberflaeche")));
        // The board was shown modally and greets with the name as plain text.
        QVERIFY(boardWasModal);
        QCOMPARE(greeting, QStringLiteral("Hallo ") + typed);
        QCOMPARE(greetingFormat, Qt::PlainText);
    } else {
        QCOMPARE(Module1::strName, QStringLiteral("vorher"));
        QVERIFY(m_start && !m_start->isUnloaded() && m_start->isVisible());
        QCOMPARE(m_start->txtName->text(), QString());
        QCOMPARE(QApplication::focusWidget(), m_start->txtName);
        QVERIFY(!lines.contains(QStringLiteral("load frmOberflaeche")));
        // Said, and shown: the box flashes and ends as it was.
        QCOMPARE(m_voice.said, QStringList({"Wie heißt du?", "Dein Name fehlt."}));
        // QTRY polls while running the event loop: first the style sheet is set within one second,
        // then it is cleared again within three.
        QTRY_VERIFY_WITH_TIMEOUT(!m_start->txtName->styleSheet().isEmpty(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(m_start->txtName->styleSheet().isEmpty(), 3000);
    }
}

// What a person sees is counted, and what a person cannot see never enters
// the name: the name kept, or empty where the name is refused.
void TestNameEntry::nameRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Four combining marks make 19 UTF-16 units, but only 15 visible characters, so the name is
    // accepted and kept composed.
    const QString zoe = QString::fromUtf8("Zoe\u0308-Anai\u0308s Mu\u0308lle\u0301"); // decomposed, 19 units
    QTest::newRow("decomposed accents, 15 seen") << zoe << QString::fromUtf8("Zoë-Anaïs Müllé");
    QTest::newRow("composed, 15") << QString::fromUtf8("Zoë-Anaïs Müllé") << QString::fromUtf8("Zoë-Anaïs Müllé");
    // The emoji takes two UTF-16 units but counts as one character: 14 + 1 = 15 is kept, while 15
    // + 1 = 16 in the next row is refused.
    QTest::newRow("15 with an emoji") << QString::fromUtf8("Maximilianchen🐱") << QString::fromUtf8("Maximilianchen🐱");
    QTest::newRow("16 with an emoji") << QString::fromUtf8("Maximilianchen1🐱") << QString();
    const QString family = QString::fromUtf8("👨\u200d👩\u200d👧");
    // The joiners inside the family emoji stay, and the whole sequence counts as one character.
    QTest::newRow("a family emoji counts one") << QString("Mia") + family << QString("Mia") + family;
    QTest::newRow("14 and a family") << QString("Maximilianchen") + family << QString("Maximilianchen") + family;
    QTest::newRow("15 and a family") << QString("Maximilianchen1") + family << QString();
    QTest::newRow("skin tone and joiner") << QString::fromUtf8("Ida👩🏽\u200d🚀") << QString::fromUtf8("Ida👩🏽\u200d🚀");
    // A joiner between plain letters joins nothing visible and is removed.
    QTest::newRow("a joiner between letters goes") << QString::fromUtf8("Ti\u200dm") << QString("Tim");
    QTest::newRow("pasted line break") << QString("Tom\nTim") << QString("Tom Tim");
    // The run of CR, LF and tab becomes one blank, just as the single line break above does.
    QTest::newRow("pasted CR LF and tab") << QString("Tom\r\n\tTim") << QString("Tom Tim");
    // NUL is removed without leaving a blank in its place.
    QTest::newRow("NUL") << QString::fromUtf16(u"Leo\0Max", 7) << QString("LeoMax");
    // Only the escape character goes; the printable characters after it stay.
    QTest::newRow("escape sequence") << QString("\x1b[31mRot\x1b[0m") << QString("[31mRot[0m");
    QTest::newRow("right-to-left override") << QString::fromUtf8("Ben\u202etxt.exe") << QString("Bentxt.exe");
    // With every character removed nothing remains, so the name is refused.
    QTest::newRow("only controls") << QString("\x01\x02\u200b") << QString();
    QTest::newRow("15 plain") << QString("Maximilianchen1") << QString("Maximilianchen1");
    QTest::newRow("16 plain") << QString("Maximilianchen12") << QString();
    // One combining accent makes 16 units but 15 visible characters, so the name is kept in
    // composed form.
    QTest::newRow("16 units, 15 seen") << QString::fromUtf8("Maximilianche\u0301n1") << QString::fromUtf8("Maximilianchén1");
}

void TestNameEntry::nameRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const std::optional<QString> name = welcome::acceptedName(typed);
    QCOMPARE(name.value_or(QString()), kept);
    if (name)
        QCOMPARE(*name, name->normalized(QString::NormalizationForm_C));
}

// Pasted or typed, controls never reach the box; the box then takes the name.
void TestNameEntry::boxKeepsOutControls_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pasted line break") << QString("Tom\nTim") << QString("Tom Tim");
    QTest::newRow("pasted NUL") << QString::fromUtf16(u"Leo\0Max", 7) << QString("LeoMax");
    QTest::newRow("pasted escape") << QString("\x1b[1mIda") << QString("[1mIda");
    QTest::newRow("zero-width space") << QString::fromUtf8("Li\u200bNa") << QString("LiNa");
}

void TestNameEntry::boxKeepsOutControls()
{
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    // insert puts the whole text in at once, the way a paste does, which skips the per-key path.
    m_start->txtName->insert(entered); // what a paste does
    QCOMPARE(m_start->txtName->text(), shown);
    m_start->txtName->clear();
    type(m_start->txtName, QStringLiteral("A"));
    // A zero-width space arrives as text with an unknown key code, and the box drops it.
    QTest::sendKeyEvent(QTest::Click, m_start->txtName, Qt::Key_unknown, QStringLiteral("\u200b"), Qt::NoModifier);
    type(m_start->txtName, QStringLiteral("B"));
    QCOMPARE(m_start->txtName->text(), QStringLiteral("AB"));
}

// Whatever a name holds, its log line stays one line.
void TestNameEntry::logLineStaysOneLine()
{
    QCOMPARE(platform::printable(QString::fromUtf16(u"Tom\nTim\0\x1b[31m", 13)),
             QStringLiteral("Tom\\u{a}Tim\\u{0}\\u{1b}[31m"));
    QCOMPARE(platform::printable(QStringLiteral("C:\\x")), QStringLiteral("C:\\u{5c}x"));
    // Letters with accents, emoji and markup pass through unchanged.
    QCOMPARE(platform::printable(QString::fromUtf8("Zoë 🐱 <b>")), QString::fromUtf8("Zoë 🐱 <b>"));
}

void TestNameEntry::closeWithoutGame()
{
    type(m_start->txtName, QStringLiteral("Tom"));
    QTest::mouseClick(m_start->cmdAbbr, Qt::LeftButton);

    QVERIFY(!m_start || m_start->isUnloaded());
    // Cancelling leaves no form loaded at all.
    QCOMPARE(platform::Form::loadedCount(), 0);
    QCOMPARE(Module1::strName, QStringLiteral("vorher"));
    QVERIFY(!testsupport::logLines().contains(QStringLiteral("load frmOberflaeche")));
}

QTEST_MAIN(TestNameEntry)
#include "test_name_entry.moc"
