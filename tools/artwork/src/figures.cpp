#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

QPainterPath starPath(QPointF c, double outer, double inner, int points, double turn)
{
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = qDegreesToRadians(turn - 90.0 + i * 180.0 / points);
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            s.moveTo(q);
        else
            s.lineTo(q);
    }
    s.closeSubpath();
    return s;
}

QPainterPath crescentPath(QPointF c, double r, double angleDeg)
{
    QPainterPath full;
    full.addEllipse(c, r, r);
    QPainterPath bite;
    const double a = qDegreesToRadians(angleDeg);
    bite.addEllipse(c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.45), r * 0.85, r * 0.85);
    return full.subtracted(bite);
}

namespace {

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

} // namespace

void drawWizard(QPainter& p, QPointF feet, double height, const WizardLook& look)
{
    Rng rng(77);
    p.save();
    p.translate(feet);
    const double u = height / 100.0;
    p.scale(look.facingLeft ? -u : u, u);
    if (look.walking)
        p.shear(-0.10, 0); // leaning into the wind
    const double w = look.wind;
    const QPen ink(QColor(40, 24, 40), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Staff behind the far hand
    const double staffX = 22;
    {
        QLinearGradient g(staffX - 1.5, 0, staffX + 1.5, 0);
        g.setColorAt(0, QColor(150, 96, 50));
        g.setColorAt(1, QColor(96, 56, 26));
        p.setPen(QPen(QColor(60, 34, 16), 0.6));
        p.setBrush(g);
        QPainterPath staff;
        staff.moveTo(staffX - 1.4, -82);
        staff.lineTo(staffX + 1.4, -82);
        staff.lineTo(staffX + (look.walking ? 6 : 1.2), 0);
        staff.lineTo(staffX + (look.walking ? 3.6 : -1.2), 0);
        staff.closeSubpath();
        p.drawPath(staff);
        // curled top
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 66, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath curl;
        curl.moveTo(staffX, -81);
        curl.cubicTo(staffX, -90, staffX + 8, -90, staffX + 7, -84);
        p.drawPath(curl);
        if (look.staffStar) {
            QRadialGradient glow(QPointF(staffX + 3, -92), 10);
            glow.setColorAt(0, QColor(255, 250, 200, 220));
            glow.setColorAt(1, QColor(255, 240, 150, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(QPointF(staffX + 3, -92), 10, 10);
            p.setBrush(QColor(255, 220, 60));
            p.setPen(QPen(QColor(200, 140, 20), 0.5));
            p.drawPath(starPath(QPointF(staffX + 3, -92), 5, 2.2));
        }
    }

    // Robe: wide at the hem, blown back (away from the staff, to -x) by the wind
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
    // Hem and a belt
    p.setPen(QPen(look.robeDark.darker(130), 1.2));
    p.drawLine(QPointF(-6, -38), QPointF(7, -38));
    // Shoes peeking out
    p.setPen(ink);
    p.setBrush(QColor(70, 40, 30));
    if (look.walking) {
        p.drawEllipse(QPointF(-22, -1), 6, 2.6);
        p.drawEllipse(QPointF(8, -1), 6, 2.6);
    } else {
        p.drawEllipse(QPointF(-8, -1), 6, 2.6);
        p.drawEllipse(QPointF(8, -1), 6, 2.6);
    }

    // Head
    const QColor skin(250, 210, 170);
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, -66), 7.5, 8);
    // Beard, blown back a little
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
    // Moustache, nose, eyes, cheeks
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

    // Arm and hand holding the staff
    QPainterPath arm;
    arm.moveTo(3, -56);
    arm.cubicTo(10, -54, 16, -50, 20, -50);
    arm.lineTo(21, -45);
    arm.cubicTo(14, -44, 8, -46, 2, -49);
    arm.closeSubpath();
    p.setPen(ink);
    p.setBrush(look.robeDark);
    p.drawPath(arm);
    p.setBrush(skin);
    p.drawEllipse(QPointF(staffX + 0.5, -48), 2.8, 3.2);

    // Hat: brim and a cone whose tip bends back in the wind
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
    p.restore();
}

void drawUnicorn(QPainter& p, QPointF feet, double height)
{
    p.save();
    p.translate(feet);
    const double u = height / 100.0;
    p.scale(u, u);
    const QPen ink(QColor(90, 80, 120), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QLinearGradient coat(0, -70, 0, 0);
    coat.setColorAt(0, QColor(255, 255, 255));
    coat.setColorAt(1, QColor(226, 226, 242));
    const QColor hoof(180, 150, 200);

    // Far legs (a little darker)
    p.setPen(ink);
    p.setBrush(QColor(225, 225, 240));
    for (double x : {-22.0, 26.0}) {
        p.drawRoundedRect(QRectF(x, -32, 8, 30), 3, 3);
        p.setBrush(hoof);
        p.drawRoundedRect(QRectF(x - 0.5, -5, 9, 5), 2, 2);
        p.setBrush(QColor(225, 225, 240));
    }
    // Tail: rainbow strands
    const QColor rainbow[] = {QColor(255, 120, 160), QColor(255, 190, 90), QColor(130, 200, 255),
                              QColor(180, 140, 255)};
    for (int i = 0; i < 4; ++i) {
        QPainterPath t;
        t.moveTo(36, -50 + i * 2);
        t.cubicTo(52, -52 + i * 3, 50, -30 + i * 4, 56 - i * 2, -14 + i * 3);
        p.setPen(QPen(rainbow[i], 4.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
    }
    // Body
    p.setPen(ink);
    p.setBrush(coat);
    p.drawEllipse(QRectF(-30, -62, 70, 34));
    // Near legs
    for (double x : {-14.0, 18.0}) {
        p.setBrush(coat);
        p.drawRoundedRect(QRectF(x, -36, 9, 34), 3.5, 3.5);
        p.setBrush(hoof);
        p.drawRoundedRect(QRectF(x - 0.5, -5, 10, 5), 2, 2);
    }
    // Neck and head
    QPainterPath neck;
    neck.moveTo(-24, -54);
    neck.cubicTo(-30, -66, -32, -78, -30, -88);
    neck.lineTo(-16, -86);
    neck.cubicTo(-14, -74, -10, -64, -4, -58);
    neck.closeSubpath();
    p.setBrush(coat);
    p.drawPath(neck);
    // Head, horn, ear and mane drawn a little larger: a cuter unicorn
    p.save();
    p.translate(-23, -86);
    p.scale(1.3, 1.3);
    p.translate(23, 86);
    QPainterPath head;
    head.moveTo(-18, -96);
    head.cubicTo(-30, -98, -40, -92, -48, -82);
    head.cubicTo(-52, -77, -48, -72, -42, -73);
    head.cubicTo(-36, -74, -28, -76, -20, -78);
    head.cubicTo(-14, -80, -12, -92, -18, -96);
    head.closeSubpath();
    p.drawPath(head);
    // Horn
    QPainterPath horn;
    horn.moveTo(-24, -96);
    horn.lineTo(-32, -120);
    horn.lineTo(-18, -97);
    horn.closeSubpath();
    QLinearGradient hg(-32, -120, -20, -96);
    hg.setColorAt(0, QColor(255, 236, 140));
    hg.setColorAt(1, QColor(240, 180, 60));
    p.setBrush(hg);
    p.setPen(QPen(QColor(190, 130, 40), 0.8));
    p.drawPath(horn);
    p.drawLine(QPointF(-27, -104), QPointF(-21, -101));
    p.drawLine(QPointF(-29.5, -111), QPointF(-24.5, -108));
    // Ear
    p.setPen(ink);
    p.setBrush(coat);
    QPainterPath ear;
    ear.moveTo(-16, -92);
    ear.lineTo(-12, -104);
    ear.lineTo(-10, -90);
    ear.closeSubpath();
    p.drawPath(ear);
    // Mane: rainbow curls along the neck
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(rainbow[i % 4]);
        p.drawEllipse(QPointF(-14 + i * 1.6, -92 + i * 7), 5.5, 4.5);
    }
    // Eye, nostril, blush
    p.setBrush(QColor(50, 40, 70));
    p.drawEllipse(QPointF(-30, -86), 2.4, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-30.8, -87), 0.8, 0.9);
    p.setBrush(QColor(255, 170, 190, 180));
    p.drawEllipse(QPointF(-36, -79), 3, 2);
    p.setBrush(QColor(150, 130, 170));
    p.drawEllipse(QPointF(-46, -79), 1.2, 0.9);
    p.restore();
    p.restore();
}

void drawPine(QPainter& p, QPointF foot, double height, const QColor& colour, Rng& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.16, height * 0.08,
                      height * 0.16));
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const double top = foot.y() - height * (1.0 - i * 0.18);
        const double bottom = foot.y() - height * (0.12 + (tiers - 1 - i) * 0.17);
        const double half = height * (0.16 + i * 0.07) * rng.uniform(0.92, 1.08);
        QPainterPath t;
        t.moveTo(foot.x(), top);
        t.quadTo(foot.x() - half * 0.4, (top + bottom) / 2, foot.x() - half, bottom);
        t.quadTo(foot.x(), bottom + height * 0.04, foot.x() + half, bottom);
        t.quadTo(foot.x() + half * 0.4, (top + bottom) / 2, foot.x(), top);
        QLinearGradient g(foot.x() - half, 0, foot.x() + half, 0);
        g.setColorAt(0, colour.lighter(118));
        g.setColorAt(1, colour.darker(125));
        p.setBrush(g);
        p.drawPath(t);
    }
    p.restore();
}

