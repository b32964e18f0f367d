// Name entry scene: a wizard in a starry purple robe and a small white
// unicorn in a forest clearing, a waterfall, pink evening sky and
// mountains. The top band stays dark for the white title, a pale cloud
// lies behind the name field.
#include "common.h"
#include "figures.h"
#include "outputs.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

void cloud(QPainter& p, QPointF c, double w, double h, const QColor& col, Rng& rng)
{
    p.setPen(Qt::NoPen);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h * 0.2, w, h * 0.6), h * 0.3, h * 0.3);
    const int puffs = std::max(3, int(w / (h * 0.8)));
    for (int i = 0; i < puffs; ++i) {
        const double x = c.x() - w / 2 + h * 0.4 + (w - h * 0.8) * i / std::max(1, puffs - 1);
        const double r = h * rng.uniform(0.38, 0.55);
        path.addEllipse(QPointF(x, c.y() - r * 0.35), r, r);
    }
    QLinearGradient g(0, c.y() - h * 0.6, 0, c.y() + h * 0.4);
    g.setColorAt(0, col.lighter(106));
    g.setColorAt(1, mix(col, QColor(230, 170, 200), 0.35));
    p.setBrush(g);
    p.drawPath(path.simplified());
}

QPainterPath ridge(double baseY, double amp, double y0, Rng& rng, int steps, double w = 800)
{
    QPainterPath m;
    m.moveTo(0, 600);
    m.lineTo(0, baseY);
    double x = 0;
    bool up = true;
    while (x < w) {
        const double dx = rng.uniform(w / steps * 0.6, w / steps * 1.4);
        const double y = up ? y0 + rng.uniform(0, amp * 0.4) : baseY - rng.uniform(0, amp * 0.35);
        m.lineTo(std::min(x + dx, w), y);
        x += dx;
        up = !up;
    }
    m.lineTo(w, 600);
    m.closeSubpath();
    return m;
}

// Evening sky: deep violet at the top (white title), pink low down.
void sky(QPainter& p, const QRect& canvas, Rng& rng)
{
    QLinearGradient g(0, 0, 0, 330);
    g.setColorAt(0.00, QColor(34, 16, 64));
    g.setColorAt(0.22, QColor(82, 36, 104));
    g.setColorAt(0.50, QColor(190, 96, 150));
    g.setColorAt(0.78, QColor(250, 168, 176));
    g.setColorAt(1.00, QColor(255, 214, 186));
    p.fillRect(canvas, g);
    // stars in the dark band
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(rng.uniform(0, 800), rng.uniform(0, 120));
        const int a = 120 + rng.range(0, 135) - int(c.y());
        p.setBrush(QColor(255, 250, 230, std::clamp(a, 30, 255)));
        const double r = rng.uniform(0.5, 1.5);
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF c(60 + i * 80 + rng.uniform(-20, 20), 88 + rng.uniform(0, 24));
        p.setBrush(QColor(255, 246, 210, 220));
        p.drawPath(starPath(c, 4.5, 1.3, 4));
    }
}

// Moon with a glow, left of the name field.
void moon(QPainter& p)
{
    const QPointF mc(300, 118);
    QRadialGradient glow(mc, 46);
    glow.setColorAt(0, QColor(255, 240, 220, 150));
    glow.setColorAt(1, QColor(255, 240, 220, 0));
    p.setBrush(glow);
    p.drawEllipse(mc, 46, 46);
    p.setBrush(QColor(255, 246, 214));
    p.drawPath(crescentPath(mc, 17, -30));
}

// Two small clouds and the pale bank behind the name field.
void clouds(QPainter& p, Rng& rng)
{
    cloud(p, QPointF(160, 190), 170, 40, QColor(255, 214, 226), rng);
    cloud(p, QPointF(700, 218), 120, 30, QColor(255, 222, 230), rng);
    QPainterPath bank;
    bank.setFillRule(Qt::WindingFill);
    bank.addRoundedRect(QRectF(364, 88, 434, 64), 30, 30);
    for (int i = 0; i < 7; ++i)
        bank.addEllipse(QPointF(388 + i * 64, 94 + (i % 2) * 6), 30 + (i % 3) * 4, 22 + (i % 2) * 5);
    for (int i = 0; i < 6; ++i)
        bank.addEllipse(QPointF(410 + i * 70, 150), 30, 14);
    QLinearGradient g(0, 66, 0, 170);
    g.setColorAt(0, QColor(255, 246, 250));
    g.setColorAt(1, QColor(250, 216, 232));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawPath(bank.simplified());
}

