#pragma once
// The small window that tells the child at once how a tile click went. It
// sits on the bottom edge of the board, centred, and closes on a click or
// the Enter key only.
#include "platform/Form.h"
#include "platform/Label.h"

namespace screens {

class FeedbackWindow : public platform::Form {
    Q_OBJECT
public:
    platform::Label *Label1 = nullptr;

    // Whether a feedback window closed less than `ms` ago: the second click
    // of a double click that closed it lands on the board.
    static bool closedWithin(int ms);

protected:
    FeedbackWindow(const QString &name, QWidget *board, double widthTwips, const QColor &ground,
                   const QString &text, const QRectF &labelTwips, const QColor &textColour);
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void lostToWindowSystem() override;

private:
    void closeLikeAClick();

    QWidget *m_board;
};

} // namespace screens
