// The splash screen: its layout after loading, and what leads on to the name
// entry screen (a click anywhere off the links, a character key, one minute)
// and what does not (the links, which show the parental gate, and keys
// without a character); the minute also ends an open gate.
#include "TestSupport.h"

#include "links/LinkTarget.h"
#include "links/frmTor.h"
#include "platform/Units.h"
#include "welcome/frmSplash.h"
#include "welcome/frmStart.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

QList<welcome::frmStart *> openNameScreens()
{
    QList<welcome::frmStart *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *s = qobject_cast<welcome::frmStart *>(w); s && !s->isUnloaded())
            found << s;
    }
    return found;
}

// A point inside a control of the splash screen, in window coordinates.
QPoint inside(welcome::frmSplash *splash, QWidget *control, QPoint offset = {10, 6})
{
    return control->mapTo(splash, offset);
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutAfterLoad();
    void texts();
    void leadsOn_data();
    void leadsOn();
    void doesNotLeadOn_data();
    void doesNotLeadOn();
    void minuteEndsAnOpenGate();

private:
    void act(const QString &how, QWidget *target = nullptr);
    QPointer<welcome::frmSplash> m_splash;
    QList<QUrl> m_opened;
};

void TestSplash::init()
{
    testsupport::clearLog();
    m_opened.clear();
    links::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    m_splash = platform::Form::load<welcome::frmSplash>();
    m_splash->showPlain();
    QVERIFY(QTest::qWaitForWindowActive(m_splash));
}

void TestSplash::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<platform::Form *>(w))
            form->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    links::setUrlOpener({});
}

void TestSplash::layoutAfterLoad()
{
    using platform::twipsRect;
    // Centred on the window's inner width although they lie in the frame,
    // in unrounded single precision.
    QCOMPARE(twipsRect(m_splash->lblTitel).left(), 1492.5);
    QCOMPARE(twipsRect(m_splash->lblErklaerung).left(), 1852.5);
    QCOMPARE(twipsRect(m_splash->lblversion).left(), 3052.5);
    QCOMPARE(twipsRect(m_splash->LinkVelmor1).left(), 3112.5);
    QCOMPARE(twipsRect(m_splash->lblVelmor2).left(), 3112.5);
    QCOMPARE(twipsRect(m_splash->MailBrisko1).left(), 3112.5);
    QCOMPARE(twipsRect(m_splash->MailBrisko1).top(), 5895.0);
    // Everything else keeps its place.
    QCOMPARE(twipsRect(m_splash->lblTitel).top(), 240.0);
    QCOMPARE(twipsRect(m_splash->LinkVelmor1).top(), 4200.0);
    QCOMPARE(twipsRect(m_splash->LinkVelmor21), QRectF(600, 3240, 2175, 255));
    QCOMPARE(twipsRect(m_splash->LinkTarnholt1), QRectF(4800, 3240, 2535, 255));

    QCOMPARE(m_splash->size(), QSize(656, 475));
    QVERIFY(m_splash->Timer1->isActive());
    QCOMPARE(m_splash->Timer1->interval(), 60000);
}

void TestSplash::texts()
{
    QCOMPARE(m_splash->lblTitel->text(), QStringLiteral("Plimbaro"));
    QCOMPARE(m_splash->lblversion->text(), QStringLiteral("Version 1.1.0"));
    QCOMPARE(m_splash->lblErklaerung->text(),
             QStringLiteral("Ein Sprachlernprogramm für Grundschulen\n\n1. Schuljahr"));

    // The address is kept with carriage returns alone and shown as three lines.
    const QString address = welcome::contactAddress();
    QCOMPARE(address.count(u'\r'), 2);
    QVERIFY(!address.contains(u'\n'));
    QCOMPARE(m_splash->lblVelmor2->text().split(u'\n').size(), 3);

    // Room for the two names on the credits' second line.
    const QString credits = m_splash->lblAutoren->text();
    static const QRegularExpression blankRuns(QStringLiteral(" {2,}"));
    QStringList runs;
    for (const auto &m : blankRuns.globalMatch(credits))
        runs << m.captured();
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0).size(), 38);
    QCOMPARE(runs.at(1).size(), 44);
    QVERIFY(credits.endsWith(QStringLiteral(".  ")));
}

// Does what a row names to the splash screen: a tick of its timer, a click at
// a control (through the window, as a user clicks) or a key press.
void TestSplash::act(const QString &how, QWidget *target)
{
    QWindow *window = m_splash->windowHandle();
    if (how == u"tick")
        emit m_splash->Timer1->tick();
    else if (how == u"click margin")
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(3, 3));
    else if (how == u"click")
        QTest::mouseClick(window, Qt::LeftButton, {}, inside(m_splash, target));
    else if (how.startsWith(u"key ")) {
        const auto key = Qt::Key(how.mid(4).toInt(nullptr, 16));
        if (target) // straight to a control, whichever has the focus
            QTest::keyClick(target, key);
        else
            QTest::keyClick(window, key);
    }
}

