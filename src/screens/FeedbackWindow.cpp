#include "FeedbackWindow.h"

#include "platform/ClickTracker.h"
#include "platform/Fatal.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace screens {

namespace {
constexpr double kHeightTwips = 3465;

QElapsedTimer &lastClosed()
{
    static QElapsedTimer clock;
    return clock;
}
} // namespace

bool FeedbackWindow::closedWithin(int ms) { return lastClosed().isValid() && lastClosed().elapsed() < ms; }

FeedbackWindow::FeedbackWindow(const QString &name, QWidget *board, double widthTwips, const QColor &ground,
                               const QString &text, const QRectF &labelTwips, const QColor &textColour)
    : Form(name, platform::twipsToPixels(widthTwips), platform::twipsToPixels(kHeightTwips)), m_board(board)
{
    setParent(board, windowFlags()); // stays in front of the board
    setBackgroundColour(ground);
    Label1 = new platform::Label(this, text, platform::layoutFont(QStringLiteral("Arial"), 48, true), textColour);
    platform::setTwipsRect(Label1, labelTwips);
    Label1->setAlignment(Qt::AlignCenter);
    connect(Label1, &platform::Label::clicked, this, platform::guarded([this] { unload(); }));
    // A left press and release on the window, as every click in the game:
    // the release of a press made elsewhere does not close it.
    connect(new platform::ClickTracker(this), &platform::ClickTracker::clicked, this, [this] { closeLikeAClick(); });
    connect(this, &Form::unloaded, this, [] { lastClosed().start(); });
}

void FeedbackWindow::Form_Load()
{
    // Every opening places the window anew from the board's geometry.
    auto *board = qobject_cast<platform::Form *>(m_board);
    const double boardLeft = board ? board->leftTwips() : m_board->x() * platform::kTwipsPerPixel;
    const double boardTop = board ? board->topTwips() : m_board->y() * platform::kTwipsPerPixel;
    const double boardWidth = m_board->width() * platform::kTwipsPerPixel;
    const double boardHeight = m_board->height() * platform::kTwipsPerPixel;
    const float top = float(boardHeight) + float(boardTop) - float(heightTwips());
    const float left = (float(boardWidth) - float(widthTwips())) / 2 + float(boardLeft);
    moveTwips(left, top);
}

void FeedbackWindow::closeLikeAClick()
{
    platform::runGuarded([this] { unload(); });
}

void FeedbackWindow::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    windowHandle()->installEventFilter(this);
}

// The desktop closes the window (its close shortcut, a taskbar): the child
// has seen it, so it goes as a click would make it go.
void FeedbackWindow::closeEvent(QCloseEvent *event)
{
    if (isUnloaded()) {
        Form::closeEvent(event);
        return;
    }
    event->ignore();
    QTimer::singleShot(0, this, [this] { closeLikeAClick(); });
}

// The desktop takes the window off the screen (unmaps or minimises it): the
// board waits for it, so it must not stay open unseen.
bool FeedbackWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible() && !isUnloaded()
        && !windowHandle()->isExposed())
        QTimer::singleShot(0, this, [this] {
            if (!isUnloaded())
                closeLikeAClick();
        });
    return Form::eventFilter(watched, event);
}

void FeedbackWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        closeLikeAClick();
}

// Gone from the screen for good: the child cannot close it, so it goes as a
// click would make it go, and the board goes on.
void FeedbackWindow::lostToWindowSystem()
{
    if (!isUnloaded())
        closeLikeAClick();
}

} // namespace screens
