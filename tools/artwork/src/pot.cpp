// The pot of the box picture: a black pot of bubbling green brew over
// flames on a ring of log ends. Three poses (tilted left, upright, tilted
// right) with changing bubbles and flames; shown in random order they make
// the pot shake.
#include "common.h"
#include "outputs.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

// The picture's size in drawing units: the painter is scaled so one unit is kSS·scale pixels.
constexpr int kW = 206, kH = 174;
constexpr double kSS = 3.0; // drawn three times larger, then scaled down

// Bark ellipse, then a paler cut face at 0.78r, two growth rings and a dark centre, all flattened
// to about 0.92 of their width.
void logEnd(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(QColor(58, 30, 12), 1.2));
    p.setBrush(QColor(112, 62, 28));
    p.drawEllipse(c, r, r * 0.92);
    QRadialGradient wood(c, r * 0.8);
    wood.setColorAt(0.0, QColor(246, 212, 150));
    wood.setColorAt(1.0, QColor(214, 160, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawEllipse(c, r * 0.78, r * 0.72);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 112, 56), 0.9));
    p.drawEllipse(c, r * 0.52, r * 0.48);
    p.drawEllipse(c, r * 0.27, r * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 96, 46));
    p.drawEllipse(c, r * 0.08, r * 0.08);
}

// A teardrop rising from the left base corner to a tip at (x + lean, base − h), down to the right
// corner, and closed by a curve bulging 0.08h below base. lean bends only the upper part.
QPainterPath flamePath(double x, double base, double w, double h, double lean)
{
    QPainterPath f;
    f.moveTo(x - w / 2, base);
    f.cubicTo(x - w * 0.62, base - h * 0.45, x - w * 0.05 + lean * 0.4, base - h * 0.62,
              x + lean, base - h);
    f.cubicTo(x + w * 0.12 + lean * 0.3, base - h * 0.62, x + w * 0.62, base - h * 0.45,
              x + w / 2, base);
    f.cubicTo(x + w * 0.3, base + h * 0.08, x - w * 0.3, base + h * 0.08, x - w / 2, base);
    return f;
}

// Three nested flames, the inner ones smaller and leaning less, so the bright cores sit inside the
// outer tongue.
void flame(QPainter& p, double x, double base, double w, double h, double lean)
{
    QLinearGradient outer(0, base - h, 0, base);
    outer.setColorAt(0.0, QColor(255, 120, 20));
    outer.setColorAt(1.0, QColor(236, 70, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(outer);
    p.drawPath(flamePath(x, base, w, h, lean));
    QLinearGradient inner(0, base - h * 0.7, 0, base);
    inner.setColorAt(0.0, QColor(255, 226, 60));
    inner.setColorAt(1.0, QColor(255, 170, 30));
    p.setBrush(inner);
    p.drawPath(flamePath(x + lean * 0.1, base, w * 0.55, h * 0.62, lean * 0.6));
    p.setBrush(QColor(255, 250, 200));
    p.drawPath(flamePath(x + lean * 0.05, base, w * 0.22, h * 0.28, lean * 0.3));
}

void bubble(QPainter& p, QPointF c, double r)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.2);
    g.setColorAt(0.0, QColor(210, 255, 170));
    g.setColorAt(0.5, QColor(120, 214, 60));
    g.setColorAt(1.0, QColor(60, 150, 30));
    p.setPen(QPen(QColor(40, 110, 20), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.28, r * 0.22);
}

// Drawn in the upright pot's own units; drawPot supplies the tilt. It takes 37 rng values: four
// per froth blob and one for the drip.
void drawPotBody(QPainter& p, Rng& rng)
{
    // Feet
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(52, 124, 18, 20), 5, 5);
    p.drawRoundedRect(QRectF(136, 124, 18, 20), 5, 5);

    // Belly
    QPainterPath body;
    body.moveTo(36, 58);
    // The two halves meet at (103, 141), the point drawPot pivots on.
    body.cubicTo(14, 84, 24, 140, 103, 141);
    body.cubicTo(182, 140, 192, 84, 170, 58);
    body.closeSubpath();
    QRadialGradient shine(QPointF(70, 84), 110);
    shine.setColorAt(0.0, QColor(108, 108, 116));
    shine.setColorAt(0.25, QColor(52, 52, 58));
    shine.setColorAt(0.7, QColor(20, 20, 24));
    shine.setColorAt(1.0, QColor(6, 6, 8));
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(shine);
    p.drawPath(body);
    // Soft highlight stripe on the left of the belly
    QPainterPath hl;
    hl.moveTo(44, 76);
    hl.cubicTo(36, 94, 44, 116, 62, 126);
    hl.cubicTo(52, 112, 48, 94, 52, 76);
    hl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(hl);

    // Rim with brew
    QLinearGradient rim(0, 44, 0, 74);
    rim.setColorAt(0.0, QColor(90, 90, 98));
    rim.setColorAt(0.5, QColor(30, 30, 34));
    rim.setColorAt(1.0, QColor(8, 8, 10));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(rim);
    // The brew ellipse (64 × 10) sits inside the rim ellipse (74 × 15), one unit higher, so a dark
    // ring of rim shows round it.
    p.drawEllipse(QPointF(103, 58), 74, 15);
    QRadialGradient brew(QPointF(92, 54), 70);
    brew.setColorAt(0.0, QColor(170, 240, 90));
    brew.setColorAt(0.6, QColor(104, 206, 48));
    brew.setColorAt(1.0, QColor(52, 140, 28));
    p.setPen(QPen(QColor(30, 90, 20), 1.0));
    p.setBrush(brew);
    p.drawEllipse(QPointF(103, 57), 64, 10);
    // Froth on the surface
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double x = 50 + i * 13 + rng.uniform(-4, 4);
        const double y = 56 + rng.uniform(-3, 3);
        p.setBrush(QColor(190, 250, 130, 200));
        p.drawEllipse(QPointF(x, y), rng.uniform(2.5, 5), rng.uniform(1.5, 2.5));
    }
    // A drip over the rim
    QPainterPath drip;
    const double dx = 60 + rng.uniform(0, 70);
    drip.moveTo(dx - 6, 66);
    drip.cubicTo(dx - 6, 78, dx - 3, 84, dx, 84);
    drip.cubicTo(dx + 3, 84, dx + 5, 76, dx + 6, 66);
    drip.closeSubpath();
    p.setBrush(QColor(104, 206, 48));
    p.drawPath(drip);
}

} // namespace

