#pragma once
// Window geometry is kept in twips, 15 to a pixel at the 96 dots per inch the
// layouts are made for. Forms that lay out their controls in twips keep the
// exact values on the control, so a computed Left of 1492.5 stays 1492.5.
#include <QRectF>

class QWidget;

namespace platform {

constexpr double kTwipsPerPixel = 15.0;

constexpr int twipsToPixels(double twips) { return int(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }

// Places a control by a rectangle in twips and remembers the exact values.
void setTwipsRect(QWidget *control, const QRectF &twips);
QRectF twipsRect(const QWidget *control);
void setTwipsLeft(QWidget *control, double left);
void setTwipsTop(QWidget *control, double top);

} // namespace platform
