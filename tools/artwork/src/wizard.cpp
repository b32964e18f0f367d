// The wizard of the start and closing scenes, drawn on a 100-unit-tall
// figure: staff, robe, shoes, face, arm and hat, back to front.
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

constexpr double kStaffX = 22;
const QColor kSkin(250, 210, 170);

void sprinkleStarsAndMoons(QPainter& p, const QPainterPath& clip, const QRectF& area, Rng& rng,
                           double unit)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const int n = int(area.width() * area.height() / (unit * unit * 60));
    for (int i = 0; i < n; ++i) {
        const QPointF c(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
        p.setBrush(QColor(255, 214, 64));
        if (i % 3 == 2)
            p.drawPath(crescentPath(c, unit * 2.4, rng.uniform(-60, 20)));
        else
            p.drawPath(starPath(c, unit * 2.6, unit * 1.1, 5, rng.uniform(-20, 20)));
    }
    p.restore();
}

// Staff behind the far hand, with a curled top and maybe a star on it.
void staff(QPainter& p, const WizardLook& look)
{
    QLinearGradient g(kStaffX - 1.5, 0, kStaffX + 1.5, 0);
    g.setColorAt(0, QColor(150, 96, 50));
    g.setColorAt(1, QColor(96, 56, 26));
    p.setPen(QPen(QColor(60, 34, 16), 0.6));
    p.setBrush(g);
    QPainterPath staff;
    staff.moveTo(kStaffX - 1.4, -82);
    staff.lineTo(kStaffX + 1.4, -82);
    staff.lineTo(kStaffX + (look.walking ? 6 : 1.2), 0);
    staff.lineTo(kStaffX + (look.walking ? 3.6 : -1.2), 0);
    staff.closeSubpath();
    p.drawPath(staff);
    // curled top
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 66, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath curl;
    curl.moveTo(kStaffX, -81);
    curl.cubicTo(kStaffX, -90, kStaffX + 8, -90, kStaffX + 7, -84);
    p.drawPath(curl);
    if (look.staffStar) {
        QRadialGradient glow(QPointF(kStaffX + 3, -92), 10);
        glow.setColorAt(0, QColor(255, 250, 200, 220));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(kStaffX + 3, -92), 10, 10);
        p.setBrush(QColor(255, 220, 60));
        p.setPen(QPen(QColor(200, 140, 20), 0.5));
        p.drawPath(starPath(QPointF(kStaffX + 3, -92), 5, 2.2));
    }
}

// Robe: wide at the hem, blown back (away from the staff, to -x) by the
// wind, with a belt.
void robe(QPainter& p, const WizardLook& look, const QPen& ink, Rng& rng)
{
    const double w = look.wind;
    QPainterPath robe;
    robe.moveTo(-9, -58);
    robe.cubicTo(-14 - w * 4, -40, -20 - w * 10, -16, -22 - w * 14, 0 - w * 3);
    robe.cubicTo(-8, 2, 8, -1, 20 + w * 2, 0);
    robe.cubicTo(16, -20, 12, -40, 9, -58);
    robe.cubicTo(4, -61, -4, -61, -9, -58);
    if (w > 0) {
        // a cloak tail flapping behind
        QPainterPath tail;
        tail.moveTo(-8, -56);
        tail.cubicTo(-22, -50, -30 - w * 8, -40, -36 - w * 16, -30);
        tail.cubicTo(-30 - w * 12, -26, -34 - w * 14, -18, -28 - w * 12, -12);
        tail.cubicTo(-24 - w * 8, -20, -18, -16, -14, -10);
        tail.closeSubpath();
        QLinearGradient tg(-8, -56, -40, -12);
        tg.setColorAt(0, look.robe);
        tg.setColorAt(1, look.robeDark);
        p.setPen(ink);
        p.setBrush(tg);
        p.drawPath(tail);
    }
    QLinearGradient rg(-22, 0, 22, 0);
    rg.setColorAt(0.0, look.robe.lighter(118));
    rg.setColorAt(0.55, look.robe);
    rg.setColorAt(1.0, look.robeDark);
    p.setPen(ink);
    p.setBrush(rg);
    p.drawPath(robe);
    if (look.starsAndMoons)
        sprinkleStarsAndMoons(p, robe, QRectF(-24, -60, 48, 60), rng, 1.0);
    // hem and a belt
    p.setPen(QPen(look.robeDark.darker(130), 1.2));
    p.drawLine(QPointF(-6, -38), QPointF(7, -38));
}

// Shoes peeking out, one ahead of the other when walking.
void shoes(QPainter& p, const WizardLook& look, const QPen& ink)
{
    p.setPen(ink);
    p.setBrush(QColor(70, 40, 30));
    if (look.walking) {
        p.drawEllipse(QPointF(-22, -1), 6, 2.6);
        p.drawEllipse(QPointF(8, -1), 6, 2.6);
    } else {
        p.drawEllipse(QPointF(-8, -1), 6, 2.6);
        p.drawEllipse(QPointF(8, -1), 6, 2.6);
    }
}