// Mountains, far and pale to near and darker.
void mountains(QPainter& p, Rng& rng)
{
    QPainterPath far = ridge(262, 120, 146, rng, 7);
    QLinearGradient g(0, 168, 0, 320);
    g.setColorAt(0, QColor(150, 120, 196));
    g.setColorAt(1, QColor(196, 150, 204));
    p.setBrush(g);
    p.drawPath(far);
    // snow caps on the high points
    p.save();
    p.setClipPath(far);
    p.setBrush(QColor(255, 244, 250));
    p.drawRect(QRectF(0, 0, 800, 174));
    p.restore();
    QPainterPath mid = ridge(320, 90, 236, rng, 6);
    QLinearGradient g2(0, 250, 0, 340);
    g2.setColorAt(0, QColor(140, 104, 172));
    g2.setColorAt(1, QColor(170, 128, 180));
    p.setBrush(g2);
    p.drawPath(mid);
    // haze in the valley
    fillBand(p, 290, 60, QColor(255, 200, 220, 0), QColor(255, 210, 225, 150));
}

// The falling water over the cliff's edge.
void waterfall(QPainter& p, Rng& rng)
{
    QPainterPath fall;
    fall.moveTo(112, 204);
    fall.cubicTo(124, 206, 140, 208, 152, 212);
    fall.cubicTo(156, 280, 160, 350, 170, 404);
    fall.lineTo(98, 404);
    fall.cubicTo(104, 340, 108, 270, 112, 204);
    QLinearGradient wg(98, 0, 170, 0);
    wg.setColorAt(0, QColor(170, 210, 245));
    wg.setColorAt(0.5, QColor(235, 248, 255));
    wg.setColorAt(1, QColor(150, 190, 235));
    p.setBrush(wg);
    p.drawPath(fall);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double x = 110 + i * 4.4;
        const double y = rng.uniform(215, 300);
        p.drawLine(QPointF(x, y), QPointF(x + 2, y + rng.uniform(40, 90)));
    }
    p.setPen(Qt::NoPen);
}

// Cliff with the waterfall on the left.
void cliff(QPainter& p, Rng& rng)
{
    QPainterPath rock;
    rock.moveTo(0, 190);
    rock.cubicTo(60, 180, 120, 196, 176, 214);
    rock.cubicTo(196, 260, 206, 330, 214, 420);
    rock.lineTo(0, 430);
    rock.closeSubpath();
    QLinearGradient g(0, 190, 210, 420);
    g.setColorAt(0, QColor(150, 122, 160));
    g.setColorAt(1, QColor(86, 66, 104));
    p.setBrush(g);
    p.drawPath(rock);
    // rock ledges
    p.setPen(QPen(QColor(70, 52, 86, 160), 2));
    for (int i = 0; i < 9; ++i) {
        const double y = 220 + i * 22;
        const double x = rng.uniform(10, 60);
        p.drawLine(QPointF(x, y), QPointF(x + rng.uniform(30, 60), y + rng.uniform(-4, 4)));
    }
    p.setPen(Qt::NoPen);
    // moss on top
    p.setBrush(QColor(90, 150, 90));
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(i * 19, 190 + i * 2.2), 14, 7);
    waterfall(p, rng);
}

// Forest floor, then two rows of pines behind the clearing.
void forest(QPainter& p, Rng& rng)
{
    QLinearGradient g(0, 340, 0, 440);
    g.setColorAt(0, QColor(70, 104, 104));
    g.setColorAt(1, QColor(46, 92, 70));
    p.setBrush(g);
    p.drawRect(QRectF(190, 352, 610, 90));
    for (int i = 0; i < 22; ++i) {
        const double x = 200 + i * 29 + rng.uniform(-8, 8);
        drawPine(p, QPointF(x, 370 + rng.uniform(-6, 6)), rng.uniform(70, 110),
                 QColor(60, 96, 110), rng);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = 560 + i * 30 + rng.uniform(-8, 8);
        drawPine(p, QPointF(x, 400 + rng.uniform(-6, 6)), rng.uniform(110, 150),
                 QColor(44, 100, 80), rng);
    }
}

// Pool under the waterfall, with foam where the water lands.
void pool(QPainter& p, Rng& rng)
{
    QRadialGradient water(QPointF(140, 414), 110);
    water.setColorAt(0, QColor(160, 210, 240));
    water.setColorAt(1, QColor(80, 140, 200));
    p.setBrush(water);
    p.drawEllipse(QPointF(135, 416), 120, 26);
    p.setBrush(QColor(255, 255, 255, 210));
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(QPointF(106 + i * 5 + rng.uniform(-3, 3), 404 + rng.uniform(-3, 5)),
                      rng.uniform(5, 9), rng.uniform(3, 5));
}