void drawLeafTree(QPainter& p, QPointF foot, double height, const QColor& leaves, double lean,
                  Rng& rng)
{
    p.save();
    // Trunk with two branches
    QPainterPath trunk;
    const double tw = height * 0.07;
    trunk.moveTo(foot.x() - tw, foot.y());
    trunk.cubicTo(foot.x() - tw * 0.6, foot.y() - height * 0.3, foot.x() - tw * 0.5 + lean * 0.3,
                  foot.y() - height * 0.45, foot.x() - tw * 0.3 + lean * 0.5, foot.y() - height * 0.6);
    trunk.lineTo(foot.x() + tw * 0.3 + lean * 0.5, foot.y() - height * 0.6);
    trunk.cubicTo(foot.x() + tw * 0.5 + lean * 0.3, foot.y() - height * 0.45, foot.x() + tw * 0.6,
                  foot.y() - height * 0.3, foot.x() + tw, foot.y());
    trunk.closeSubpath();
    QLinearGradient tg(foot.x() - tw, 0, foot.x() + tw, 0);
    tg.setColorAt(0, QColor(110, 76, 50));
    tg.setColorAt(1, QColor(60, 38, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(trunk);
    // Crown: many overlapping leaf clumps, dark ones first
    const QPointF crown(foot.x() + lean * 0.7, foot.y() - height * 0.68);
    for (int layer = 0; layer < 3; ++layer) {
        const QColor c = layer == 0 ? leaves.darker(140) : (layer == 1 ? leaves : leaves.lighter(120));
        for (int i = 0; i < 14; ++i) {
            const double a = rng.uniform(0, 2 * M_PI);
            const double d = rng.uniform(0, height * 0.24) * (1.0 - layer * 0.25);
            const QPointF c0(crown.x() + std::cos(a) * d * 1.25 + (layer - 1) * -height * 0.03,
                             crown.y() + std::sin(a) * d * 0.85 - layer * height * 0.03);
            const double r = height * rng.uniform(0.1, 0.16);
            QRadialGradient g(c0 + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
            g.setColorAt(0, c.lighter(112));
            g.setColorAt(1, c.darker(110));
            p.setBrush(g);
            p.drawEllipse(c0, r, r * 0.9);
        }
    }
    p.restore();
}

} // namespace art
