#pragma once
#include "FeedbackWindow.h"

namespace screens {

// Praise on green when the last tile of a word has been clicked.
class frmRichtig : public FeedbackWindow {
    Q_OBJECT
public:
    explicit frmRichtig(QWidget *board);
};

} // namespace screens
