// Small pictures: the blue pencil (program icon, in the .ico and for the
// desktop entry), the pointing-hand cursor and the partner college's logo.
#include "common.h"
#include "outputs.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QLinearGradient>
#include <QTextStream>
#include <QtMath>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// The pencil in a 32 x 32 box, lying from the lower right to the tip at
// the upper left. Small sizes get a thicker pencil so that it stays a
// pencil and not a line.
QImage drawPencil(int size)
{
    const double ss = size <= 32 ? 8.0 : 2.0;
    const int big = int(size * ss);
    QImage img(big, big, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big / 32.0, big / 32.0);
    // Draw along the x axis, then turn: the tip points to the upper left.
    p.translate(16, 16);
    p.rotate(45);
    const double half = size <= 16 ? 4.6 : 3.9; // half the pencil's thickness
    const double tipX = -19.5, woodX = -11.0, endX = 12.5, capX = 17.5;
    const QColor line(20, 30, 70);
    const double pw = size <= 16 ? 1.3 : (size <= 32 ? 0.9 : 0.45);
    // Body in three stripes, light to dark
    const std::array<QColor, 3> blues = {QColor(110, 170, 255), QColor(40, 110, 230),
                                         QColor(20, 70, 170)};
    for (int i = 0; i < 3; ++i) {
        const double y0 = -half + i * (2 * half / 3.0);
        p.fillRect(QRectF(woodX, y0, endX - woodX, 2 * half / 3.0 + 0.01), blues[size_t(i)]);
    }
    // Metal band and eraser
    QLinearGradient metal(0, -half, 0, half);
    metal.setColorAt(0.0, QColor(235, 235, 240));
    metal.setColorAt(1.0, QColor(140, 140, 150));
    p.fillRect(QRectF(endX, -half, 2.6, 2 * half), metal);
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(endX + 2.4, -half, capX - endX - 2.4, 2 * half), 1.6, 1.6);
    p.fillPath(eraser, QColor(250, 140, 160));
    // Sharpened wood and graphite
    QPainterPath wood;
    wood.moveTo(woodX, -half);
    wood.lineTo(tipX, 0);
    wood.lineTo(woodX, half);
    wood.closeSubpath();
    p.fillPath(wood, QColor(245, 205, 150));
    QPainterPath lead;
    const double leadLen = (woodX - tipX) * 0.36;
    lead.moveTo(tipX + leadLen, -half * 0.36);
    lead.lineTo(tipX, 0);
    lead.lineTo(tipX + leadLen, half * 0.36);
    lead.closeSubpath();
    p.fillPath(lead, QColor(40, 40, 50));
    // Outline round the whole pencil
    QPainterPath outline;
    outline.moveTo(tipX, 0);
    outline.lineTo(woodX, -half);
    outline.lineTo(capX - 1.6, -half);
    outline.quadTo(capX, -half, capX, -half + 1.6);
    outline.lineTo(capX, half - 1.6);
    outline.quadTo(capX, half, capX - 1.6, half);
    outline.lineTo(woodX, half);
    outline.closeSubpath();
    p.setPen(QPen(line, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (size > 16) {
        p.drawLine(QPointF(woodX, -half), QPointF(woodX, half));
        p.drawLine(QPointF(endX, -half), QPointF(endX, half));
    }
    p.end();
    return img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// White pointing hand with a blue cuff, drawn on a 32 x 32 grid, scale
// times as large; the index fingertip's top pixel, the cursor's hot spot,
// is (12, 1) at scale 1 and (24, 2) at scale 2.
QImage drawHand(int scale)
{
    const double ss = 8.0 * scale;
    QImage img(int(32 * ss), int(32 * ss), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);
    const QColor ink(24, 24, 40);
    const QPen outline(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Index finger: outer edge from x 10 to 15, top at y 1.
    QPainterPath hand;
    hand.moveTo(10.5, 14.0);
    hand.lineTo(10.5, 3.5);
    hand.cubicTo(10.5, 1.0, 14.5, 1.0, 14.5, 3.5);
    hand.lineTo(14.5, 11.0);
    // knuckles of the three bent fingers
    hand.cubicTo(15.0, 9.6, 18.5, 9.6, 18.5, 11.6);
    hand.cubicTo(19.0, 10.4, 22.4, 10.4, 22.4, 12.4);
    hand.cubicTo(23.0, 11.4, 26.5, 11.6, 26.5, 14.0);
    hand.lineTo(26.5, 20.0);
    hand.cubicTo(26.5, 23.0, 25.0, 25.0, 24.0, 25.5);
    hand.lineTo(11.0, 25.5);
    // thumb reaching out to the left
    hand.cubicTo(9.0, 23.5, 6.0, 20.5, 4.3, 18.0);
    hand.cubicTo(3.2, 16.2, 5.6, 14.6, 7.2, 15.8);
    hand.lineTo(10.5, 18.0);
    hand.closeSubpath();
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the bent fingers
    p.setPen(QPen(QColor(120, 120, 140), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 11.8), QPointF(18.5, 15.0));
    p.drawLine(QPointF(22.4, 12.6), QPointF(22.4, 15.4));
    p.drawLine(QPointF(14.5, 11.2), QPointF(14.5, 14.5));
    // Cuff
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(10.0, 25.5, 15.5, 5.5), 1.2, 1.2);
    p.setPen(outline);
    p.setBrush(QColor(40, 100, 230));
    p.drawPath(cuff);
    p.setPen(QPen(QColor(140, 190, 255), 0.8));
    p.drawLine(QPointF(11.5, 27.0), QPointF(24.0, 27.0));
    p.end();
    return img.scaled(32 * scale, 32 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString num(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    return s == "-0" ? "0" : s;
}

QString svgPathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            d += "M" + num(e.x) + " " + num(e.y);
        else if (e.isLineTo())
            d += "L" + num(e.x) + " " + num(e.y);
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += "C" + num(e.x) + " " + num(e.y) + " " + num(c2.x) + " " + num(c2.y) + " " +
                 num(to.x) + " " + num(to.y);
            i += 2;
        }
    }
    return d + "Z";
}

} // namespace

