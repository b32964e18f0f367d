// The board: a dimly lit wizard's room. The word pictures stand on a
// shelf, the answer row lies on a light parchment, the letter tiles on a
// plain dark table so that light-blue tiles stand out; candle, book,
// crystal ball and a cat sit in the margins the game leaves free.
#include "common.h"
#include "figures.h"
#include "outputs.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

void stoneWall(QPainter& p, const QRectF& area, Rng& rng)
{
    p.fillRect(area, QColor(24, 22, 34)); // mortar
    const double rowH = 34;
    int row = 0;
    for (double y = area.top() - 6; y < area.bottom(); y += rowH, ++row) {
        double x = area.left() - (row % 2 ? 40 : 0) - rng.uniform(0, 20);
        while (x < area.right()) {
            const double w = rng.uniform(62, 104);
            const QRectF r(x + 1.5, y + 1.5, w - 3, rowH - 3);
            const int v = rng.range(-8, 8);
            const QColor base(58 + v, 56 + v, 76 + v + rng.range(-4, 4));
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, base.lighter(118));
            g.setColorAt(0.25, base);
            g.setColorAt(1, base.darker(125));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(r, 4, 4);
            // a few pits and cracks
            if (rng.uniform() < 0.35) {
                p.setBrush(base.darker(135));
                p.drawEllipse(QPointF(rng.uniform(r.left() + 6, r.right() - 6),
                                      rng.uniform(r.top() + 6, r.bottom() - 6)),
                              rng.uniform(1.5, 3.5), rng.uniform(1, 2.5));
            }
            x += w;
        }
    }
}

void archedWindow(QPainter& p, const QRectF& r, Rng& rng)
{
    QPainterPath arch;
    arch.moveTo(r.left(), r.bottom());
    arch.lineTo(r.left(), r.top() + r.width() / 2);
    arch.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    arch.lineTo(r.right(), r.bottom());
    arch.closeSubpath();
    // stone surround
    QPainterPathStroker st;
    st.setWidth(10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 88, 110));
    p.drawPath(st.createStroke(arch));
    // night sky
    QLinearGradient sky(0, r.top(), 0, r.bottom());
    sky.setColorAt(0, QColor(14, 20, 60));
    sky.setColorAt(1, QColor(46, 56, 120));
    p.setBrush(sky);
    p.drawPath(arch);
    p.save();
    p.setClipPath(arch);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 230, rng.range(120, 255)));
        const double s = rng.uniform(0.6, 1.6);
        p.drawEllipse(QPointF(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom())), s, s);
    }
    const double mr = r.width() * 0.2;
    const QPointF mc(r.left() + r.width() * 0.62, r.top() + r.width() * 0.75);
    QRadialGradient glow(mc, mr * 2.6);
    glow.setColorAt(0, QColor(255, 250, 210, 120));
    glow.setColorAt(1, QColor(255, 250, 210, 0));
    p.setBrush(glow);
    p.drawEllipse(mc, mr * 2.6, mr * 2.6);
    p.setBrush(QColor(255, 244, 200));
    p.drawPath(crescentPath(mc, mr, -40));
    // far hills
    p.setBrush(QColor(20, 26, 50));
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left(), r.bottom() - 30);
    hills.quadTo(r.center().x() - 10, r.bottom() - 60, r.right(), r.bottom() - 24);
    hills.lineTo(r.right(), r.bottom());
    p.drawPath(hills);
    p.restore();
    // leading and frame
    p.setPen(QPen(QColor(36, 28, 24), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.62), QPointF(r.right(), r.top() + r.height() * 0.62));
    p.setPen(QPen(QColor(60, 44, 36), 3.5));
    p.drawPath(arch);
}

