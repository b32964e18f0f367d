#pragma once
#include "FeedbackWindow.h"

// Praise on green when the last tile of a word has been clicked.
class frmRichtig : public FeedbackWindow {
    Q_OBJECT
public:
    explicit frmRichtig(QWidget *board);
};
