// Shapes and trees shared by the scenes; the wizard and the unicorn have
// files of their own.
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

// Lays 2 × points corners round c, alternating outer and inner radius, each 180/points degrees
// after the last; corner 0 sits straight above c at turn 0, because y grows downwards and −90°
// points up. With points = 5 there are 10 corners 36° apart, and positive turn turns the star
// clockwise on screen.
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

// The skyline arrives by value, so the caller's path is left as it was. Its last point is joined
// to the bottom-right corner, so a skyline ending short of the right edge gives a slanted side.
QPainterPath groundBelow(QPainterPath skyline)
{
    skyline.lineTo(kSceneWidth, kSceneHeight);
    skyline.lineTo(0, kSceneHeight);
    skyline.closeSubpath();
    return skyline;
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
        // Tier i spans from (1 − 0.18i)·height down to (0.12 + 0.17(3 − i))·height above the foot.
        // Tier 0 runs from 1.0 to 0.63 and tier 3 from 0.46 to 0.12, so each lower, wider tier is
        // drawn over the one above.
        const double top = foot.y() - height * (1.0 - i * 0.18);
        const double bottom = foot.y() - height * (0.12 + (tiers - 1 - i) * 0.17);
        // Each tier takes one value from the shared rng, so changing the tier count shifts every
        // later random value in the scene.
        const double half = height * (0.16 + i * 0.07) * rng.uniform(0.92, 1.08);
        QPainterPath t;
        t.moveTo(foot.x(), top);
        t.quadTo(foot.x() - half * 0.4, (top + bottom) / 2, foot.x() - half, bottom);
        // The middle control point lies 0.04·height below the tier's corners, so the tier's lower
        // edge sags.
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
    // The trunk is 2·tw wide at the foot and 0.6·tw at 0.6·height; lean moves only its upper
    // points, half of lean at the top.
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
    // Three layers, darkest first, with 14 clumps each. Every clump takes three rng values, 126
    // per tree.
    for (int layer = 0; layer < 3; ++layer) {
        const QColor c = layer == 0 ? leaves.darker(140) : (layer == 1 ? leaves : leaves.lighter(120));
        for (int i = 0; i < 14; ++i) {
            const double a = rng.uniform(0, 2 * M_PI);
            // The spread shrinks by a quarter per layer, from 0.24·height down to 0.12·height.
            // Each layer also moves 0.03·height up and left of the one before, so the lighter
            // clumps gather at the upper left.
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
