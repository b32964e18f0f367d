/*
 * Implements the picture generator's shared helpers. Glyphs from the Noto Color Emoji font and
 * Twemoji SVG files are drawn onto transparent images and cropped to their opaque pixels through
 * opaqueRect. Callers then fit, place, blur or tint them and write them out as PNG or JPEG. Scenes
 * draw on a SceneCanvas in 800 x 600 coordinates, and saveScene renders each one once per entry of
 * kScales. The paths passed to setPaths are the one shared state; twemoji and saveScene read them,
 * so setPaths must run first, and any failure ends the process with status 1.
 */
#include "common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {
// Empty until setPaths is called; twemoji and saveScene build file names from it.
Paths g_paths;

// Every error in this file ends here: the message goes to stderr with the tool's prefix and the
// process exits with status 1, so callers never get a failed result back.
[[noreturn]] void fail(const QString& msg)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(msg));
    std::exit(1);
}
} // namespace

const Paths& paths() { return g_paths; }
void setPaths(const Paths& p) { g_paths = p; }

// Each call moves the state on by a fixed step and scrambles the new state, so the whole sequence
// depends only on the seed given to the constructor.
uint64_t Rng::next()
{
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi)
{
    // Shifting out 11 bits leaves 53, and dividing by 2^53 gives unit in [0, 1), which is then
    // stretched onto lo to hi.
    const double unit = double(next() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * unit;
}

int Rng::range(int lo, int hiInclusive)
{
    // Reduces next() modulo the number of values: range(1, 6) takes next() % 6, which is 0 to 5,
    // and adds 1 to give 1 to 6.
    return lo + int(next() % uint64_t(hiInclusive - lo + 1));
}

QImage notoEmoji(const QString& codepoints)
{
    QString text;
    QList<char32_t> chars;
    // Code points come as hexadecimal words separated by spaces; each one is appended to the text
    // to draw and also kept in chars for the glyph checks below.
    for (const QString& cp : codepoints.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const char32_t c = char32_t(cp.toUInt(&ok, 16));
        if (!ok)
            fail("bad code point " + cp);
        text += QString::fromUcs4(&c, 1);
        chars << c;
    }
    QFont font("Noto Color Emoji");
    font.setPixelSize(136); // the font's own bitmap size: no rescaling blur
    // Without font merging Qt cannot borrow a missing glyph from another font, so the checks below
    // see only what this one font offers.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics fm(font);
    // QFontInfo reports the family that was actually matched; a different name means the requested
    // font is not installed.
    if (QFontInfo(font).family() != "Noto Color Emoji")
        fail("the Noto Color Emoji font is missing (fonts-noto-color-emoji)");
    // U+200D (zero width joiner) and U+FE0F (variation selector) only join or select glyphs, so
    // they are exempt from the glyph check.
    for (char32_t c : chars)
        if (c != 0x200D && c != 0xFE0F && !fm.inFontUcs4(c))
            fail(QString("Noto Color Emoji has no glyph U+%1").arg(uint(c), 0, 16));
    // The 420 x 300 transparent canvas leaves room around a 136-pixel glyph; the picture is cut
    // down to its drawn pixels afterwards.
    QImage img(420, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, img.width(), img.height()), Qt::AlignCenter, text);
    }
    QImage out = cropToContent(img);
    if (out.isNull() || out.width() < 20 || out.height() < 20)
        fail("Noto Color Emoji has no picture for " + codepoints);
    // A sequence the font cannot join falls apart into several pictures
    // side by side; one emoji is about as wide as it is high.
    if (chars.contains(0x200D) && out.width() > out.height() * 1.6)
        fail("Noto Color Emoji does not join " + codepoints);
    return out;
}