void sittingCat(QPainter& p, QPointF feet, double h)
{
    p.save();
    p.translate(feet);
    p.scale(h / 100.0, h / 100.0);
    const QColor fur(22, 20, 28);
    p.setPen(QPen(QColor(80, 70, 100), 1.2));
    p.setBrush(fur);
    // tail curling round the front
    QPainterPath tail;
    tail.moveTo(18, -6);
    tail.cubicTo(44, -6, 46, -30, 34, -40);
    tail.cubicTo(40, -26, 34, -14, 16, -13);
    tail.closeSubpath();
    p.drawPath(tail);
    // body
    QPainterPath body;
    body.moveTo(-24, 0);
    body.cubicTo(-30, -30, -18, -60, 0, -62);
    body.cubicTo(18, -60, 30, -30, 24, 0);
    body.closeSubpath();
    p.drawPath(body);
    // head and ears
    QPainterPath head;
    head.addEllipse(QPointF(0, -70), 20, 17);
    QPainterPath ears;
    ears.moveTo(-18, -76);
    ears.lineTo(-16, -98);
    ears.lineTo(-4, -85);
    ears.closeSubpath();
    ears.moveTo(18, -76);
    ears.lineTo(16, -98);
    ears.lineTo(4, -85);
    ears.closeSubpath();
    head = head.united(ears);
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 90));
    p.drawPath(QPainterPath(QPointF(-15, -80)) /*inner ear*/);
    // eyes with a candle reflection
    for (double x : {-7.5, 7.5}) {
        QRadialGradient g(QPointF(x, -72), 5);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(200, 170, 30));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, -72), 5, 4.2);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(QPointF(x, -72), 1.4, 3.8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 1.6, -73.5), 1.0, 1.0);
    }
    p.setBrush(QColor(230, 140, 160));
    QPainterPath nose;
    nose.moveTo(-2, -66);
    nose.lineTo(2, -66);
    nose.lineTo(0, -63.5);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(QColor(200, 200, 210, 160), 0.6));
    for (int s : {-1, 1}) {
        p.drawLine(QPointF(s * 5, -64), QPointF(s * 22, -67));
        p.drawLine(QPointF(s * 5, -63), QPointF(s * 22, -61));
    }
    // front paws
    p.setPen(QPen(QColor(80, 70, 100), 1));
    p.setBrush(fur);
    p.drawEllipse(QPointF(-8, -2), 6, 3.5);
    p.drawEllipse(QPointF(8, -2), 6, 3.5);
    p.restore();
}