QImage drawPot(int pose, int scale)
{
    // The seed depends only on pose (1000, 1017, 1034), so each pose gives the same flames and
    // bubbles at every scale and on every run. The box picture, pose 0, matches frame 02. Random
    // values are used in a fixed order: back flames, pot body, bubbles, front flames. An extra
    // draw anywhere shifts everything after it.
    Rng rng(1000 + uint64_t(pose + 1) * 17);
    const double ss = kSS * scale;
    QImage big(int(kW * ss), int(kH * ss), QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);

    // Back row of log ends, then the flames, then the pot, then the front.
    for (double x : {40.0, 72.0, 103.0, 134.0, 166.0})
        logEnd(p, QPointF(x, 151), 8.5);

    // Each pose step leans the flames 4 units, plus up to ±3 for each flame.
    const double lean = pose * 4.0;
    for (int i = 0; i < 7; ++i) {
        const double x = 30 + i * 24.3 + rng.uniform(-3, 3);
        // Flames shrink by 3 for each step from the middle: flame 0 is 35 to 51 tall, flame 3 is
        // 44 to 60.
        const double h = 44 + rng.uniform(0, 16) - std::abs(i - 3) * 3.0;
        flame(p, x, 158, 28, h, lean + rng.uniform(-3, 3));
    }

    p.save();
    p.translate(103, 131);
    p.rotate(pose * 7.0);
    p.scale(0.94, 0.94);
    // Read from the bottom up: the pot's bottom point (103, 141) is moved onto (103, 131), shrunk
    // to 94 % and turned 7° per pose about that point. The base therefore stays put while the pot
    // tilts.
    p.translate(-103, -141);
    drawPotBody(p, rng);
    // Bubbles rising from the brew, different in every pose
    for (int i = 0; i < 5; ++i) {
        const double x = 58 + rng.uniform(0, 90);
        // y runs from 12 to 46, above the brew surface near 57.
        const double y = 46 - rng.uniform(0, 34);
        bubble(p, QPointF(x, y), rng.uniform(2.5, 6.5));
    }
    // Restored before the front flames and logs so they stay upright and unscaled.
    p.restore();

    // Small flames licking up in front of the pot
    for (int i = 0; i < 4; ++i) {
        const double x = 52 + i * 34 + rng.uniform(-4, 4);
        flame(p, x, 162, 20, 22 + rng.uniform(0, 12), lean + rng.uniform(-2, 2));
    }
    // Front of the ring: the middle logs sit lowest
    for (double x : {20.0, 52.0, 86.0, 120.0, 154.0, 186.0}) {
        // t is −1 to 1 across the ring, so y = 163.5 − 4t² is largest in the middle: x = 86 gives
        // about 163.4, x = 20 about 160.1.
        const double t = (x - 103.0) / 90.0;
        logEnd(p, QPointF(x, 163.5 - 4.0 * t * t), 10.5);
    }
    p.end();
    return big.scaled(kW * scale, kH * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// For each scale, poses −1, 0 and 1 become frames 01, 02 and 03 in the data folder. A separate
// pose-0 picture becomes the box picture. All of them go through GIF conversion.
void makePotFrames()
{
    const char* names[] = {"01", "02", "03"};
    for (int s : kScales) {
        for (int pose = -1; pose <= 1; ++pose) {
            const QString png = scaledName(paths().build + "/pot/" + names[pose + 1] + ".png", s);
            savePng(drawPot(pose, s), png);
            queueConversion("gif", png,
                            scaledName(paths().repo + "/data/" + names[pose + 1] + ".gif", s));
        }
        const QString box = scaledName(paths().build + "/pot/box.png", s);
        savePng(drawPot(0, s), box);
        queueConversion("gif", box, scaledName(paths().repo + "/src/assets/pictures/box.gif", s));
    }
}

} // namespace art