void TestSplash::leadsOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("control");

    QTest::newRow("one minute") << "tick" << "";
    QTest::newRow("window margin") << "click margin" << "";
    QTest::newRow("frame") << "click" << "Frame1";
    QTest::newRow("title") << "click" << "lblTitel";
    QTest::newRow("description") << "click" << "lblErklaerung";
    QTest::newRow("version") << "click" << "lblversion";
    QTest::newRow("credits") << "click" << "lblAutoren";
    QTest::newRow("address") << "click" << "lblVelmor2";
    QTest::newRow("disclaimer") << "click" << "lblVelmor3";
    QTest::newRow("letter") << QString("key %1").arg(Qt::Key_A, 0, 16) << "";
    QTest::newRow("Enter") << QString("key %1").arg(Qt::Key_Return, 0, 16) << "";
    QTest::newRow("Escape") << QString("key %1").arg(Qt::Key_Escape, 0, 16) << "";
    QTest::newRow("blank, at a link") << QString("key %1").arg(Qt::Key_Space, 0, 16) << "MailBrisko1";
}

void TestSplash::leadsOn()
{
    QFETCH(QString, how);
    QFETCH(QString, control);

    QWidget *target = control.isEmpty() ? nullptr : m_splash->findChild<QWidget *>(control);
    QVERIFY(control.isEmpty() || target);
    act(how, target);

    const QList<welcome::frmStart *> started = openNameScreens();
    QCOMPARE(started.size(), 1);
    QVERIFY(started.first()->isVisible());
    QVERIFY(!started.first()->isModal());
    QVERIFY(!m_splash || (m_splash->isUnloaded() && !m_splash->Timer1->isActive()));
    // The name entry screen opens before the splash screen goes, so the
    // program is never without a window.
    const QStringList lines = testsupport::logLines();
    QVERIFY(lines.indexOf(QStringLiteral("load frmStart")) >= 0);
    QVERIFY(lines.indexOf(QStringLiteral("load frmStart")) < lines.indexOf(QStringLiteral("unload frmSplash")));
    QVERIFY(m_opened.isEmpty());
}

void TestSplash::doesNotLeadOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("gateFor");

    // A link shows the parental gate for its address and opens nothing yet.
    QTest::newRow("logo") << "click" << "LinkVelmor1" << "www.berufskolleg-velmor.example";
    QTest::newRow("college name") << "click" << "LinkVelmor21" << "www.berufskolleg-velmor.example";
    QTest::newRow("school name") << "click" << "LinkTarnholt1" << "www.grundschule-tarnholt.example";
    QTest::newRow("mail") << "click" << "MailBrisko1" << "mailto:brisko@bk-velmor.example";
    QTest::newRow("arrow") << QString("key %1").arg(Qt::Key_Down, 0, 16) << "" << "";
    QTest::newRow("function key") << QString("key %1").arg(Qt::Key_F1, 0, 16) << "" << "";
    QTest::newRow("Shift") << QString("key %1").arg(Qt::Key_Shift, 0, 16) << "" << "";
}

void TestSplash::doesNotLeadOn()
{
    QFETCH(QString, how);
    QFETCH(QString, control);
    QFETCH(QString, gateFor);

    QWidget *target = control.isEmpty() ? nullptr : m_splash->findChild<QWidget *>(control);
    QVERIFY(control.isEmpty() || target);
    act(how, target);

    QVERIFY(openNameScreens().isEmpty());
    QVERIFY(m_splash && !m_splash->isUnloaded());
    QVERIFY(m_splash->Timer1->isActive());
    QVERIFY(m_opened.isEmpty());
    links::frmTor *gate = links::frmTor::openGateOf(m_splash);
    QCOMPARE(gate ? gate->target() : QString(), gateFor);
    if (gate) {
        // In front, and a window of its own: keys typed on it stay there.
        QVERIFY(QTest::qWaitForWindowActive(gate));
        QCOMPARE(QApplication::activeModalWidget(), gate);
        QTest::keyClick(gate->windowHandle(), Qt::Key_A);
        QTest::keyClick(gate->windowHandle(), Qt::Key_Return);
        QVERIFY(openNameScreens().isEmpty());
        // The adult's step opens that address, once, and the splash screen stays.
        QTest::keyClicks(gate->txtZahl, QString::number(gate->number()));
        QTest::mouseClick(gate->cmdOeffnen, Qt::LeftButton);
        QCOMPARE(m_opened, QList<QUrl>{links::urlForTarget(gateFor)});
        QVERIFY(!links::frmTor::openGateOf(m_splash));
        QVERIFY(openNameScreens().isEmpty());
    }

    // The minute still runs out as before.
    emit m_splash->Timer1->tick();
    QCOMPARE(openNameScreens().size(), 1);
}

// A child who clicked a link and was left alone still reaches the name
// entry: the minute closes the gate, opening nothing, and then leads on.
void TestSplash::minuteEndsAnOpenGate()
{
    QTest::mouseClick(m_splash->windowHandle(), Qt::LeftButton, {}, inside(m_splash, m_splash->LinkTarnholt1));
    QPointer<links::frmTor> gate = links::frmTor::openGateOf(m_splash);
    QVERIFY(gate);
    // A click on the splash screen behind the gate does nothing.
    QTest::mouseClick(m_splash->windowHandle(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(openNameScreens().isEmpty());

    emit m_splash->Timer1->tick();
    QVERIFY(!gate || gate->isUnloaded());
    QCOMPARE(openNameScreens().size(), 1);
    QVERIFY(m_opened.isEmpty());
    const QStringList lines = testsupport::logLines();
    const auto notOpened = lines.indexOf(QStringLiteral("link \"www.grundschule-tarnholt.example\" not opened"));
    QVERIFY(notOpened >= 0);
    QVERIFY(notOpened < lines.indexOf(QStringLiteral("unload frmTor")));
    QVERIFY(lines.indexOf(QStringLiteral("unload frmTor")) < lines.indexOf(QStringLiteral("load frmStart")));
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