// The clearing: bright meadow, lit from the middle.
void clearing(QPainter& p, Rng& rng)
{
    QPainterPath ground;
    ground.moveTo(0, 440);
    ground.cubicTo(200, 410, 300, 392, 420, 396);
    ground.cubicTo(560, 400, 700, 404, 800, 410);
    QRadialGradient g(QPointF(400, 470), 460);
    g.setColorAt(0, QColor(150, 214, 100));
    g.setColorAt(0.6, QColor(96, 176, 74));
    g.setColorAt(1, QColor(52, 120, 60));
    p.setBrush(g);
    p.drawPath(groundBelow(ground));
    // grass tufts
    for (int i = 0; i < 260; ++i) {
        const double x = rng.uniform(0, 800), y = rng.uniform(420, 600);
        const double h = 3 + (y - 400) / 30.0;
        p.setPen(QPen(QColor(60, 140, 60, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y - h));
        p.drawLine(QPointF(x + 2, y), QPointF(x + 3.5, y - h * 0.9));
    }
    p.setPen(Qt::NoPen);
    // a sandy path into the clearing
    QPainterPath path;
    path.moveTo(330, 600);
    path.cubicTo(360, 520, 420, 470, 470, 440);
    path.lineTo(500, 442);
    path.cubicTo(470, 480, 470, 540, 520, 600);
    path.closeSubpath();
    p.setBrush(QColor(232, 208, 150, 200));
    p.drawPath(path);
}

// Big pines framing the scene at the edges.
void framingPines(QPainter& p, Rng& rng)
{
    drawPine(p, QPointF(760, 470), 230, QColor(36, 90, 66), rng);
    drawPine(p, QPointF(236, 450), 150, QColor(40, 96, 70), rng);
    drawPine(p, QPointF(30, 560), 160, QColor(34, 84, 62), rng);
}

// Flowers all over the meadow and three mushrooms.
void flowersAndMushrooms(QPainter& p, int scale, Rng& rng)
{
    const QImage daisy = twemoji("1f33c.svg", 120 * scale);
    const QImage tulip = twemoji("1f337.svg", 120 * scale);
    const QImage blossom = twemoji("1f338.svg", 120 * scale);
    const QImage shroom = twemoji("1f344.svg", 120 * scale);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(40, 790), y = rng.uniform(450, 598);
        if ((x > 630 && y > 470 && y < 520) || (x < 50 && y > 525)) // keep buttons clear
            continue;
        const QImage& f = (i % 3 == 0) ? daisy : (i % 3 == 1 ? tulip : blossom);
        placeBottomCentre(p, f, QPointF(x, y), 10 + (y - 440) / 10.0);
    }
    placeBottomCentre(p, shroom, QPointF(214, 520), 26);
    placeBottomCentre(p, shroom, QPointF(236, 526), 18);
    placeBottomCentre(p, shroom, QPointF(610, 560), 22);
}

// The unicorn and the wizard on their shadows, sparkles from the staff
// and two butterflies.
void unicornAndWizard(QPainter& p, int scale)
{
    p.setBrush(QColor(30, 70, 30, 70));
    p.drawEllipse(QPointF(528, 524), 62, 8);
    p.drawEllipse(QPointF(318, 552), 52, 9);
    drawUnicorn(p, QPointF(530, 524), 118);
    WizardLook look;
    look.robe = QColor(120, 60, 180);
    look.robeDark = QColor(70, 30, 120);
    look.hat = QColor(110, 56, 170);
    look.starsAndMoons = true;
    look.staffStar = true;
    drawWizard(p, QPointF(318, 552), 270, look);
    const QImage sparkle = twemoji("2728.svg", 120 * scale);
    for (const QPointF& c : {QPointF(400, 290), QPointF(424, 322), QPointF(380, 262)})
        placeBottomCentre(p, sparkle, c, 18);
    const QImage fly = twemoji("1f98b.svg", 120 * scale);
    p.save();
    p.translate(620, 360);
    p.rotate(-12);
    placeBottomCentre(p, fly, QPointF(0, 0), 26);
    p.restore();
    placeBottomCentre(p, fly, QPointF(470, 330), 18);
}

// The scene on an 800 x 600 canvas, drawn scale times as large: from the
// sky at the back to the figures in front, all from one random source.
QImage drawStart(int scale)
{
    Rng rng(2024);
    SceneCanvas canvas(scale);
    QPainter& p = canvas.p;

    sky(p, canvas.img.rect(), rng);
    moon(p);
    clouds(p, rng);
    mountains(p, rng);
    cliff(p, rng);
    forest(p, rng);
    pool(p, rng);
    clearing(p, rng);
    framingPines(p, rng);
    flowersAndMushrooms(p, scale, rng);
    unicornAndWizard(p, scale);
    // a gentle vignette
    vignette(p, canvas.img.rect(), QPointF(400, 330), 560, 0.7, QColor(20, 0, 30, 90));
    return canvas.finish();
}

} // namespace

void makeStart()
{
    saveScene("start.jpg", drawStart);
}

} // namespace art