// Shelf the word pictures stand on, with little bottles between them.
void shelf(QPainter& p, int scale)
{
    QLinearGradient g(0, 150, 0, 166);
    g.setColorAt(0, QColor(150, 100, 62));
    g.setColorAt(1, QColor(84, 52, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(QRectF(26, 164, 748, 8));
    p.setBrush(g);
    p.drawRect(QRectF(24, 150, 752, 14));
    for (double x : {60.0, 740.0}) {
        QPainterPath br;
        br.moveTo(x - 6, 164);
        br.lineTo(x + 6, 164);
        br.lineTo(x, 178);
        br.closeSubpath();
        p.setBrush(QColor(70, 44, 26));
        p.drawPath(br);
    }
    placeBottomCentre(p, twemoji("1f9ea.svg", 200 * scale), QPointF(166, 151), 34);
    placeBottomCentre(p, twemoji("2697.svg", 200 * scale), QPointF(184, 151), 24);
    placeBottomCentre(p, twemoji("1f989.svg", 200 * scale), QPointF(624.5, 151), 40);
}

// Table top, from the wall to the front edge.
void tableTop(QPainter& p, Rng& rng)
{
    fillBand(p, 300, 300, QColor(70, 44, 28), QColor(96, 60, 36));
    // planks and grain
    for (int i = 0; i < 8; ++i) {
        const double y = 300 + i * 38 + (i > 0 ? 4 : 0);
        p.setPen(QPen(QColor(40, 24, 14), 2));
        p.drawLine(QPointF(0, y), QPointF(800, y));
        p.setPen(QPen(QColor(120, 80, 50, 60), 1));
        for (int k = 0; k < 4; ++k) {
            QPainterPath grain;
            const double gy = y + 7 + k * 8 + rng.uniform(-2, 2);
            grain.moveTo(0, gy);
            for (int x = 0; x <= 800; x += 100)
                grain.quadTo(x + 50, gy + rng.uniform(-3, 3), x + 100, gy + rng.uniform(-1.5, 1.5));
            p.drawPath(grain);
        }
    }
    // table's back edge shadow against the wall
    fillBand(p, 300, 18, QColor(0, 0, 0, 120), QColor(0, 0, 0, 0));
}

// Parchment behind the answer row: light and calm.
void parchment(QPainter& p, Rng& rng)
{
    const QRectF sheet(36, 180, 728, 96);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(sheet.translated(3, 5), 6, 6);
    QLinearGradient g(0, sheet.top(), 0, sheet.bottom());
    g.setColorAt(0, QColor(246, 236, 206));
    g.setColorAt(0.5, QColor(240, 226, 190));
    g.setColorAt(1, QColor(226, 208, 166));
    p.setBrush(g);
    p.drawRoundedRect(sheet, 4, 4);
    // rolled ends
    for (double x : {sheet.left() - 4.0, sheet.right() - 10.0}) {
        QLinearGradient rg(x, 0, x + 14, 0);
        rg.setColorAt(0, QColor(200, 176, 130));
        rg.setColorAt(0.5, QColor(250, 240, 214));
        rg.setColorAt(1, QColor(190, 164, 118));
        p.setBrush(rg);
        p.drawRoundedRect(QRectF(x, sheet.top() - 6, 14, sheet.height() + 12), 7, 7);
    }
    // soft age stains near the edges only
    for (int i = 0; i < 10; ++i) {
        const bool left = i % 2 == 0;
        const QPointF c(left ? rng.uniform(40, 48) : rng.uniform(752, 760), rng.uniform(186, 270));
        QRadialGradient st(c, 12);
        st.setColorAt(0, QColor(190, 160, 110, 60));
        st.setColorAt(1, QColor(190, 160, 110, 0));
        p.setBrush(st);
        p.drawEllipse(c, 12, 12);
    }
}

// Candle glow over the left of the table.
void candleGlow(QPainter& p)
{
    const QPointF flame(168, 318);
    QRadialGradient glow(flame, 300);
    glow.setColorAt(0, QColor(255, 190, 90, 90));
    glow.setColorAt(0.4, QColor(255, 170, 70, 30));
    glow.setColorAt(1, QColor(255, 160, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(flame, 300, 300);
}

// The candle in its brass holder, with its shadow on the table.
void candle(QPainter& p)
{
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(170, 404), 34, 7);
    // holder
    QLinearGradient hg(136, 0, 204, 0);
    hg.setColorAt(0, QColor(150, 110, 40));
    hg.setColorAt(0.4, QColor(250, 214, 120));
    hg.setColorAt(1, QColor(120, 84, 30));
    p.setBrush(hg);
    p.drawEllipse(QPointF(168, 398), 30, 8);
    p.drawRect(QRectF(152, 388, 32, 10));
    p.drawEllipse(QPointF(168, 388), 16, 4);
    // wax with drips
    QLinearGradient wg(156, 0, 180, 0);
    wg.setColorAt(0, QColor(236, 226, 200));
    wg.setColorAt(0.4, QColor(255, 250, 236));
    wg.setColorAt(1, QColor(206, 192, 160));
    p.setBrush(wg);
    p.drawRect(QRectF(157, 336, 22, 52));
    p.drawEllipse(QPointF(168, 336), 11, 3);
    p.setBrush(QColor(255, 250, 236));
    p.drawRoundedRect(QRectF(159, 334, 5, 16), 2.5, 2.5);
    p.drawRoundedRect(QRectF(171, 334, 4, 10), 2, 2);
    // wick and flame
    p.setPen(QPen(QColor(40, 30, 20), 1.6));
    p.drawLine(QPointF(168, 334), QPointF(168, 328));
    p.setPen(Qt::NoPen);
    QRadialGradient halo(QPointF(168, 316), 30);
    halo.setColorAt(0, QColor(255, 230, 150, 200));
    halo.setColorAt(1, QColor(255, 200, 100, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(168, 316), 30, 30);
    QPainterPath f;
    f.moveTo(168, 296);
    f.cubicTo(174, 308, 176, 318, 168, 330);
    f.cubicTo(160, 318, 162, 308, 168, 296);
    QLinearGradient fg(0, 296, 0, 330);
    fg.setColorAt(0, QColor(255, 220, 80));
    fg.setColorAt(0.7, QColor(255, 250, 220));
    fg.setColorAt(1, QColor(120, 160, 255));
    p.setBrush(fg);
    p.drawPath(f);
}

// Right margin: crystal ball and the cat, each on its shadow.
void crystalBallAndCat(QPainter& p, int scale)
{
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(754, 394), 30, 6);
    placeBottomCentre(p, twemoji("1f52e.svg", 300 * scale), QPointF(754, 396), 64);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(QPointF(756, 588), 34, 6);
    sittingCat(p, QPointF(754, 588), 118);
}

// The room on an 800 x 600 canvas, drawn scale times as large: the wall,
// then the shelf and the table, then what stands on them.
QImage drawBoard(int scale)
{
    Rng rng(31);
    SceneCanvas canvas(scale);
    QPainter& p = canvas.p;

    stoneWall(p, QRectF(0, 0, 800, 320), rng);
    // Two narrow windows in the middle gaps between the picture boxes
    archedWindow(p, QRectF(305, 16, 38, 128), rng);
    archedWindow(p, QRectF(455, 16, 38, 128), rng);

    // Cobweb in the top left corner: the score and greeting sit in the
    // top right, and web lines behind them make the text hard to read.
    // Small enough to end above the first picture box.
    placeBottomCentre(p, twemoji("1f578.svg", 200 * scale, {{"#99AAB5", "#8A8FA8"}}), QPointF(27, 47), 52);

    shelf(p, scale);
    tableTop(p, rng);
    parchment(p, rng);
    candleGlow(p);
    // Open book and candle left, above the pot's box
    placeBottomCentre(p, twemoji("1f4d6.svg", 300 * scale), QPointF(70, 404), 62);
    candle(p);
    crystalBallAndCat(p, scale);
    // dim the corners
    vignette(p, canvas.img.rect(), QPointF(400, 300), 520, 0.6, QColor(0, 0, 10, 120));
    return canvas.finish();
}

} // namespace

void makeBoard()
{
    saveScene("board.jpg", drawBoard);
}

} // namespace art
