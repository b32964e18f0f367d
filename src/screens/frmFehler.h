#pragma once
#include "FeedbackWindow.h"

namespace screens {

// The red mark after every wrong tile click.
class frmFehler : public FeedbackWindow {
    Q_OBJECT
public:
    explicit frmFehler(QWidget *board);
};

} // namespace screens
