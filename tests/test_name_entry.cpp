// The name entry screen: which names start a game, Enter as "Weiter", and
// "X" closing the screen without a game.
#include "TestSupport.h"

#include "board/Module1.h"
#include "board/frmOberflaeche.h"
#include "screens/frmStart.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

// Types text key by key, as a child does (umlauts included).
void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

class TestNameEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensReadyForTyping();
    void nameCheck_data();
    void nameCheck();
    void closeWithoutGame();

private:
    // Made once the tests run: the folder also starts the log capture, which
    // Qt Test's own message handler would replace if it came earlier.
    std::unique_ptr<testsupport::ProgramFolder> m_folder;
    QPointer<frmStart> m_start;
};

void TestNameEntry::initTestCase()
{
    // Enough for the board to lay out its first round.
    m_folder = std::make_unique<testsupport::ProgramFolder>();
    const QStringList words = {"Ball", "Maus", "Eule", "Hund", "Igel"};
    for (const QString &word : words)
        m_folder->addWordPicture(word + QStringLiteral(".png"));
    m_folder->addTilesFor(words);
    m_folder->addFrames();
}

void TestNameEntry::init()
{
    testsupport::clearLog();
    Module1::strName = QStringLiteral("vorher");
    m_start = platform::Form::load<frmStart>();
    m_start->showPlain();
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
    QVERIFY(m_start->cmdOK->isDefault());
    QCOMPARE(m_start->txtName->nextInFocusChain(), m_start->cmdOK);
}

void TestNameEntry::nameCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("byEnter");

    // Only emptiness and length decide; an accepted name is kept as typed.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("empty, Enter") << "" << false << true;
    QTest::newRow("1 character") << "A" << true << false;
    QTest::newRow("15 characters") << "Maximilianchen1" << true << false;
    QTest::newRow("16 characters") << "Maximilianchen12" << false << false;
    QTest::newRow("16 characters, Enter") << "Maximilianchen12" << false << true;
    QTest::newRow("blanks only") << "   " << true << false;
    QTest::newRow("leading and trailing blanks") << "  Tom " << true << false;
    QTest::newRow("digits and punctuation") << "007?!" << true << false;
    QTest::newRow("markup") << "<b>Tom</b>" << true << false;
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
    Qt::TextFormat greetingFormat = Qt::RichText;
    bool boardWasModal = false;
    testsupport::answerNextModal([&](QWidget *modal) {
        auto *board = qobject_cast<frmOberflaeche *>(modal);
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
    }
}

void TestNameEntry::closeWithoutGame()
{
    type(m_start->txtName, QStringLiteral("Tom"));
    QTest::mouseClick(m_start->cmdAbbr, Qt::LeftButton);

    QVERIFY(!m_start || m_start->isUnloaded());
    QCOMPARE(platform::Form::loadedCount(), 0);
    QCOMPARE(Module1::strName, QStringLiteral("vorher"));
    QVERIFY(!testsupport::logLines().contains(QStringLiteral("load frmOberflaeche")));
}

QTEST_MAIN(TestNameEntry)
#include "test_name_entry.moc"
