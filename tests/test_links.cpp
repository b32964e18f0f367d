// The credit links: the parental gate a click on each one shows and what the
// adult's step then opens, that the click goes no further, and what happens
// when the desktop cannot open an address.
#include "TestSupport.h"

#include "links/LinkControls.h"
#include "links/LinkTarget.h"
#include "links/frmTor.h"
#include "platform/Units.h"

#include <QMouseEvent>
#include <QtTest>

namespace {

enum Kind { Logo, CollegeName, SchoolName, Mail };

// The adult's step on the gate in front of `owner`: the number, then "Öffnen".
void passGate(QWidget *owner)
{
    links::frmTor *gate = links::frmTor::openGateOf(owner);
    QVERIFY(gate);
    QTest::keyClicks(gate->txtZahl, QString::number(gate->number()));
    QTest::mouseClick(gate->cmdOeffnen, Qt::LeftButton);
}

struct Made {
    links::LinkControl *control;
    QWidget *child;
};

Made make(int kind, QWidget *parent)
{
    switch (kind) {
    case Logo: {
        auto *c = new LinkVelmor(parent);
        return {c, c->imgLogo};
    }
    case CollegeName: {
        auto *c = new LinkVelmor2(parent);
        return {c, c->Label1};
    }
    case SchoolName: {
        auto *c = new LinkTarnholt(parent);
        return {c, c->Label1};
    }
    default: {
        auto *c = new MailBrisko(parent);
        return {c, c->Label1};
    }
    }
}

// Stands for the splash screen behind a link: notes every click that reaches it.
class Behind : public QWidget {
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

} // namespace

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickOpensTarget_data();
    void clickOpensTarget();
    void clickGoesNoFurther_data();
    void clickGoesNoFurther();
    void childIsCutOffByNarrowInstance();
    void desktopThatCannotOpen_data();
    void desktopThatCannotOpen();

private:
    QList<QUrl> m_opened;
    Behind *m_behind = nullptr;
};

void TestLinks::init()
{
    testsupport::clearLog();
    m_opened.clear();
    links::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    m_behind = new Behind;
    m_behind->resize(400, 200);
}

void TestLinks::cleanup()
{
    if (links::frmTor *gate = links::frmTor::openGateOf(m_behind))
        gate->closeUnopened();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    links::setUrlOpener({});
    delete m_behind;
    m_behind = nullptr;
}

void TestLinks::clickOpensTarget_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("handOverWholeControl");

    // The logo and the college's name lead to the same page; the mail link
    // opens "mailto:" without the blank its tool tip shows.
    QTest::newRow("logo") << int(Logo) << "http://www.berufskolleg-velmor.example"
                          << "www.berufskolleg-velmor.example" << false;
    QTest::newRow("college name") << int(CollegeName) << "http://www.berufskolleg-velmor.example"
                                  << "www.berufskolleg-velmor.example" << false;
    QTest::newRow("school name") << int(SchoolName) << "http://www.grundschule-tarnholt.example"
                                 << "www.grundschule-tarnholt.example" << true;
    QTest::newRow("mail") << int(Mail) << "mailto:brisko@bk-velmor.example"
                          << "mailto: brisko@bk-velmor.example" << false;
}

