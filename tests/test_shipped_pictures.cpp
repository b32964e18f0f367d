// The pictures that ship with the game: every word picture names a word
// whose tiles all exist, the sizes fit the board's boxes, the set is wide
// enough (words, first letters, sound groups, levels), and the pictures
// compiled into the program are there.
#include "words/FileNameWord.h"
#include "words/Level.h"
#include "words/TileUnits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {

QString dataDir()
{
    return QStringLiteral(PLIMBARO_SOURCE_DIR "/data");
}

// The plain files: a picture's twin with twice the pixels (Ball@2x.png) goes
// with it.
QStringList plainFiles(const QString &folder, const QStringList &patterns = {})
{
    QStringList files = QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
    files.removeIf([](const QString &name) { return !words::plainTwinName(name).isEmpty(); });
    return files;
}

// The word pictures as paths below data/bilder: the shipped set is one list
// a level ("1 Lauttreu/Adler.png"), and nothing lies beside the lists.
QStringList wordPictureFiles()
{
    const QDir bilder(dataDir() + QStringLiteral("/bilder"));
    QStringList files = plainFiles(bilder.path());
    for (const QString &list : bilder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString &file : plainFiles(bilder.filePath(list)))
            files << list + u'/' + file;
    }
    return files;
}

std::optional<QString> wordOf(const QString &file) { return words::wordFromFileName(QFileInfo(file).fileName()); }

QString twinName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.first(dot) + QStringLiteral("@2x") + name.sliced(dot);
}

// Size of an image file, read from its header (first frame for GIFs).
QSize imageSize(const QString &path)
{
    QImageReader reader(path);
    return reader.size();
}

const QStringList kSoundGroups = {"au", "eu", "ei", "ch", "sch", "st"};

// The shipped words, each once however many pictures it has (Hund1, Hund2).
QStringList shippedWords()
{
    QStringList words;
    for (const QString &file : wordPictureFiles()) {
        const std::optional<QString> word = wordOf(file);
        if (word && !words.contains(*word))
            words << *word;
    }
    return words;
}

// data/stufen.txt: word and level, one a line; # lines are comments.
struct LevelList {
    QMap<QString, int> levelOf;
    QString notes; // the comment lines, where a level the rule did not propose is explained
    QStringList faults;
};

LevelList readLevels()
{
    LevelList list;
    QFile file(dataDir() + "/stufen.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        list.faults << "stufen.txt: not readable";
        return list;
    }
    int lineNo = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        ++lineNo;
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(u'#'))
            list.notes += line;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cols = line.split(u'\t');
        bool ok = false;
        const int level = cols.size() == 2 ? cols[1].toInt(&ok) : 0;
        if (!ok || level < 1 || level > 3 || cols[0].isEmpty())
            list.faults << QString("stufen.txt line %1: \"%2\" is not word, tab, level 1 to 3").arg(lineNo).arg(line);
        else if (list.levelOf.contains(cols[0]))
            list.faults << QString("stufen.txt line %1: %2 listed twice").arg(lineNo).arg(cols[0]);
        else
            list.levelOf.insert(cols[0], level);
    }
    return list;
}

} // namespace

class TestShippedPictures : public QObject {
    Q_OBJECT
private slots:
    void everyWordPictureNamesAPlayableWord();
    void everyTileOfEveryWordIsThere();
    void fullTileSetAtTileSize();
    void enoughWords();
    void everyLetterStartsAWord();
    void everySoundGroupAndUmlautHasWords();
    void everyWordHasALevel();
    void potFramesHaveTheBoxSize();
    void everyPictureHasItsSharpTwin();
    void storedPictures_data();
    void storedPictures();
    void iconHasBothSizes();
    void logoHasItsSize();
    void cursorFingertipIsTheHotSpot_data();
    void cursorFingertipIsTheHotSpot();
};

