/*
 * Places widgets by rectangles in twips and stores the exact rectangle as a dynamic property, so
 * reads return it unrounded. setTwipsLeft and setTwipsTop read that rectangle, move one edge and
 * store it again.
 */
#include "Units.h"

#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
constexpr char kTwipsProperty[] = "plimbaroTwipsRect";
}

void setTwipsRect(QWidget *control, const QRectF &twips)
{
    control->setProperty(kTwipsProperty, twips);
    control->setGeometry(twipsToPixels(twips.left()), twipsToPixels(twips.top()),
                         twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

QRectF twipsRect(const QWidget *control)
{
    const QVariant stored = control->property(kTwipsProperty);
    // A control never placed in twips has no such property, so its pixel geometry is converted
    // instead; for example, x 100 px gives 1500 twips.
    if (stored.isValid())
        return stored.toRectF();
    const QRect g = control->geometry();
    return QRectF(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                  g.height() * kTwipsPerPixel);
}

void setTwipsLeft(QWidget *control, double left)
{
    // The move starts from the stored exact rectangle, not the rounded geometry, so width and
    // height keep their fractions.
    QRectF r = twipsRect(control);
    r.moveLeft(left);
    setTwipsRect(control, r);
}

void setTwipsTop(QWidget *control, double top)
{
    QRectF r = twipsRect(control);
    r.moveTop(top);
    setTwipsRect(control, r);
}

} // namespace platform
