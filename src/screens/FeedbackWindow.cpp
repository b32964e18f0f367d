#include "FeedbackWindow.h"

#include "platform/Fatal.h"
#include "platform/Units.h"

#include <QKeyEvent>

namespace {
constexpr double kHeightTwips = 3465;
}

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

void FeedbackWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    platform::runGuarded([this] { unload(); });
}

void FeedbackWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        platform::runGuarded([this] { unload(); });
}
