// Word pictures: one emoji a word, cropped to what is drawn and fitted
// into 98 x 98 on white, and into 196 x 196 for the @2x file, in the folder
// of the word's level (data/bilder/1 Lauttreu, ...), as stufen.txt has it.
#include "common.h"
#include "outputs.h"

#include "words/Level.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// Each shipped word's level from data/stufen.txt (Wort<TAB>Stufe): the
// level's folder is the list the picture goes into.
QHash<QString, QString> levelFolders()
{
    QFile file(paths().repo + "/data/stufen.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "artgen: cannot read data/stufen.txt\n");
        std::exit(1);
    }
    QHash<QString, QString> folders;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList col = line.split('\t');
        const std::optional<words::Level> level = words::levelFromNumber(col.value(1));
        if (!level) {
            std::fprintf(stderr, "artgen: bad line in stufen.txt: %s\n", qPrintable(line));
            std::exit(1);
        }
        folders.insert(col[0], words::levelFolderName(*level));
    }
    return folders;
}

} // namespace

void makeWordPictures()
{
    const QString dir = paths().repo + "/data/bilder";
    // Start from an empty folder so that a word taken off the list goes.
    QDir(dir).removeRecursively();
    ensureDir(dir);
    const QHash<QString, QString> levels = levelFolders();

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
        // "Haus2" is a second picture of Haus.
        const QString word = QString(name).remove(QRegularExpression("\\d+$"));
        if (!levels.contains(word)) {
            std::fprintf(stderr, "artgen: %s has no level in stufen.txt\n", qPrintable(word));
            std::exit(1);
        }
        const QString into = dir + "/" + levels.value(word);
        ensureDir(into);
        if (col[1] != "noto" && col[1] != "twemoji") {
            std::fprintf(stderr, "artgen: unknown source %s\n", qPrintable(col[1]));
            std::exit(1);
        }
        // Noto has one bitmap size, scaled smoothly to either size; the SVG
        // is rendered at about four times the picture's size.
        const QImage noto = col[1] == "noto" ? notoEmoji(col[2]) : QImage();
        for (int s : kScales) {
            const QImage pic = col[1] == "noto" ? noto : twemoji(col[2], 400 * s);
            savePng(fitOnWhite(pic, 98 * s, 98 * s, 3 * s), scaledName(into + "/" + name + ".png", s),
                    pngCompression(s));
        }
    }
}

} // namespace art
