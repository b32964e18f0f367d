// The small white unicorn of the start scene, drawn on a 100-unit-tall
// figure facing left: legs, rainbow tail and body, then the head.
#include "figures.h"

#include <QLinearGradient>

namespace art {

namespace {

const QColor kRainbow[] = {QColor(255, 120, 160), QColor(255, 190, 90), QColor(130, 200, 255),
                           QColor(180, 140, 255)};

// Legs, rainbow tail and body.
void legsTailAndBody(QPainter& p, const QPen& ink, const QBrush& coat)
{
    const QColor hoof(180, 150, 200);
    // far legs (a little darker)
    p.setPen(ink);
    p.setBrush(QColor(225, 225, 240));
    for (double x : {-22.0, 26.0}) {
        p.drawRoundedRect(QRectF(x, -32, 8, 30), 3, 3);
        p.setBrush(hoof);
        p.drawRoundedRect(QRectF(x - 0.5, -5, 9, 5), 2, 2);
        p.setBrush(QColor(225, 225, 240));
    }
    // tail: rainbow strands
    for (int i = 0; i < 4; ++i) {
        QPainterPath t;
        t.moveTo(36, -50 + i * 2);
        t.cubicTo(52, -52 + i * 3, 50, -30 + i * 4, 56 - i * 2, -14 + i * 3);
        p.setPen(QPen(kRainbow[i], 4.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
    }
    // body and near legs
    p.setPen(ink);
    p.setBrush(coat);
    p.drawEllipse(QRectF(-30, -62, 70, 34));
    for (double x : {-14.0, 18.0}) {
        p.setBrush(coat);
        p.drawRoundedRect(QRectF(x, -36, 9, 34), 3.5, 3.5);
        p.setBrush(hoof);
        p.drawRoundedRect(QRectF(x - 0.5, -5, 10, 5), 2, 2);
    }
}

// Neck and head; head, horn, ear and mane drawn a little larger: a cuter
// unicorn.
void neckAndHead(QPainter& p, const QPen& ink, const QBrush& coat)
{
    QPainterPath neck;
    neck.moveTo(-24, -54);
    neck.cubicTo(-30, -66, -32, -78, -30, -88);
    neck.lineTo(-16, -86);
    neck.cubicTo(-14, -74, -10, -64, -4, -58);
    neck.closeSubpath();
    p.setPen(ink);
    p.setBrush(coat);
    p.drawPath(neck);
    // the head larger, scaled about the top of the neck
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
    // horn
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
    // ear
    p.setPen(ink);
    p.setBrush(coat);
    QPainterPath ear;
    ear.moveTo(-16, -92);
    ear.lineTo(-12, -104);
    ear.lineTo(-10, -90);
    ear.closeSubpath();
    p.drawPath(ear);
    // mane: rainbow curls along the neck
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRainbow[i % 4]);
        p.drawEllipse(QPointF(-14 + i * 1.6, -92 + i * 7), 5.5, 4.5);
    }
    // eye, nostril, blush
    p.setBrush(QColor(50, 40, 70));
    p.drawEllipse(QPointF(-30, -86), 2.4, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-30.8, -87), 0.8, 0.9);
    p.setBrush(QColor(255, 170, 190, 180));
    p.drawEllipse(QPointF(-36, -79), 3, 2);
    p.setBrush(QColor(150, 130, 170));
    p.drawEllipse(QPointF(-46, -79), 1.2, 0.9);
    p.restore();
}

} // namespace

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

    legsTailAndBody(p, ink, coat);
    neckAndHead(p, ink, coat);
    p.restore();
}

} // namespace art