QImage twemoji(const QString& file, int size, const QMap<QString, QString>& recolor)
{
    // Reads g_paths, so setPaths must have run before the first call.
    const QString path = g_paths.twemoji + "/" + file;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail("missing Twemoji file " + path + " (run npm ci in tools/artwork)");
    QString svg = QString::fromUtf8(f.readAll());
    // Each map entry replaces every match in the SVG text, ignoring case, in key order; a later
    // entry also sees the colours an earlier one put in.
    for (auto it = recolor.begin(); it != recolor.end(); ++it)
        svg.replace(it.key(), it.value(), Qt::CaseInsensitive);
    QSvgRenderer r(svg.toUtf8());
    if (!r.isValid())
        fail("cannot read " + path);
    // The SVG fills a size x size square and is then cropped, so the returned image covers only
    // the drawn extent and can be smaller than size.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(0, 0, size, size));
    p.end();
    return cropToContent(img);
}

QRect opaqueRect(const QImage& src, int alphaThreshold)
{
    // Converting to non-premultiplied ARGB32 lets qAlpha read each pixel's alpha directly,
    // whatever the source format was.
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inverted, with x0 past the right edge and x1 at -1, so the first qualifying
    // pixel sets all four; if x1 is still -1 afterwards, no pixel qualified.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) > alphaThreshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return {};
    // The rectangle is built from two inclusive corners: pixels found only at (3, 5) and (10, 7)
    // give an 8 x 3 rectangle at (3, 5).
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QImage cropToContent(const QImage& img)
{
    const QRect r = opaqueRect(img);
    // An image with no pixel above the default threshold of 8 yields a null image, which callers
    // such as notoEmoji test for.
    if (r.isEmpty())
        return {};
    return img.copy(r);
}

QImage fitOnWhite(const QImage& img, int w, int h, int margin)
{
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    const QSizeF room(w - 2 * margin, h - 2 * margin);
    // The smaller ratio keeps the shape and can enlarge as well as shrink: a 200 x 100 image in
    // 300 x 300 with margin 10 has room 280 x 280, so s = min(1.4, 2.8) = 1.4, giving 280 x 140
    // placed at (10, 80).
    const double s = std::min(room.width() / img.width(), room.height() / img.height());
    const QSizeF size(img.width() * s, img.height() * s);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF target((w - size.width()) / 2.0, (h - size.height()) / 2.0,
                        size.width(), size.height());
    // Scale in one high-quality step rather than through the painter.
    const QImage scaled = img.scaled(qRound(size.width()), qRound(size.height()),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The position is rounded as well, so the pre-scaled pixels land on whole pixels and the
    // painter does not resample them a second time.
    p.drawImage(QPointF(qRound(target.x()), qRound(target.y())), scaled);
    return out;
}

void placeBottomCentre(QPainter& p, const QImage& img, QPointF bottom, double height)
{
    // Only the height is given; the width follows from the same factor, so the image keeps its
    // shape.
    const double s = height / img.height();
    const QRectF r(bottom.x() - img.width() * s / 2.0, bottom.y() - height,
                   img.width() * s, height);
    // Saving and restoring keeps the smooth-transform hint from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.restore();
}

void ensureDir(const QString& dir)
{
    if (!QDir().mkpath(dir))
        fail("cannot create " + dir);
}

QString scaledName(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    const int dot = file.lastIndexOf('.');
    const int slash = file.lastIndexOf('/');
    const QString tag = QString("@%1x").arg(scale);
    return dot > slash ? file.left(dot) + tag + file.mid(dot) : file + tag;
}

void savePng(const QImage& img, const QString& file, int compression)
{
    // Parent folders are created first, so callers can write into folders that do not exist yet.
    ensureDir(QFileInfo(file).absolutePath());
    QImageWriter w(file, "png");
    w.setCompression(compression);
    if (!w.write(img))
        fail("cannot write " + file + ": " + w.errorString());
}

void saveJpeg(const QImage& img, const QString& file, int quality)
{
    ensureDir(QFileInfo(file).absolutePath());
    QImageWriter w(file, "jpeg");
    w.setQuality(quality);
    w.setProgressiveScanWrite(false);
    w.setOptimizedWrite(true);
    // JPEG keeps no alpha, so the image is converted to RGB32 before writing, baseline and
    // optimised.
    if (!w.write(img.convertToFormat(QImage::Format_RGB32)))
        fail("cannot write " + file + ": " + w.errorString());
}

QImage blurred(const QImage& src, int radius)
{
    // Three box blurs approximate a Gaussian; exact integer arithmetic keeps
    // the result identical on every run.
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    // One buffer holds a copy of a single row or column, four ints per pixel, so each window sums
    // values from before the pass even while the image is being overwritten.
    std::vector<int> buf(size_t(std::max(w, h)) * 4);
    // Each pass blurs every row and then every column with a window of 2 * radius + 1 pixels,
    // working on premultiplied values.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                buf[size_t(x) * 4 + 0] = qRed(line[x]);
                buf[size_t(x) * 4 + 1] = qGreen(line[x]);
                buf[size_t(x) * 4 + 2] = qBlue(line[x]);
                buf[size_t(x) * 4 + 3] = qAlpha(line[x]);
            }
            for (int x = 0; x < w; ++x) {
                int s[4] = {0, 0, 0, 0}, n = 0;
                // Near the edges the window is cut off and n counts only the pixels inside it:
                // with radius 2, x = 0 averages x 0 to 2, so n = 3.
                for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k, ++n)
                    for (int c = 0; c < 4; ++c)
                        s[c] += buf[size_t(k) * 4 + c];
                // Integer division truncates the same way on every machine, so the output never
                // varies between runs.
                line[x] = qRgba(s[0] / n, s[1] / n, s[2] / n, s[3] / n);
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                const QRgb v = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
                buf[size_t(y) * 4 + 0] = qRed(v);
                buf[size_t(y) * 4 + 1] = qGreen(v);
                buf[size_t(y) * 4 + 2] = qBlue(v);
                buf[size_t(y) * 4 + 3] = qAlpha(v);
            }
            for (int y = 0; y < h; ++y) {
                int s[4] = {0, 0, 0, 0}, n = 0;
                for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k, ++n)
                    for (int c = 0; c < 4; ++c)
                        s[c] += buf[size_t(k) * 4 + c];
                reinterpret_cast<QRgb*>(img.scanLine(y))[x] =
                    qRgba(s[0] / n, s[1] / n, s[2] / n, s[3] / n);
            }
        }
    }
    return img;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Interpolates each channel linearly, alpha included: t = 0 gives a, t = 1 gives b, and t =
    // 0.5 lands halfway between them.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// img is declared before p in the struct, so it already exists when the body attaches the painter
