// Closing scene: a wizard in a grey cloak walks with his staff over a
// wind-swept meadow in the rain, a tree bends at the right. Black bands
// along the top and bottom edges; the sky behind the congratulation stays
// light, the meadow behind the white score lines dark.
#include "common.h"
#include "figures.h"
#include "outputs.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

// Soft rain clouds: blurred ellipses, `stretch` times as wide as high, at
// random places within the ranges.
void drawSoftClouds(QPainter &p, Rng &rng, int count, QPointF xRange, QPointF yRange, QPointF radiusRange,
                    QColor colour, int alpha, double stretch)
{
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(xRange.x(), xRange.y());
        const double y = rng.uniform(yRange.x(), yRange.y());
        const double r = rng.uniform(radiusRange.x(), radiusRange.y());
        QRadialGradient g(QPointF(x, y), r);
        colour.setAlpha(alpha);
        g.setColorAt(0, colour);
        colour.setAlpha(0);
        g.setColorAt(1, colour);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r * stretch, r);
    }
}

// Rainy sky, light behind the text on the left; heavy clouds on the
// right, thinner on the left.
void sky(QPainter& p, Rng& rng)
{
    QLinearGradient g(0, 28, 0, 330);
    g.setColorAt(0, QColor(168, 176, 186));
    g.setColorAt(0.5, QColor(214, 218, 222));
    g.setColorAt(1, QColor(232, 234, 230));
    p.fillRect(QRectF(0, 0, 800, 380), g);
    p.setPen(Qt::NoPen);
    drawSoftClouds(p, rng, 26, {300, 820}, {30, 120}, {40, 80}, QColor(120, 128, 140), 150, 1.5);
    drawSoftClouds(p, rng, 10, {0, 320}, {30, 80}, {30, 60}, QColor(180, 186, 196), 120, 1.6);
}

// Far hills in the haze, then the meadow: bright in the middle distance,
// dark in front.
void hillsAndMeadow(QPainter& p)
{
    QPainterPath h;
    h.moveTo(0, 350);
    h.cubicTo(140, 300, 260, 316, 380, 330);
    h.cubicTo(500, 344, 620, 296, 800, 318);
    p.setBrush(QColor(150, 172, 150));
    p.drawPath(groundBelow(h));
    QPainterPath m;
    m.moveTo(0, 372);
    m.cubicTo(200, 340, 420, 352, 560, 360);
    m.cubicTo(660, 366, 740, 350, 800, 354);
    QLinearGradient g(0, 350, 0, 560);
    g.setColorAt(0, QColor(120, 170, 90));
    g.setColorAt(0.35, QColor(70, 130, 60));
    g.setColorAt(0.7, QColor(34, 76, 36));
    g.setColorAt(1, QColor(20, 48, 24));
    p.setBrush(g);
    p.drawPath(groundBelow(m));
    // a shadowed hollow on the left behind the score lines
    QRadialGradient sh(QPointF(120, 480), 260);
    sh.setColorAt(0, QColor(10, 30, 14, 150));
    sh.setColorAt(1, QColor(10, 30, 14, 0));
    p.setBrush(sh);
    p.drawEllipse(QPointF(120, 480), 300, 140);
}

// Grass blown to the right by the wind.
void grass(QPainter& p, Rng& rng)
{
    for (int i = 0; i < 700; ++i) {
        const double y = rng.uniform(360, 560);
        const double x = rng.uniform(-10, 800);
        const double h = 4 + (y - 350) / 12.0;
        const double t = (y - 350) / 210.0;
        const QColor c = mix(QColor(150, 196, 110), QColor(40, 90, 40), t);
        p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 200), 0.8 + t * 1.2, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath blade;
        blade.moveTo(x, y);
        blade.quadTo(x + h * 0.15, y - h * 0.7, x + h * 0.6, y - h * 0.9);
        p.drawPath(blade);
    }
    p.setPen(Qt::NoPen);
}

// The tree at the right, bent by the wind, and its leaves flying off.
void windblownTree(QPainter& p, Rng& rng)
{
    drawLeafTree(p, QPointF(668, 420), 330, QColor(56, 110, 56), 40, rng);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rng.uniform(380, 640), rng.uniform(120, 320));
        p.save();
        p.translate(c);
        p.rotate(rng.uniform(0, 180));
        p.setBrush(QColor(70, 130, 60));
        p.drawEllipse(QPointF(0, 0), 4, 2);
        p.restore();
    }
}

// The wizard walking left into the wind, on his shadow.
void walkingWizard(QPainter& p)
{
    p.setBrush(QColor(10, 30, 10, 80));
    p.drawEllipse(QPointF(436, 478), 46, 7);
    WizardLook look;
    look.robe = QColor(138, 138, 146);
    look.robeDark = QColor(84, 84, 94);
    look.hat = QColor(118, 118, 128);
    look.walking = true;
    look.wind = 1.0;
    look.facingLeft = true;
    drawWizard(p, QPointF(440, 480), 250, look);
}

// Rain over everything, slanting with the wind.
void rain(QPainter& p, Rng& rng)
{
    for (int i = 0; i < 900; ++i) {
        const double x = rng.uniform(-60, 800), y = rng.uniform(20, 580);
        const double len = rng.uniform(10, 22);
        p.setPen(QPen(QColor(225, 232, 245, rng.range(50, 110)), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len * 0.35, y + len));
    }
}

// The scene on an 800 x 600 canvas, drawn scale times as large.
QImage drawEvaluation(int scale)
{
    Rng rng(4711);
    SceneCanvas canvas(scale, QColor(232, 234, 230));
    QPainter& p = canvas.p;

    sky(p, rng);
    hillsAndMeadow(p);
    grass(p, rng);
    windblownTree(p, rng);
    // Puddles reflecting the sky
    p.setBrush(QColor(190, 200, 206, 170));
    p.drawEllipse(QPointF(300, 498), 40, 6);
    p.drawEllipse(QPointF(520, 470), 28, 4);
    walkingWizard(p);
    rain(p, rng);
    // Black bands along the top and bottom edges
    p.fillRect(QRectF(0, 0, 800, 28), Qt::black);
    p.fillRect(QRectF(0, 556, 800, 44), Qt::black);
    return canvas.finish();
}

} // namespace

void makeEvaluation()
{
    saveScene("evaluation.jpg", drawEvaluation);
}

} // namespace art
