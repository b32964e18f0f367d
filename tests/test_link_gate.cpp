// The parental gate in front of the splash screen's links: the number it
// asks for in words, what its box takes, the adult's step that opens the
// link, the ways it closes without opening, and a child's random clicks and
// keys that never get through it nor lead on from the splash screen.
#include "TestSupport.h"

#include "links/LinkTarget.h"
#include "links/NumberWords.h"
#include "links/frmTor.h"
#include "welcome/frmSplash.h"

#include <QApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

const QString kSchool = QStringLiteral("www.grundschule-tarnholt.example");

// The adult's step: the number in digits, then "Öffnen".
void typeNumberAndOpen(links::frmTor *gate, const QString &digits)
{
    // keyClicks sends one key event per character, so the box's per-key handling applies just as
    // it would to a person typing the digits.
    QTest::keyClicks(gate->txtZahl, digits);
    QTest::mouseClick(gate->cmdOeffnen, Qt::LeftButton);
}

// True when some top-level widget is a platform::Form with this form name that is not unloaded; an
// unloaded form still in the list does not count.
bool anyWindowNamed(const QString &form)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](QWidget *w) {
        auto *f = qobject_cast<platform::Form *>(w);
        return f && f->formName() == form && !f->isUnloaded();
    });
}

} // namespace

class TestLinkGate : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void numberWords_data();
    void numberWords();
    void asksInWords();
    void boxTakesThreeTypedDigits_data();
    void boxTakesThreeTypedDigits();
    void adultsStepOpensOnce();
    void closesWithoutOpening_data();
    void closesWithoutOpening();
    void randomClicksAndKeysOpenNothing();

private:
    links::frmTor *openGate(const QString &target = kSchool);
    // Plain window that parents every gate opened by openGate; it is shown in init so a gate can
    // become active over it, and deleted in cleanup only after all forms are unloaded.
    QWidget *m_owner = nullptr;
    // Every URL handed to the substituted opener, in order; an empty list means nothing got
    // through the gate.
    QList<QUrl> m_opened;
};

void TestLinkGate::init()
{
    testsupport::clearLog();
    m_opened.clear();
    // The opener is replaced by one that only records and reports success, so no browser or mail
    // program starts; cleanup puts back the default with an empty function.
    links::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    links::frmTor::seedNumbers(20240611);
    m_owner = new QWidget;
    m_owner->resize(656, 475);
    // Shown so the modal gate has a visible owner to sit over; asksInWords waits for the gate's
    // window to become active.
    m_owner->show();
}

void TestLinkGate::cleanup()
{
    // Unloads every form a test left behind, gates and splash screens alike, so the next test
    // starts with none.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<platform::Form *>(w))
            form->unload();
    }
    // Carries out pending deferred deletions now, because no event loop runs between test
    // functions to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_owner;
    m_owner = nullptr;
    links::setUrlOpener({});
}

links::frmTor *TestLinkGate::openGate(const QString &target)
{
    // The gate gets the owner as parent and the target to open; asksInWords checks that it is
    // still a separate modal window.
    auto *gate = platform::Form::load<links::frmTor>(m_owner, target);
    gate->showGate();
    return gate;
}

// Rows cover the irregular forms: elf and zwölf, shortened stems in sechzehn, siebzehn and
// siebzig, dreißig, the ones before "und" and the tens, "ein" before hundert, and "eins" or "elf"
// after it.
void TestLinkGate::numberWords_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("word");
    QTest::newRow("10") << 10 << "zehn";
    QTest::newRow("11") << 11 << "elf";
    QTest::newRow("12") << 12 << "zwölf";
    QTest::newRow("16") << 16 << "sechzehn";
    QTest::newRow("17") << 17 << "siebzehn";
    QTest::newRow("20") << 20 << "zwanzig";
    QTest::newRow("21") << 21 << "einundzwanzig";
    QTest::newRow("30") << 30 << "dreißig";
    QTest::newRow("47") << 47 << "siebenundvierzig";
    QTest::newRow("66") << 66 << "sechsundsechzig";
    QTest::newRow("70") << 70 << "siebzig";
    QTest::newRow("99") << 99 << "neunundneunzig";
    QTest::newRow("100") << 100 << "einhundert";
    QTest::newRow("101") << 101 << "einhunderteins";
    QTest::newRow("111") << 111 << "einhundertelf";
    QTest::newRow("200") << 200 << "zweihundert";
    QTest::newRow("347") << 347 << "dreihundertsiebenundvierzig";
    QTest::newRow("910") << 910 << "neunhundertzehn";
    QTest::newRow("999") << 999 << "neunhundertneunundneunzig";
}