void TestShippedPictures::everyWordPictureNamesAPlayableWord()
{
    const QStringList files = wordPictureFiles();
    QVERIFY2(files.size() >= 5, qPrintable(QString("only %1 word pictures").arg(files.size())));
    QStringList faults;
    for (const QString &file : files) {
        const std::optional<QString> word = wordOf(file);
        if (!word || word->isEmpty() || word->size() > words::kMaxWordLength) {
            faults << file + ": no word of 1 to 12 letters";
            continue;
        }
        const QImage img(dataDir() + "/bilder/" + file);
        if (img.isNull()) {
            faults << file + ": not a readable picture";
            continue;
        }
        if (img.width() > 98 || img.height() > 98)
            faults << QString("%1: %2 x %3, larger than 98 x 98").arg(file).arg(img.width()).arg(img.height());
        // The boxes show the picture on white; a coloured or transparent
        // ground would show as a patch.
        const QColor corner = img.pixelColor(0, 0);
        if (corner.alpha() != 255 || corner.lightness() < 250)
            faults << file + ": ground is not white";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::everyTileOfEveryWordIsThere()
{
    const QStringList tiles = plainFiles(dataDir(), {"c*.gif"});
    const QSet<QString> present(tiles.begin(), tiles.end());
    QStringList faults;
    for (const QString &file : wordPictureFiles()) {
        const std::optional<QString> word = wordOf(file);
        if (!word)
            continue; // reported by the test above
        for (const words::TileUnit &unit : words::splitIntoUnits(*word)) {
            // Exact name: cA.gif and ca.gif are different tiles.
            if (!present.contains(unit.imageFiles.first()))
                faults << QString("%1: no %2 for \"%3\"").arg(*word, unit.imageFiles.first(), unit.letters);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::fullTileSetAtTileSize()
{
    // Every letter in both cases, the umlauts, ß and the sound groups in
    // both cases (Schnecke, Eule), so that any new word picture finds its
    // tiles.
    QStringList names;
    for (char c = 'A'; c <= 'Z'; ++c)
        names << QString("c%1.gif").arg(QChar(c)) << QString("c%1.gif").arg(QChar(c).toLower());
    for (const char *l : {"Ä", "Ö", "Ü", "ä", "ö", "ü", "ß"})
        names << "c" + QString::fromUtf8(l) + ".gif";
    for (const QString &g : kSoundGroups)
        names << "c" + g + ".gif" << "c" + g.left(1).toUpper() + g.mid(1) + ".gif";

    QStringList faults;
    for (const QString &name : names) {
        const QString path = dataDir() + "/" + name;
        if (!QFileInfo::exists(path))
            faults << name + ": missing";
        else if (imageSize(path) != QSize(47, 47))
            faults << QString("%1: %2 x %3, not 47 x 47")
                          .arg(name).arg(imageSize(path).width()).arg(imageSize(path).height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::enoughWords()
{
    // Five pictures a round, and a child plays many rounds: the words must
    // not come round again too soon.
    const QStringList words = shippedWords();
    QVERIFY2(words.size() >= 150, qPrintable(QString("only %1 different words").arg(words.size())));
}

void TestShippedPictures::everyLetterStartsAWord()
{
    // No picture names an X or Y word without doubt (there is no xylophone
    // among the sources); every other letter opens at least one word.
    const QString noUnmistakableWord = QStringLiteral("XY");
    QSet<QChar> first;
    for (const QString &word : shippedWords())
        first.insert(word.front().toUpper());
    QString missing;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (!first.contains(QChar(c)) && !noUnmistakableWord.contains(QChar(c)))
            missing += QChar(c);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("no word begins with " + missing));
}

void TestShippedPictures::everySoundGroupAndUmlautHasWords()
{
    // A group counts only where the word's tiles show it: the tile split
    // decides, as in the game.
    QMap<QString, QSet<QString>> wordsWith;
    for (const QString &word : shippedWords()) {
        for (const words::TileUnit &unit : words::splitIntoUnits(word)) {
            const QString letters = unit.letters.toLower();
            if (kSoundGroups.contains(letters) || QStringLiteral("äöüß").contains(letters))
                wordsWith[letters].insert(word);
        }
    }
    QStringList faults;
    for (const QString &g : kSoundGroups)
        if (wordsWith.value(g).size() < 8)
            faults << QString("%1: %2 words").arg(g).arg(wordsWith.value(g).size());
    for (const QString &l : {QStringLiteral("ä"), QStringLiteral("ö"), QStringLiteral("ü"), QStringLiteral("ß")})
        if (wordsWith.value(l).size() < 3)
            faults << QString("%1: %2 words").arg(l).arg(wordsWith.value(l).size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::everyWordHasALevel()
{
    const LevelList list = readLevels();
    QStringList faults = list.faults;
    const QStringList words = shippedWords();
    for (const QString &word : words)
        if (!list.levelOf.contains(word))
            faults << word + ": picture without a level";
    QMap<int, int> perLevel;
    for (auto it = list.levelOf.cbegin(); it != list.levelOf.cend(); ++it) {
        if (!words.contains(it.key()))
            faults << it.key() + ": level without a picture";
        ++perLevel[it.value()];
        // The first level is for words spelt as they sound, one letter a
        // tile: no group tile, no umlaut, no ß.
        if (it.value() == 1) {
            for (const words::TileUnit &unit : words::splitIntoUnits(it.key()))
                if (unit.letters.size() > 1 || QStringLiteral("äöüßÄÖÜ").contains(unit.letters))
                    faults << QString("%1: level 1 with \"%2\"").arg(it.key(), unit.letters);
        }
    }
    for (int level = 1; level <= 3; ++level)
        if (perLevel.value(level) < 30)
            faults << QString("level %1: %2 words").arg(level).arg(perLevel.value(level));
    // Each picture lies in its level's list, which the game offers by that name.
    for (const QString &file : wordPictureFiles()) {
        const std::optional<QString> word = wordOf(file);
        if (word && list.levelOf.contains(*word)
            && QFileInfo(file).path() != words::levelFolderName(words::Level(list.levelOf.value(*word))))
            faults << QString("%1: not in the folder of level %2").arg(file).arg(list.levelOf.value(*word));
    }
    // The list has the last word, but where it differs from the rule it says why.
    for (auto it = list.levelOf.cbegin(); it != list.levelOf.cend(); ++it) {
        if (int(words::proposedLevel(it.key())) != it.value() && !list.notes.contains(it.key()))
            faults << QString("%1: level %2, the rule proposes %3, and no note says why")
                          .arg(it.key())
                          .arg(it.value())
                          .arg(int(words::proposedLevel(it.key())));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::potFramesHaveTheBoxSize()
{
    for (const char *frame : {"01.gif", "02.gif", "03.gif"}) {
        const QImage img(dataDir() + "/" + frame);
        QVERIFY2(!img.isNull(), frame);
        QCOMPARE(img.size(), QSize(206, 174));
    }
}

void TestShippedPictures::everyPictureHasItsSharpTwin()
{
    // Where the game is drawn larger it shows the twin: the same picture
    // with exactly twice the pixels each way.
    QStringList paths;
    for (const QString &name : plainFiles(dataDir(), {"*.gif"}))
        paths << dataDir() + "/" + name;
    for (const QString &name : wordPictureFiles())
        paths << dataDir() + "/bilder/" + name;
    for (const QString &name : plainFiles(":/pictures", {"*.jpg", "*.gif", "*.png"}))
        paths << ":/pictures/" + name;
    QVERIFY(paths.size() > 100);
    QStringList faults;
    for (const QString &path : paths) {
        const QSize plain = imageSize(path);
        const QSize twin = imageSize(twinName(path));
        if (twin != plain * 2)
            faults << QString("%1: %2 x %3 beside %4 x %5").arg(twinName(path)).arg(twin.width()).arg(twin.height())
                          .arg(plain.width()).arg(plain.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestShippedPictures::storedPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("board") << ":/pictures/board.jpg" << QSize(800, 600);
    QTest::newRow("start") << ":/pictures/start.jpg" << QSize(800, 600);
    QTest::newRow("evaluation") << ":/pictures/evaluation.jpg" << QSize(800, 600);
    QTest::newRow("box") << ":/pictures/box.gif" << QSize(206, 174);
    QTest::newRow("hand cursor") << ":/pictures/hand.png" << QSize(32, 32);
}

void TestShippedPictures::storedPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage img(resource);
    QVERIFY2(!img.isNull(), qPrintable(resource + " is not in the resources"));
    QCOMPARE(img.size(), size);
}

void TestShippedPictures::iconHasBothSizes()
{
    const QList<QSize> sizes = QIcon(":/pictures/pencil.ico").availableSizes();
    QVERIFY2(sizes.contains(QSize(32, 32)), "no 32 x 32 image in pencil.ico");
    QVERIFY2(sizes.contains(QSize(16, 16)), "no 16 x 16 image in pencil.ico");
    QVERIFY2(sizes.contains(QSize(64, 64)), "no 64 x 64 image in pencil.ico, for a screen drawn at twice the size");
}

void TestShippedPictures::logoHasItsSize()
{
    QSvgRenderer logo(QStringLiteral(":/pictures/logo.svg"));
    QVERIFY2(logo.isValid(), "logo.svg missing or unreadable");
    QCOMPARE(logo.defaultSize(), QSize(236, 55));
}

void TestShippedPictures::cursorFingertipIsTheHotSpot_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("plain") << ":/pictures/hand.png" << QPoint(12, 1);
    QTest::newRow("twice the pixels") << ":/pictures/hand@2x.png" << QPoint(24, 2);
}

void TestShippedPictures::cursorFingertipIsTheHotSpot()
{
    // The game sets the hot spot at (12, 1) of the plain hand: the fingertip
    // must be there and nothing of the hand above it.
    QFETCH(QString, resource);
    QFETCH(QPoint, hotSpot);
    const QImage hand = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!hand.isNull());
    QVERIFY2(hand.hasAlphaChannel(), "the cursor needs a transparent ground");
    QVERIFY2(qAlpha(hand.pixel(hotSpot)) > 128, "no fingertip at the hot spot");
    for (int y = 0; y < hotSpot.y(); ++y) {
        for (int x = 0; x < hand.width(); ++x)
            QVERIFY2(qAlpha(hand.pixel(x, y)) < 64, qPrintable(QString("pixel (%1, %2) above the fingertip").arg(x).arg(y)));
    }
    QCOMPARE(qAlpha(hand.pixel(0, hand.height() - 1)), 0);
}

QTEST_MAIN(TestShippedPictures)
#include "test_shipped_pictures.moc"
