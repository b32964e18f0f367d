/*
 * Gives each feedback window its width, colour, text and label rectangle in twips; height,
 * placement and closing come from FeedbackWindow.
 */
#include "assets/StoredPictures.h"
#include "frmFehler.h"
#include "frmRichtig.h"

namespace screens {

frmRichtig::frmRichtig(QWidget *board)
    : FeedbackWindow(QStringLiteral("frmRichtig"), board, 4890, QColor(0, 255, 0), QStringLiteral("Richtig!"),
                     QRectF(720, 1200, 3570, 1125), Qt::black)
{
}

// 45 twips wider than the green window, with a narrower label.
frmFehler::frmFehler(QWidget *board)
    : FeedbackWindow(QStringLiteral("frmFehler"), board, 4935, QColor(255, 0, 0), QStringLiteral("Fehler!"),
                     QRectF(840, 1200, 3225, 1125), Qt::black)
{
    setWindowIcon(assets::pencilIcon());
}

} // namespace screens