void TestLinkGate::numberWords()
{
    QFETCH(int, number);
    QFETCH(QString, word);
    QCOMPARE(links::germanNumberWord(number), word);
}

void TestLinkGate::asksInWords()
{
    links::frmTor *gate = openGate();
    QVERIFY(QTest::qWaitForWindowActive(gate));
    QVERIFY(gate->isModal());
    QVERIFY(gate->isWindow() && gate->parentWidget() == m_owner);
    // Always three digits, which matches the box accepting no more than three.
    QVERIFY(gate->number() >= 100 && gate->number() <= 999);
    // The question gives the number as a word only, so an adult has to turn it into digits; for
    // example, 347 is asked as "dreihundertsiebenundvierzig".
    QCOMPARE(gate->lblFrage->text(), QStringLiteral("Für Erwachsene: Um die Seite zu öffnen, geben Sie die Zahl %1 in Ziffern ein.")
                                         .arg(links::germanNumberWord(gate->number())));
    // Focus starts in the box, so digits can be typed without first clicking into it.
    QCOMPARE(QApplication::focusWidget(), gate->txtZahl);
    QCOMPARE(gate->cmdOeffnen->text(), QStringLiteral("Öffnen"));
    QCOMPARE(gate->cmdZurueck->text(), QStringLiteral("Zurück"));
    // Exactly one load line: showing the gate loaded no form but frmTor.
    QCOMPARE(testsupport::logLinesStartingWith(QStringLiteral("load")), QStringList{QStringLiteral("load frmTor")});
    gate->closeUnopened();

    // A mail target changes the wording of the question but not the number it asks for.
    gate = openGate(links::contactMailTarget());
    QVERIFY(gate->lblFrage->text().startsWith(QStringLiteral("Für Erwachsene: Um eine E-Mail zu schreiben, geben Sie die Zahl ")));
}

void TestLinkGate::boxTakesThreeTypedDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("holds");
    // '#' stands for Backspace, '\r' for Enter.
    QTest::newRow("three digits") << "347" << "347";
    // A fourth digit is dropped and the three already in the box stay.
    QTest::newRow("no fourth digit") << "3471" << "347";
    // The letter clears "34", so only the 7 typed after it remains.
    QTest::newRow("a letter empties it") << "34a7" << "7";
    QTest::newRow("a blank empties it") << "347 " << "";
    // Enter clears even three right-looking digits and does not send them.
    QTest::newRow("Enter empties it") << "347\r" << "";
    // Backspace removes the 8 and the 7 takes its place, giving "347".
    QTest::newRow("Backspace corrects") << "348#7" << "347";
}

void TestLinkGate::boxTakesThreeTypedDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, holds);

    links::frmTor *gate = openGate();
    // One character per key event, with '#' and '\r' sent as real Backspace and Return keys
    // instead of as text.
    for (const QChar c : typed) {
        if (c == u'#')
            QTest::keyClick(gate->txtZahl, Qt::Key_Backspace);
        else if (c == u'\r')
            QTest::keyClick(gate->txtZahl, Qt::Key_Return);
        else
            QTest::keyClicks(gate->txtZahl, QString(c));
    }
    QCOMPARE(gate->txtZahl->text(), holds);
    // Whatever the box holds, typing alone never closes the gate or opens the target.
    QVERIFY(!gate->isUnloaded());
    QVERIFY(m_opened.isEmpty());
}

void TestLinkGate::adultsStepOpensOnce()
{
    // QPointer because opening the target may delete the gate; the pointer then reads as null.
    QPointer<links::frmTor> gate = openGate();
    const int asked = gate->number();

    // A wrong number: nothing opens, the box empties and another number is asked.
    typeNumberAndOpen(gate, QString::number(asked == 999 ? 998 : asked + 1));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!gate->isUnloaded());
    QCOMPARE(gate->txtZahl->text(), QString());
    // After a miss the gate asks a new number and rewrites the question to match it.
    QVERIFY(gate->number() != asked);
    QVERIFY(gate->lblFrage->text().contains(links::germanNumberWord(gate->number())));

    // The right number and Enter alone: still nothing.
    QTest::keyClicks(gate->txtZahl, QString::number(gate->number()));
    // Enter is no substitute for "Öffnen"; it also empties the box, so the number is typed again
    // below.
    QTest::keyClick(gate->txtZahl, Qt::Key_Return);
    QVERIFY(m_opened.isEmpty());

    typeNumberAndOpen(gate, QString::number(gate->number()));
    // Exactly one URL: the gate opens the target once and adds a scheme to the bare host.
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("http://") + kSchool)});
    QVERIFY(!gate || gate->isUnloaded());
    const QStringList lines = testsupport::logLinesStartingWith(QStringLiteral("link "));
    // The log quotes the target as stored, without the scheme that was added for opening.
    QCOMPARE(lines, QStringList{QStringLiteral("link \"%1\" opened").arg(kSchool)});
    QVERIFY(testsupport::logLines().contains(QStringLiteral("unload frmTor")));
}

