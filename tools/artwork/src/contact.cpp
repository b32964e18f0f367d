// Contact sheet: every finished picture on one page, for looking over.
#include "common.h"
#include "outputs.h"

#include <QDir>
#include <QFont>
#include <QSvgRenderer>

namespace art {

namespace {

// Lays pictures out the way text is laid out: x and y are the cursor for the next cell, and rowH
// is the tallest cell so far in the current row. The image has a fixed size that makeContactSheet
// crops at the end.
struct Sheet {
    QImage img;
    QPainter p;
    int x = 8, y = 8, rowH = 0;
    // The painter is started in the body, after img has been filled, and stays active until the
    // owner calls p.end().
    explicit Sheet(int w, int h) : img(w, h, QImage::Format_RGB32)
    {
        img.fill(QColor(236, 236, 236));
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f("Liberation Sans");
        f.setPixelSize(10);
        p.setFont(f);
    }
    void heading(const QString& t)
    {
        // Starts a fresh row first, so a heading never shares a line with pictures; the baseline
        // sits 16 pixels below y and the next row begins 24 below.
        newline();
        QFont f = p.font();
        f.setPixelSize(16);
        f.setBold(true);
        p.save();
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(8, y + 16), t);
        p.restore();
        y += 24;
    }
    void newline()
    {
        // Only moves down when the current row holds something, so repeated calls, or a heading
        // right after a newline, add no empty gap.
        if (x > 8) {
            y += rowH + 6;
            x = 8;
            rowH = 0;
        }
    }
    void add(const QImage& pic, const QString& label, double scale = 1.0)
    {
        const int w = int(pic.width() * scale), h = int(pic.height() * scale);
        // A cell is at least 68 pixels wide so that short pictures still leave room for their
        // label: a 98-pixel word picture takes 106 pixels and a 47-pixel tile takes 68.
        const int cellW = std::max(w, 60) + 8;
        if (x + cellW > img.width()) {
            newline();
        }
        // The dotted grey ground shows through transparent pixels, which makes transparency
        // visible on the sheet.
        p.fillRect(QRect(x, y, w, h), QBrush(QColor(200, 200, 200), Qt::Dense4Pattern));
        p.drawImage(QRect(x, y, w, h), pic);
        p.setPen(Qt::black);
        p.drawText(QRect(x - 4, y + h + 1, cellW, 14), Qt::AlignLeft, label);
        x += cellW;
        // The row height includes 16 pixels for the label beneath the picture.
        rowH = std::max(rowH, h + 16);
    }
};

// The plain pictures of a folder, without their @2x files.
QStringList plainFiles(const QDir& dir, const QStringList& filters = {})
{
    QStringList out;
    // Sorted by name; any file whose name contains "@2x" is left out.
    for (const QString& f : dir.entryList(filters, QDir::Files, QDir::Name))
        if (!f.contains("@2x"))
            out << f;
    return out;
}

// The word pictures of every level, as paths below the folder, by level.
QStringList wordPictures(const QDir& bilder)
{
    QStringList out;
    // Level folders and the files inside them both come in name order, giving paths of the form
    // level/file relative to bilder.
    for (const QString& level : bilder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& f : plainFiles(QDir(bilder.filePath(level))))
            out << level + "/" + f;
    return out;
}

// A picture as the game shows it at the given scale: the @2x file with
// its device pixel ratio set, so that it is drawn at its plain size.
QImage picture(const QString& file, int scale)
{
    QImage img(scaledName(file, scale));
    // With the ratio set, a painter on this image and drawImage of it both work in plain-size
    // coordinates, so the mockups below use the same numbers at both scales.
    img.setDevicePixelRatio(scale);
    return img;
}

// The scenes with the game's widgets drawn over them roughly where the
// game puts them, to judge whether text and tiles stay readable. At scale
// 2 the same mockup is drawn from the @2x pictures, twice as large.
QImage boardMockup(const QString& repo, int s)
{
    QImage img = picture(repo + "/src/assets/pictures/board.jpg", s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QDir bilder(repo + "/data/bilder");
    const QStringList pics = wordPictures(bilder);
    // At most five pictures are drawn; i * 7 modulo the count picks spread-out entries, so with 40
    // pictures the indices are 0, 7, 14, 21 and 28.
    for (int i = 0; i < 5 && i < pics.size(); ++i) {
        const int x = 48 + i * 150;
        p.fillRect(QRect(x, 48, 100, 100), Qt::black);
        // Each picture sits one pixel inside its 100 x 100 black square.
        p.drawImage(x + 1, 49, picture(bilder.filePath(pics[i * 7 % pics.size()]), s));
    }
    QFont f("Liberation Sans");
    f.setPointSizeF(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(128, 128, 255));
    p.drawText(QPointF(520, 34), "Fehler: 255     Richtige: 255"); // the widest score
    p.setPen(QPen(QColor(16, 16, 16), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(48, 192, 704, 72);
    const QStringList row = {"sch", "u", "l"};
    for (int i = 0; i < row.size(); ++i)
        p.drawImage(56 + i * 49, 200, picture(repo + "/data/c" + row[i] + ".gif", s));
    const QStringList grid = {"e", "F", "au", "st", "B", "m", "ei", "o", "ch", "ä", "g", "ß"};
    // Four columns by three rows: i = 5 gives column 1, row 1, drawn at (384, 440).
    for (int i = 0; i < 12; ++i)
        p.drawImage(248 + (i % 4) * 136, 360 + (i / 4) * 80,
                    picture(repo + "/data/c" + grid[i] + ".gif", s));
    p.drawImage(1, 417, picture(repo + "/data/02.gif", s));
    p.drawRect(0, 416, 207, 175);
    p.fillRect(QRect(680, 272, 73, 25), QColor(255, 255, 0));
    return img;
}

QImage startMockup(const QString& repo, int s)
{
    QImage img = picture(repo + "/src/assets/pictures/start.jpg", s);
    QPainter p(&img);
    QFont f("Liberation Sans");
    f.setPointSizeF(27.75);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(16, 16, 777, 57), Qt::AlignLeft | Qt::AlignVCenter, "Willkommen beim Plimbaro...");
    f.setPointSizeF(24);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(384, 134), "Name:");
    p.fillRect(QRect(488, 96, 297, 45), Qt::white);
    p.fillRect(QRect(648, 480, 137, 29), QColor(255, 255, 0));
    p.fillRect(QRect(8, 536, 25, 25), QColor(255, 0, 0));
    return img;
}

QImage evaluationMockup(const QString& repo, int s)
{
    // Cropped to 732 x 579 plain pixels, times s for the @2x file; the ratio is set again after
    // the copy so the painter keeps working in plain coordinates.
    QImage img = picture(repo + "/src/assets/pictures/evaluation.jpg", s).copy(0, 0, 732 * s, 579 * s);
    img.setDevicePixelRatio(s);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 729, 25), QColor(212, 208, 200));
    QFont f("Liberation Sans");
    f.setPointSizeF(27.75);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(8, 160), "Du hast es geschafft,");
    p.drawText(QPointF(8, 224), "Lena!");
    f.setPointSizeF(13.5);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(24, 460), "erzielte Punkte:");
    p.drawText(QPointF(216, 460), "42");
    p.drawText(QPointF(24, 500), "aufgetretene Fehler:");
    p.drawText(QPointF(216, 500), "3");
    return img;
}

} // namespace

