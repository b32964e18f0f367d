// Letter and sound-group tiles: 47 x 47 (94 x 94 for @2x), light blue,
// Andika Bold, every tile on the same baseline and at the same size so that
// a row of tiles reads as one word.
#include "common.h"
#include "outputs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QFontDatabase>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

QStringList tileTexts()
{
    QStringList t;
    for (char c = 'A'; c <= 'Z'; ++c)
        t << QString(QChar(c));
    for (char c = 'a'; c <= 'z'; ++c)
        t << QString(QChar(c));
    t << QStringLiteral("Ä") << QStringLiteral("Ö") << QStringLiteral("Ü")
      << QStringLiteral("ä") << QStringLiteral("ö") << QStringLiteral("ü")
      << QStringLiteral("ß");
    // Sound groups, also capitalised for the nouns that begin with one
    // (Schnecke, Eule): the game looks a tile up as the word writes it.
    t << "au" << "eu" << "ei" << "ch" << "sch" << "st";
    t << "Au" << "Eu" << "Ei" << "Ch" << "Sch" << "St";
    return t;
}

constexpr int kTile = 47;
constexpr int kMarginY = 2;  // room above the umlaut dots and below g, p
constexpr int kMarginX = 3;

} // namespace

void makeTiles()
{
    if (!QFontDatabase::families().contains("Andika")) {
        std::fprintf(stderr, "artgen: the Andika typeface is missing (fonts-sil-andika)\n");
        std::exit(1);
    }
    const QStringList texts = tileTexts();

    // The largest size at which every tile's ink fits between the margins
    // on one shared baseline.
    QFont font("Andika");
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    double top = 0, bottom = 0;
    int px = 44;
    for (; px > 10; --px) {
        font.setPixelSize(px);
        QFontMetricsF fm(font);
        top = 0;
        bottom = 0;
        for (const QString& t : texts) {
            const QRectF r = fm.tightBoundingRect(t);
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
        if (bottom - top <= kTile - 2 * kMarginY)
            break;
    }
    // Centre the shared ink band in the tile.
    const double baseline = std::round((kTile - (bottom - top)) / 2.0 - top);
    std::printf("tiles: Andika Bold %d px, baseline at y %.0f\n", px, baseline);

    // The @2x tiles use twice the size, baseline and margins: the same tile,
    // only sharper.
    for (int s : kScales) {
        font.setPixelSize(px * s);
        const QFontMetricsF fm(font);
        const int tile = kTile * s;
        for (const QString& t : texts) {
            QImage img(tile, tile, QImage::Format_RGB32);
            img.fill(QColor(192, 192, 255));
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(font);
            p.setPen(QColor(16, 16, 48));
            const QRectF ink = fm.tightBoundingRect(t);
            const double room = tile - 2 * kMarginX * s;
            // Wide groups (sch, Sch) are narrowed a little rather than made
            // smaller, so that they keep the height of their neighbours.
            const double sx = ink.width() > room ? room / ink.width() : 1.0;
            p.translate(tile / 2.0, baseline * s);
            p.scale(sx, 1.0);
            p.drawText(QPointF(-ink.left() - ink.width() / 2.0, 0), t);
            p.end();
            const QString png = scaledName(paths().build + "/tiles/c" + t + ".png", s);
            savePng(img, png);
            queueConversion("tile", png, scaledName(paths().repo + "/data/c" + t + ".gif", s));
        }
    }
}

} // namespace art
