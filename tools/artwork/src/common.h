// Shared helpers for the picture generator: a seeded random source,
// emoji and Twemoji rendering, cropping and fitting, file output, and the
// canvas, vignette and bands the three scenes share.
#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace art {

// Paths the generator reads from and writes to.
struct Paths {
    QString repo;       // repository root
    QString build;      // build-artwork/ (PNG intermediates, contact sheet)
    QString twemoji;    // folder with Twemoji SVG files
};
const Paths& paths();
void setPaths(const Paths& p);

// Small deterministic random source (same numbers on every machine).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next();
    double uniform(double lo = 0.0, double hi = 1.0);
    int range(int lo, int hiInclusive);
private:
    uint64_t s_;
};

// Draws a colour glyph sequence (code points like "1F9D1 200D 1F373")
// with Noto Color Emoji onto a transparent image, cropped to what is drawn.
QImage notoEmoji(const QString& codepoints);

// Renders a Twemoji SVG (file name without folder, e.g. "1f525.svg") at
// the given size, cropped to what is drawn. Colours listed in recolor
// ("#RRGGBB" -> "#RRGGBB") are swapped first.
QImage twemoji(const QString& file, int size,
               const QMap<QString, QString>& recolor = {});

// Smallest rectangle holding every pixel with alpha above the threshold.
QRect opaqueRect(const QImage& img, int alphaThreshold = 8);
QImage cropToContent(const QImage& img);

// Scales img (keeping its shape) to fit inside w x h and centres it on
// a white canvas of that size.
QImage fitOnWhite(const QImage& img, int w, int h, int margin);

// Draws img into the painter with its bottom centre at the given point,
// scaled to the given height.
void placeBottomCentre(QPainter& p, const QImage& img, QPointF bottom, double height);

// Every picture the game ships comes in two sizes: plain, and drawn afresh
// at twice the size for screens where the game scales its windows up. The
// large one is named like the plain one with "@2x" before the extension,
// the name Qt looks for.
inline constexpr int kScales[] = {1, 2};
QString scaledName(const QString& file, int scale);

// Qt 6 reads a PNG's compression as 0 to 100, so the 9 the plain pictures
// have always been written with means next to none (a word picture takes
// 29 KB, not 5 KB). They keep their bytes; the @2x pictures are packed
// fully, which changes the file size only, never a pixel.
inline constexpr int kPngAsBefore = 9;
inline constexpr int kPngPacked = 100;
inline int pngCompression(int scale) { return scale == 1 ? kPngAsBefore : kPngPacked; }

void savePng(const QImage& img, const QString& file, int compression = kPngAsBefore);
void saveJpeg(const QImage& img, const QString& file, int quality);
void ensureDir(const QString& dir);

// Soft shadow/glow: a blurred copy of an alpha mask, tinted.
QImage blurred(const QImage& img, int radius);

QColor mix(const QColor& a, const QColor& b, double t);

// The three scenes (board, start, evaluation) are drawn on an 800 x 600
// canvas; the @2x file scales the painter, not the drawing code.
inline constexpr int kSceneWidth = 800;
inline constexpr int kSceneHeight = 600;

// A scene's image, scale times as large, and a painter on it with the
// scenes' render hints, scaled back to 800 x 600. With a background the
// image is filled first; without, the scene must cover every pixel.
struct SceneCanvas {
    explicit SceneCanvas(int scale, const QColor& background = QColor());
    QImage img;
    QPainter p;
    QImage finish(); // ends the painter
};

// Darkens the canvas towards its edges: clear out to `clearTo` of the
// radius, `edge` at the radius and beyond.
void vignette(QPainter& p, const QRect& canvas, QPointF centre, double radius,
              double clearTo, const QColor& edge);

// A band across the whole scene, `height` high from y, shading from `top`
// to `bottom`.
void fillBand(QPainter& p, double y, double height, const QColor& top, const QColor& bottom);

// Draws a scene at every scale and writes it to src/assets/pictures/
// under `file`, as JPEG of quality 90.
void saveScene(const QString& file, QImage (*draw)(int scale));

} // namespace art