void makeIcons()
{
    // The icon file: 32 and 16 first as before (a reader that takes only
    // the first image gets the 32), then 64 and 48 for scaled-up windows.
    const QString b = paths().build + "/icons/";
    QStringList parts;
    for (int s : {32, 16, 64, 48}) {
        const QString png = b + QString("pencil%1.png").arg(s);
        savePng(drawPencil(s), png);
        parts << png;
    }
    queueConversion("ico", parts.join(','), paths().repo + "/src/assets/pictures/pencil.ico");
    for (int s : {16, 32, 48, 128, 256})
        savePng(drawPencil(s), paths().repo + QString("/packaging/icons/plimbaro-%1.png").arg(s));
    for (int s : kScales)
        savePng(drawHand(s), scaledName(paths().repo + "/src/assets/pictures/hand.png", s),
                pngCompression(s));
}

// The logo of the (made-up) vocational college: a wire-frame icosahedron
// beside two lines of bold lettering. The letters are stored as outlines,
// so the logo looks the same whatever fonts a machine has.
void makeLogo()
{
    constexpr double W = 236, H = 55;
    // Icosahedron vertices, turned so that no edges overlap.
    const double g = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<std::array<double, 3>> v;
    for (double a : {-1.0, 1.0})
        for (double b2 : {-g, g}) {
            v.push_back({0, a, b2});
            v.push_back({a, b2, 0});
            v.push_back({b2, 0, a});
        }
    const double ax = 0.42, ay = 0.28;
    std::vector<QPointF> pt;
    for (const auto& q : v) {
        double x = q[0], y = q[1], z = q[2];
        double y1 = y * std::cos(ax) - z * std::sin(ax);
        double z1 = y * std::sin(ax) + z * std::cos(ax);
        double x2 = x * std::cos(ay) + z1 * std::sin(ay);
        pt.emplace_back(27.5 + x2 * 13.2, 27.5 + y1 * 13.2);
    }
    QString lines;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            double d2 = 0;
            for (int k = 0; k < 3; ++k)
                d2 += (v[i][size_t(k)] - v[j][size_t(k)]) * (v[i][size_t(k)] - v[j][size_t(k)]);
            if (std::abs(d2 - 4.0) < 1e-6) // neighbours are 2 apart
                lines += "M" + num(pt[i].x()) + " " + num(pt[i].y()) + "L" + num(pt[j].x()) +
                         " " + num(pt[j].y());
        }

    // DejaVu Sans Bold, at the largest size where "Berufskolleg" fits.
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (QFontInfo(f).family() != "DejaVu Sans") {
        std::fprintf(stderr, "artgen: DejaVu Sans Bold is missing (fonts-dejavu-core)\n");
        std::exit(1);
    }
    QPainterPath text;
    for (int px = 24; px > 8; --px) {
        f.setPixelSize(px);
        text = QPainterPath();
        text.addText(61, 24, f, "Berufskolleg");
        if (text.boundingRect().right() <= W - 2)
            break;
    }
    text.addText(61, 47, f, "Velmor");

    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" viewBox=\"0 0 " << W << " " << H << "\">\n"
        << "  <title>Berufskolleg Velmor</title>\n"
        << "  <path fill=\"none\" stroke=\"#000\" stroke-width=\"1.3\" stroke-linecap=\"round\" d=\""
        << lines << "\"/>\n"
        << "  <path fill=\"#000\" fill-rule=\"evenodd\" d=\"" << svgPathData(text.simplified()) << "\"/>\n"
        << "</svg>\n";
    out.flush();
    const QString file = paths().repo + "/src/assets/pictures/logo.svg";
    QFile fo(file);
    if (!fo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    fo.write(svg.toUtf8());
}

} // namespace art
