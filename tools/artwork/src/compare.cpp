// Comparison sheet for the @2x pictures: each plain picture (or a part of
// it) enlarged to twice its size, pixel for pixel, beside its @2x file. The
// two should differ in sharpness only, never in colour or position.
#include "common.h"
#include "outputs.h"

#include <QFont>
#include <QImageReader>

namespace art {

namespace {

struct Sample {
    QString file;   // plain file, relative to the repository
    QRect part;     // part of the plain picture to show; empty: all of it
    int zoom = 1;   // further enlargement of both, for small pictures
};

// The image of an icon file with the given width.
QImage iconImage(const QString& file, int size)
{
    QImageReader r(file);
    for (int i = 0; i < r.imageCount(); ++i) {
        r.jumpToImage(i);
        const QImage img = r.read();
        if (img.width() == size)
            return img;
    }
    return {};
}

// Enlarged pixel for pixel. Qt gives a file named with @2x a device pixel
// ratio of 2, which would halve it on the sheet; here every pixel counts one.
QImage enlarged(QImage img, int factor)
{
    img.setDevicePixelRatio(1);
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

void makeComparison(const QString& file)
{
    const QString repo = paths().repo + "/";
    const QString pics = "src/assets/pictures/";
    const QList<Sample> samples = {
        {"data/bilder/3 Knifflig/Kuh.png", {}, 1}, {"data/bilder/3 Knifflig/Schnecke.png", {}, 1},
        {"data/cSch.gif", {}, 2},             {"data/cg.gif", {}, 2},
        {"data/cÄ.gif", {}, 2},               {"data/02.gif", {}, 1},
        {pics + "hand.png", {}, 4},           {pics + "pencil.ico", {}, 4},
        {pics + "board.jpg", {560, 100, 240, 200}, 1},
        {pics + "board.jpg", {100, 280, 240, 140}, 1},
        {pics + "start.jpg", {230, 240, 240, 320}, 1},
        {pics + "evaluation.jpg", {340, 200, 240, 290}, 1},
    };

    // Lay the pairs out in rows on a wide sheet.
    QList<std::pair<QImage, QImage>> pairs;
    for (const Sample& s : samples) {
        const bool ico = s.file.endsWith(".ico");
        QImage plain = ico ? iconImage(repo + s.file, 32) : QImage(repo + s.file);
        QImage twice = ico ? iconImage(repo + s.file, 64) : QImage(scaledName(repo + s.file, 2));
        if (!s.part.isEmpty()) {
            plain = plain.copy(s.part);
            twice = twice.copy(QRect(s.part.topLeft() * 2, s.part.size() * 2));
        }
        pairs.append({enlarged(plain, 2 * s.zoom), enlarged(twice, s.zoom)});
    }
    const int width = 1700, gap = 12, label = 16;
    int x = gap, y = gap, rowH = 0;
    QList<QPoint> at;
    for (const auto& [a, b] : pairs) {
        const int w = a.width() + b.width() + gap;
        if (x + w > width) {
            x = gap;
            y += rowH + gap + label;
            rowH = 0;
        }
        at << QPoint(x, y);
        x += w + 3 * gap;
        rowH = std::max(rowH, std::max(a.height(), b.height()));
    }
    QImage sheet(width, y + rowH + gap + label, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    for (int i = 0; i < pairs.size(); ++i) {
        const auto& [a, b] = pairs[i];
        const QPoint o = at[i];
        p.drawImage(o, a);
        p.drawImage(o + QPoint(a.width() + gap, 0), b);
        const QString name = samples[i].file.section('/', -1);
        p.drawText(o + QPoint(0, std::max(a.height(), b.height()) + 12),
                   name + " x" + QString::number(2 * samples[i].zoom) + "  |  @2x" +
                       (samples[i].zoom > 1 ? " x" + QString::number(samples[i].zoom) : ""));
    }
    p.end();
    savePng(sheet, file);
}

} // namespace art
