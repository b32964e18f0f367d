// Word pictures: one emoji a word, cropped to what is drawn and fitted
// into 98 x 98 on white, and into 196 x 196 for the @2x file.
#include "common.h"
#include "outputs.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace art {

void makeWordPictures()
{
    const QString dir = paths().repo + "/data/bilder";
    ensureDir(dir);
    // Start from an empty folder so that a word taken off the list goes.
    QDir d(dir);
    for (const QString& f : d.entryList(QDir::Files))
        d.remove(f);

    QFile list(paths().repo + "/tools/artwork/words.tsv");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "artgen: cannot read words.tsv\n");
        std::exit(1);
    }
    QTextStream in(&list);
    in.setEncoding(QStringConverter::Utf8);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (header) { // column names
            header = false;
            continue;
        }
        const QStringList col = line.split('\t');
        if (col.size() < 3) {
            std::fprintf(stderr, "artgen: bad line in words.tsv: %s\n", qPrintable(line));
            std::exit(1);
        }
        const QString& name = col[0];
        if (col[1] != "noto" && col[1] != "twemoji") {
            std::fprintf(stderr, "artgen: unknown source %s\n", qPrintable(col[1]));
            std::exit(1);
        }
        // Noto has one bitmap size, scaled smoothly to either size; the SVG
        // is rendered at about four times the picture's size.
        const QImage noto = col[1] == "noto" ? notoEmoji(col[2]) : QImage();
        for (int s : kScales) {
            const QImage pic = col[1] == "noto" ? noto : twemoji(col[2], 400 * s);
            savePng(fitOnWhite(pic, 98 * s, 98 * s, 3 * s), scaledName(dir + "/" + name + ".png", s),
                    pngCompression(s));
        }
    }
}

} // namespace art