void makeContactSheet(const QString& file)
{
    const QString repo = paths().repo;
    // A fixed 1700 x 3000 page, of which only the part down to the last row is saved.
    Sheet s(1700, 3000);

    QDir bilder(repo + "/data/bilder");
    for (const QString& level : bilder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        s.heading("Word pictures, list \"" + level + "\" (98 x 98)");
        const QDir list(bilder.filePath(level));
        for (const QString& f : plainFiles(list))
            s.add(QImage(list.filePath(f)), f);
    }

    s.heading("Tiles (data/c*.gif, 47 x 47) and words set from them, 1:1 and 2:1");
    QDir data(repo + "/data");
    for (const QString& f : plainFiles(data, {"c*.gif"}))
        s.add(QImage(data.filePath(f)), f);
    s.newline();
    // Builds a word from tiles: each unit gets a 49-pixel cell with a grey outline and its tile
    // one pixel in, so six units make a 294 x 49 strip, shown at 588 x 98 when scale is 2.
    const auto row = [&](const QStringList& units, double scale) {
        const int n = int(units.size());
        QImage r(n * 49, 49, QImage::Format_RGB32);
        r.fill(Qt::white);
        QPainter rp(&r);
        for (int i = 0; i < n; ++i) {
            rp.setPen(QColor(64, 64, 64));
            rp.drawRect(i * 49, 0, 48, 48);
            rp.drawImage(i * 49 + 1, 1, QImage(repo + "/data/c" + units[i] + ".gif"));
        }
        rp.end();
        s.add(r, units.join(""), scale);
    };
    // The same words appear twice, first at 1:1 and then at 2:1, and each set ends its own row.
    for (double scale : {1.0, 2.0}) {
        row({"Sch", "n", "e", "c", "k", "e"}, scale);
        row({"Ei", "m", "e", "r"}, scale);
        row({"sch", "l", "ü", "s", "s", "e", "l"}, scale);
        row({"F", "eu", "e", "r", "w", "e", "h", "r"}, scale);
        row({"K", "ä", "s", "e"}, scale);
        row({"F", "u", "ß"}, scale);
        row({"B", "l", "ei", "st", "i", "f", "t"}, scale);
        row({"H", "au", "s"}, scale);
        row({"Ei", "ch", "h", "ö", "r", "n", "ch", "e", "n"}, scale);
        row({"St", "e", "r", "n"}, scale);
        row({"Eu", "l", "e"}, scale);
        row({"Au", "t", "o"}, scale);
        row({"Ch", "a", "m", "ä", "l", "e", "o", "n"}, scale);
        row({"Q", "u", "a", "l", "p", "j", "g", "y"}, scale);
        s.newline();
    }

    s.heading("Pot frames 01-03 and box.gif");
    for (const char* f : {"01.gif", "02.gif", "03.gif"})
        s.add(QImage(repo + "/data/" + f), f);
    s.add(QImage(repo + "/src/assets/pictures/box.gif"), "box.gif");

    s.heading("Icons, cursor, logo (2:1 and 1:1)");
    const QString pics = repo + "/src/assets/pictures/";
    QImage hand(pics + "hand.png");
    s.add(hand, "hand 1:1");
    s.add(hand, "hand 4:1", 4.0);
    for (const QString& ico : {pics + "pencil.ico"}) {
        QImage i32(ico);
        s.add(i32, "pencil.ico 1:1");
        s.add(i32, "pencil.ico 4:1", 4.0);
    }
    for (int sz : {16, 32, 128, 256}) {
        QImage i(repo + QString("/packaging/icons/plimbaro-%1.png").arg(sz));
        // Packaging icons that cannot be loaded are skipped rather than shown as empty cells.
        if (!i.isNull())
            s.add(i, QString("plimbaro-%1").arg(sz));
    }
    {
        QSvgRenderer r(pics + "logo.svg");
        QImage logo(472, 110, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::white);
        QPainter lp(&logo);
        // Rendered over white onto the whole 472 x 110 image.
        r.render(&lp);
        lp.end();
        s.add(logo, "logo.svg 2:1");
    }

    s.heading("Scenes at half size (board, start, evaluation)");
    // Scenes are shown at half scale: 800 x 600 becomes 400 x 300, which takes a 408-pixel cell.
    for (const char* f : {"board.jpg", "start.jpg", "evaluation.jpg"})
        s.add(QImage(pics + f), f, 0.5);
    // The final newline moves y below the last row, so the crop further down keeps that row.
    s.newline();
    // The painter is ended before the image is copied and saved.
    s.p.end();
    // The mockups go to separate files in the build folder, one per scale, and are not placed on
    // the sheet.
    for (int sc : kScales) {
        const QString b = paths().build;
        savePng(boardMockup(repo, sc), scaledName(b + "/mockup-board.png", sc));
        savePng(startMockup(repo, sc), scaledName(b + "/mockup-start.png", sc));
        savePng(evaluationMockup(repo, sc), scaledName(b + "/mockup-evaluation.png", sc));
    }
    // Cuts off the unused bottom of the page, keeping 8 pixels below the last row but never more
    // than the page's 3000.
    QImage out = s.img.copy(0, 0, s.img.width(), std::min(s.img.height(), s.y + 8));
    savePng(out, file);
}

} // namespace art