// with begin.
SceneCanvas::SceneCanvas(int scale, const QColor& background)
    : img(kSceneWidth * scale, kSceneHeight * scale, QImage::Format_RGB32)
{
    if (background.isValid())
        img.fill(background);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling the painter lets every scene keep 800 x 600 coordinates; at scale 2 a line from (0,
    // 0) to (800, 600) spans the whole 1600 x 1200 image.
    if (scale != 1)
        p.scale(scale, scale);
}

QImage SceneCanvas::finish()
{
    // The painter has to end before the image is returned, so that all the drawing is complete in
    // it.
    p.end();
    return img;
}

void vignette(QPainter& p, const QRect& canvas, QPointF centre, double radius,
              double clearTo, const QColor& edge)
{
    QRadialGradient vig(centre, radius);
    vig.setColorAt(clearTo, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, edge);
    // The gradient fills the whole canvas rectangle, and outside the radius the gradient's pad
    // spread keeps the edge colour.
    p.fillRect(canvas, vig);
}

void fillBand(QPainter& p, double y, double height, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, y, 0, y + height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // The band spans x from 0 to kSceneWidth in painter coordinates, so it covers the full width
    // at every scale.
    p.fillRect(QRectF(0, y, kSceneWidth, height), g);
}

void saveScene(const QString& file, QImage (*draw)(int scale))
{
    for (int s : kScales)
        saveJpeg(draw(s), scaledName(paths().repo + "/src/assets/pictures/" + file, s), 90);
}

} // namespace art