// Head with a beard blown back a little, moustache, cheeks, nose, eyes
// and brows.
void face(QPainter& p, const QPen& ink, double w)
{
    p.setPen(ink);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(0, -66), 7.5, 8);
    // beard
    QPainterPath beard;
    beard.moveTo(-7.5, -66);
    beard.cubicTo(-9 - w * 2, -56, -5 - w * 6, -44, 1 - w * 8, -38 - w * 2);
    beard.cubicTo(5 - w * 6, -44, 9 - w * 2, -56, 7.5, -66);
    beard.cubicTo(4, -62, -4, -62, -7.5, -66);
    p.setBrush(QColor(248, 248, 252));
    p.setPen(QPen(QColor(150, 150, 170), 0.7));
    p.drawPath(beard);
    p.setPen(QPen(QColor(200, 200, 215), 0.5));
    p.drawLine(QPointF(-3, -58), QPointF(-1, -48));
    p.drawLine(QPointF(3, -58), QPointF(3 - w * 4, -47));
    // moustache, cheeks, nose, eyes
    p.setPen(QPen(QColor(150, 150, 170), 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-3, -62.5), 3.6, 1.8);
    p.drawEllipse(QPointF(3, -62.5), 3.6, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 140, 160));
    p.drawEllipse(QPointF(-4.6, -65), 1.8, 1.3);
    p.drawEllipse(QPointF(4.6, -65), 1.8, 1.3);
    p.setBrush(QColor(236, 170, 140));
    p.setPen(QPen(QColor(190, 120, 100), 0.4));
    p.drawEllipse(QPointF(0, -65), 1.8, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 40));
    p.drawEllipse(QPointF(-2.8, -68.2), 0.9, 1.1);
    p.drawEllipse(QPointF(2.8, -68.2), 0.9, 1.1);
    p.setPen(QPen(QColor(230, 230, 240), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4.3, -70.6), QPointF(-1.6, -70.2));
    p.drawLine(QPointF(4.3, -70.6), QPointF(1.6, -70.2));
}

// Arm and hand holding the staff.
void arm(QPainter& p, const WizardLook& look, const QPen& ink)
{
    QPainterPath arm;
    arm.moveTo(3, -56);
    arm.cubicTo(10, -54, 16, -50, 20, -50);
    arm.lineTo(21, -45);
    arm.cubicTo(14, -44, 8, -46, 2, -49);
    arm.closeSubpath();
    p.setPen(ink);
    p.setBrush(look.robeDark);
    p.drawPath(arm);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(kStaffX + 0.5, -48), 2.8, 3.2);
}

// Hat: brim and a cone whose tip bends back in the wind.
void hat(QPainter& p, const WizardLook& look, const QPen& ink, Rng& rng)
{
    const double w = look.wind;
    QPainterPath cone;
    cone.moveTo(-9, -72);
    // without wind the tip flops forward, in the wind it blows back
    const double f = w > 0 ? -1.0 - w : 1.0;
    cone.cubicTo(-6, -84, -3, -92, 2 * f, -100 + w * 2);
    cone.cubicTo(5 * f, -101 + w * 2, 9 * f, -97 + w * 3, 12 * f, -95 + w * 3);
    cone.cubicTo(6 * f * 0.5, -94, 5, -86, 9, -72);
    cone.closeSubpath();
    QLinearGradient hg(-9, 0, 9, 0);
    hg.setColorAt(0, look.hat.lighter(125));
    hg.setColorAt(1, look.hat.darker(125));
    p.setPen(ink);
    p.setBrush(hg);
    p.drawPath(cone);
    if (look.starsAndMoons)
        sprinkleStarsAndMoons(p, cone, QRectF(-10, -100, 24, 28), rng, 0.8);
    p.setBrush(look.hat.darker(115));
    p.drawEllipse(QPointF(0, -72), 14, 3);
}

} // namespace

void drawWizard(QPainter& p, QPointF feet, double height, const WizardLook& look)
{
    Rng rng(77); // stars and moons on the robe, then on the hat
    p.save();
    p.translate(feet);
    const double u = height / 100.0;
    p.scale(look.facingLeft ? -u : u, u);
    if (look.walking)
        p.shear(-0.10, 0); // leaning into the wind
    const QPen ink(QColor(40, 24, 40), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    staff(p, look);
    robe(p, look, ink, rng);
    shoes(p, look, ink);
    face(p, ink, look.wind);
    arm(p, look, ink);
    hat(p, look, ink, rng);
    p.restore();
}

} // namespace art