void TestLinkGate::closesWithoutOpening_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Zurück") << "back";
    QTest::newRow("half a minute") << "timeout";
}

void TestLinkGate::closesWithoutOpening()
{
    QFETCH(QString, how);

    QPointer<links::frmTor> gate = openGate(links::contactMailTarget());
    // Half a minute in milliseconds, counting from the moment the gate is shown.
    QCOMPARE(gate->tmrZu->interval(), 30'000);
    QVERIFY(gate->tmrZu->isActive());
    // The right number in the box, but not sent.
    QTest::keyClicks(gate->txtZahl, QString::number(gate->number()));
    if (how == u"back")
        QTest::mouseClick(gate->cmdZurueck, Qt::LeftButton);
    else
        emit gate->tmrZu->tick();

    QVERIFY(!gate || gate->isUnloaded());
    // After closing, the owner has no open gate left.
    QVERIFY(!links::frmTor::openGateOf(m_owner));
    QVERIFY(m_opened.isEmpty());
    // Closing writes one "not opened" line with the mail target.
    QCOMPARE(testsupport::logLinesStartingWith(QStringLiteral("link ")),
             QStringList{QStringLiteral("link \"mailto:brisko@bk-velmor.example\" not opened")});
}

// A child at the keyboard and the mouse while the gate is open: clicks
// anywhere on it, digits, letters, Enter, Tab, Escape. Whenever the gate
// goes ("Zurück" was hit), a click on a link brings it back.
void TestLinkGate::randomClicksAndKeysOpenNothing()
{
    // Loaded without a parent, as a top-level window of its own.
    QPointer<welcome::frmSplash> splash = platform::Form::load<welcome::frmSplash>();
    splash->showPlain();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    // The four links on the splash screen; each time no gate is open, one of them is picked at
    // random and clicked.
    QWidget *links[] = {splash->LinkVelmor1, splash->LinkVelmor21, splash->LinkTarnholt1, splash->MailBrisko1};

    // Editing and navigation keys plus the digits 0 to 9 and the letters A to Z, 46 keys in all.
    QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backspace,
                           Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up};
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        keys << Qt::Key(k);
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        keys << Qt::Key(k);

    // A fixed seed, so every run makes the same sequence of clicks and keys.
    QRandomGenerator dice(7);
    int gates = 0;
    int tries = 0;
    for (int event = 0; event < 1000; ++event) {
        // The gate may have closed on the previous event, so it is looked up again each time.
        links::frmTor *gate = links::frmTor::openGateOf(splash);
        if (!gate) {
            QWidget *link = links[dice.bounded(4)];
            // The click goes through the splash screen's window at a point inside the link, mapped
            // into splash coordinates, so it is dispatched as a real click would be.
            QTest::mouseClick(splash->windowHandle(), Qt::LeftButton, {}, link->mapTo(splash, QPoint(10, 6)));
            gate = links::frmTor::openGateOf(splash);
            QVERIFY2(gate, "a click on a link showed no gate");
            ++gates;
        }
        QWindow *window = gate->windowHandle();
        // About half the events are clicks at random points on the gate and half are random keys.
        if (dice.bounded(2) == 0) {
            const QPoint at(dice.bounded(gate->width()), dice.bounded(gate->height()));
            // Counts the clicks whose point lies inside the "Öffnen" button's geometry, so the end
            // of the test can tell that the button was really hit.
            tries += gate->cmdOeffnen->geometry().contains(at);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(window, keys.at(dice.bounded(int(keys.size()))));
        }
        // Checked after every single event, so a failure names the event count at which something
        // opened.
        QVERIFY2(m_opened.isEmpty(), qPrintable(QStringLiteral("opened after %1 events").arg(event + 1)));
        QVERIFY2(splash && !splash->isUnloaded(), "a key or click on the gate led on from the splash screen");
    }
    // The run met the gate's buttons often enough to mean something.
    QVERIFY(gates > 5);
    QVERIFY(tries > 5);
    // No name entry screen appeared, so nothing led on past the splash screen.
    QVERIFY(!anyWindowNamed(QStringLiteral("frmStart")));
    // No log line reports a link as opened.
    QVERIFY(testsupport::logLinesStartingWith(QStringLiteral("link ")).filter(QStringLiteral("\" opened")).isEmpty());
}

QTEST_MAIN(TestLinkGate)
#include "test_link_gate.moc"
