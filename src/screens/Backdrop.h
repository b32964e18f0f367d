#pragma once
// A dark window over the whole screen, beneath the game's windows, while the
// game runs: a child's click beside the board lands on it and does nothing,
// instead of opening something on the desktop.
#include <QWidget>

namespace screens {

class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace screens
