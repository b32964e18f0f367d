// Shared helpers for the picture generator: a seeded random source,
// emoji and Twemoji rendering, cropping and fitting, file output.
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

void savePng(const QImage& img, const QString& file);
void saveJpeg(const QImage& img, const QString& file, int quality);
void ensureDir(const QString& dir);

// Soft shadow/glow: a blurred copy of an alpha mask, tinted.
QImage blurred(const QImage& img, int radius);

QColor mix(const QColor& a, const QColor& b, double t);

} // namespace art
