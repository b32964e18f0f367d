// The red and green windows: placed on the board's bottom edge, closed by a
// click or Enter and by nothing else.
#include "TestSupport.h"
#include "platform/Form.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>

namespace {
// A stand-in for the board: an 800 x 600 window somewhere on the screen.
struct Board : platform::Form {
    Board() : Form(QStringLiteral("frmOberflaeche"), 800, 600) {}
};
} // namespace

class TestFeedbackWindows : public QObject {
    Q_OBJECT
private slots:
    void placedOnTheBoardsBottomEdge_data();
    void placedOnTheBoardsBottomEdge();
    void closesOnEnterOnly_data();
    void closesOnEnterOnly();
    void closesLikeAClick_data();
    void closesLikeAClick();
};

void TestFeedbackWindows::placedOnTheBoardsBottomEdge_data()
{
    QTest::addColumn<bool>("red");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("text");

    QTest::newRow("Richtig") << false << 3555.0 << 5535.0 << "Richtig!";
    QTest::newRow("Fehler") << true << 3532.5 << 5535.0 << "Fehler!";
}

void TestFeedbackWindows::placedOnTheBoardsBottomEdge()
{
    QFETCH(bool, red);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QString, text);
    Board board;
    board.showPlain();
    // Every opening places the window anew from where the board is now,
    // also after the window system has moved it (a window manager's drag).
    for (QPointF boardAt : {QPointF(1680, 1260), QPointF(0, 0), QPointF(4500, 750)}) {
        if (boardAt.x() == 4500)
            board.move(300, 50);
        else
            board.moveTwips(boardAt.x(), boardAt.y());
        QTRY_COMPARE(board.pos(), (boardAt / 15).toPoint());
        screens::FeedbackWindow *w = red ? static_cast<screens::FeedbackWindow *>(platform::Form::load<screens::frmFehler>(&board))
                                : platform::Form::load<screens::frmRichtig>(&board);
        QCOMPARE(w->leftTwips(), boardAt.x() + left);
        QCOMPARE(w->topTwips(), boardAt.y() + top);
        QCOMPARE(w->Label1->text(), text);
        QCOMPARE(w->palette().color(QPalette::Window), red ? QColor(255, 0, 0) : QColor(0, 255, 0));
        QCOMPARE(w->height(), 231);
        w->unload();
        delete w;
    }
    board.unload();
}

void TestFeedbackWindows::closesOnEnterOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("a digit") << int(Qt::Key_7) << false;
}

void TestFeedbackWindows::closesOnEnterOnly()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    Board board;
    bool stillOpen = false;
    testsupport::answerNextModal([&](QWidget *w) {
        QTest::keyClick(w, Qt::Key(key));
        stillOpen = w->isVisible();
        if (stillOpen)
            qobject_cast<platform::Form *>(w)->unload();
    });
    platform::Form::load<screens::frmFehler>(&board)->showModal(); // returns once unloaded
    QCOMPARE(stillOpen, !closes);
    board.unload();
}

void TestFeedbackWindows::closesLikeAClick_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a click on the text") << "text" << true;
    QTest::newRow("a click beside the text") << "beside" << true;
    QTest::newRow("the desktop closes it") << "close request" << true;
    QTest::newRow("a right click") << "right" << false;
    QTest::newRow("a release whose press was elsewhere") << "release" << false;
    QTest::newRow("pressed on it, released off it") << "drag off" << false;
}

// A feedback window goes the way the child makes it go, or the desktop: never
// does it stay open and leave the board waiting.
void TestFeedbackWindows::closesLikeAClick()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    testsupport::clearLog();
    Board board;
    bool stillOpen = false;
    testsupport::answerNextModal([&](QWidget *w) {
        auto *window = static_cast<screens::FeedbackWindow *>(w);
        if (how == "right") {
            QTest::mouseClick(window, Qt::RightButton, {}, QPoint(5, 5));
        } else if (how == "release") {
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == "drag off") {
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-20, 5));
        } else if (how == "text") {
            QTest::mouseClick(window->Label1, Qt::LeftButton);
        } else if (how == "beside") {
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            // What the window system sends for the desktop's close button
            // or shortcut.
            QCloseEvent close;
            QCoreApplication::sendEvent(window->windowHandle(), &close);
        }
        QCoreApplication::processEvents();
        stillOpen = !window->isUnloaded();
        if (stillOpen)
            window->unload();
    });
    QPointer<screens::frmRichtig> w = platform::Form::load<screens::frmRichtig>(&board);
    w->showModal();
    QCOMPARE(stillOpen, !closes);
    QVERIFY(w.isNull()); // unloaded and gone
    QVERIFY(testsupport::logLines().contains("unload frmRichtig"));
    board.unload();
}

QTEST_MAIN(TestFeedbackWindows)
#include "test_feedback_windows.moc"
