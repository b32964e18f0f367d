// Contact sheet: every finished picture on one page, for looking over.
#include "common.h"
#include "outputs.h"

#include <QDir>
#include <QFont>
#include <QSvgRenderer>

namespace art {

namespace {

struct Sheet {
    QImage img;
    QPainter p;
    int x = 8, y = 8, rowH = 0;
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
        if (x > 8) {
            y += rowH + 6;
            x = 8;
            rowH = 0;
        }
    }
    void add(const QImage& pic, const QString& label, double scale = 1.0)
    {
        const int w = int(pic.width() * scale), h = int(pic.height() * scale);
        const int cellW = std::max(w, 60) + 8;
        if (x + cellW > img.width()) {
            newline();
        }
        p.fillRect(QRect(x, y, w, h), QBrush(QColor(200, 200, 200), Qt::Dense4Pattern));
        p.drawImage(QRect(x, y, w, h), pic);
        p.setPen(Qt::black);
        p.drawText(QRect(x - 4, y + h + 1, cellW, 14), Qt::AlignLeft, label);
        x += cellW;
        rowH = std::max(rowH, h + 16);
    }
};

} // namespace

void makeContactSheet(const QString& file)
{
    const QString repo = paths().repo;
    Sheet s(1700, 3000);

    s.heading("Word pictures (data/bilder, 98 x 98)");
    QDir bilder(repo + "/data/bilder");
    for (const QString& f : bilder.entryList(QDir::Files, QDir::Name))
        s.add(QImage(bilder.filePath(f)), f);

    s.heading("Tiles (data/c*.gif, 47 x 47) and words set from them, 1:1 and 2:1");
    QDir data(repo + "/data");
    for (const QString& f : data.entryList({"c*.gif"}, QDir::Files, QDir::Name))
        s.add(QImage(data.filePath(f)), f);
    s.newline();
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
    for (double scale : {1.0, 2.0}) {
        row({"sch", "u", "l", "e"}, scale);
        row({"E", "i", "m", "e", "r"}, scale);
        row({"sch", "l", "ü", "s", "s", "e", "l"}, scale);
        row({"F", "eu", "e", "r", "w", "e", "h", "r"}, scale);
        row({"K", "ä", "s", "e"}, scale);
        row({"F", "u", "ß"}, scale);
        row({"B", "l", "ei", "st", "i", "f", "t"}, scale);
        row({"H", "au", "s"}, scale);
        row({"E", "i", "ch", "h", "ö", "r", "n", "ch", "e", "n"}, scale);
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
        if (!i.isNull())
            s.add(i, QString("plimbaro-%1").arg(sz));
    }
    {
        QSvgRenderer r(pics + "logo.svg");
        QImage logo(472, 110, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::white);
        QPainter lp(&logo);
        r.render(&lp);
        lp.end();
        s.add(logo, "logo.svg 2:1");
    }

    s.heading("Scenes at half size (board, start, evaluation)");
    for (const char* f : {"board.jpg", "start.jpg", "evaluation.jpg"})
        s.add(QImage(pics + f), f, 0.5);
    s.newline();
    s.p.end();
    QImage out = s.img.copy(0, 0, s.img.width(), std::min(s.img.height(), s.y + 8));
    savePng(out, file);
}

} // namespace art