void TestLinks::clickOpensTarget()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    QFETCH(QString, toolTip);
    QFETCH(bool, handOverWholeControl);

    const Made link = make(kind, m_behind);
    QCOMPARE(link.child->pos(), QPoint(0, 0));
    QCOMPARE(link.child->toolTip(), toolTip);
    QVERIFY(link.child->cursor().shape() != Qt::ArrowCursor);
    QCOMPARE(link.control->cursor().shape() != Qt::ArrowCursor, handOverWholeControl);

    // A click shows the gate for the target, one at a time, and opens nothing.
    QTest::mouseClick(link.child, Qt::LeftButton, {}, QPoint(4, 4));
    links::frmTor *gate = links::frmTor::openGateOf(m_behind);
    QVERIFY(gate);
    QCOMPARE(gate->target(), link.control->target());
    QTest::mouseClick(link.child, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(m_behind->findChildren<links::frmTor *>().size(), 1);
    QVERIFY(m_opened.isEmpty());

    // Every adult's step opens the target anew.
    passGate(m_behind);
    QTest::mouseClick(link.child, Qt::LeftButton, {}, QPoint(4, 4));
    passGate(m_behind);
    QCOMPARE(m_opened, QList<QUrl>({QUrl(url), QUrl(url)}));
    QCOMPARE(m_opened.first().toString(), url);
    QCOMPARE(testsupport::logLinesStartingWith(QStringLiteral("link ")),
             QStringList(2, QStringLiteral("link \"%1\" opened").arg(link.control->target())));
}

void TestLinks::clickGoesNoFurther_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("gate");

    // Instances as large as on the splash screen; the mail link's is higher
    // than its label, leaving a strip below it.
    QTest::newRow("logo") << int(Logo) << QPoint(100, 20) << true;
    QTest::newRow("college name") << int(CollegeName) << QPoint(60, 8) << true;
    QTest::newRow("school name") << int(SchoolName) << QPoint(60, 8) << true;
    QTest::newRow("mail") << int(Mail) << QPoint(60, 8) << true;
    QTest::newRow("strip below the mail label") << int(Mail) << QPoint(60, 21) << false;
}

void TestLinks::clickGoesNoFurther()
{
    QFETCH(int, kind);
    QFETCH(QPoint, at);
    QFETCH(bool, gate);

    const Made link = make(kind, m_behind);
    const QRectF sizes[] = {{0, 0, 3615, 855}, {0, 0, 2175, 255}, {0, 0, 2535, 255}, {0, 0, 3135, 375}};
    platform::setTwipsRect(link.control, sizes[kind].translated(300, 300));
    m_behind->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_behind));

    // Clicked where a user would click: through the window, at the point.
    QTest::mouseClick(m_behind->windowHandle(), Qt::LeftButton, {}, link.control->mapTo(m_behind, at));
    QCOMPARE(links::frmTor::openGateOf(m_behind) != nullptr, gate);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_behind->presses, 0);
    QCOMPARE(m_behind->releases, 0);
}

void TestLinks::childIsCutOffByNarrowInstance()
{
    // The splash screen gives the college name less room than its label has.
    auto *link = new LinkVelmor2(m_behind);
    platform::setTwipsRect(link, {600, 3240, 2175, 255});
    QCOMPARE(platform::twipsRect(link->Label1), QRectF(0, 0, 2295, 255));
    QCOMPARE(link->width(), 145);
    QVERIFY(link->Label1->width() > link->width());
}

void TestLinks::desktopThatCannotOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::newRow("logo") << int(Logo) << "www.berufskolleg-velmor.example";
    QTest::newRow("school name") << int(SchoolName) << "www.grundschule-tarnholt.example";
    QTest::newRow("mail") << int(Mail) << "mailto:brisko@bk-velmor.example";
}

void TestLinks::desktopThatCannotOpen()
{
    QFETCH(int, kind);
    QFETCH(QString, target);

    // The desktop's own opener: on the offscreen platform nothing can open
    // an address, as on a machine without a browser or mail program.
    links::setUrlOpener({});
    const Made link = make(kind, m_behind);
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QTest::mouseClick(link.child, Qt::LeftButton, {}, QPoint(4, 4));
    passGate(m_behind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QStringList warnings = testsupport::logLinesStartingWith(QStringLiteral("could not open"));
    QCOMPARE(warnings, QStringList{QStringLiteral("could not open ") + target});
    QCOMPARE(testsupport::logLinesStartingWith(QStringLiteral("link ")),
             QStringList{QStringLiteral("link \"%1\" not opened").arg(target)});
    // Nothing for the child to see: no message window.
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

QTEST_MAIN(TestLinks)
#include "test_links.moc"
