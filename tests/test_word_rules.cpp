// The spelling rules as tables: word from a file name, the split into tiles,
// and the judgement of a click.
#include "board/ClickJudgement.h"
#include "texts/PictureTexts.h"
#include "words/FileNameWord.h"
#include "words/TileUnits.h"

#include <QStringList>

#include <QTest>

// Each private slot ending in _data fills a table whose rows QTest feeds, one at a time, to the
// slot of the same name without the suffix; every row is reported under its own name.
class TestWordRules : public QObject {
    Q_OBJECT
private slots:
    void wordFromFileName_data();
    void wordFromFileName();
    void plainTwinName_data();
    void plainTwinName();
    void splitIntoUnits_data();
    void splitIntoUnits();
    void judgeClick_data();
    void judgeClick();
};

void TestWordRules::wordFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    // Every column is compared as a plain string, so an empty string here stands for no word, no
    // tiles and no reason.
    QTest::addColumn<QString>("word");   // empty: left out
    QTest::addColumn<QString>("tiles");  // the word's tiles, blank between
    QTest::addColumn<QString>("reason"); // why it is left out, as the teacher reads it

    // The umlaut is written as a base letter plus a combining mark, so the sizes are Ka, mark, se
    // and .jpg (2+1+2+4=9) and Eichho, mark, rnchen and .jpg (6+1+6+4=17); the check fails early
    // if these literals were ever stored composed, which would turn the rows below into copies of
    // the composed ones.
    const QString nfdKaese = QString("Ka\u0308se.jpg");
    const QString nfdEichhoernchen = QString("Eichho\u0308rnchen.jpg");
    QVERIFY(nfdKaese.size() == 9 && nfdEichhoernchen.size() == 17);

    QTest::newRow("plain") << "Haus.png" << "Haus" << "H au s" << "";
    QTest::newRow("one digit") << "Ball1.png" << "Ball" << "B a l l" << "";
    QTest::newRow("a number") << "Ball12.png" << "Ball" << "B a l l" << "";
    QTest::newRow("group in capitals") << "AUto.gif" << "AUto" << "AU t o" << "";
    QTest::newRow("five-character extension") << "Igel.jpeg" << "Igel" << "I g e l" << "";
    QTest::newRow("extension in capitals") << "Igel.JPG" << "Igel" << "I g e l" << "";
    QTest::newRow("copy by Windows") << "Hund (2).jpg" << "Hund" << "H u n d" << "";
    QTest::newRow("copy by German Windows") << "Hund - Kopie.jpg" << "Hund" << "H u n d" << "";
    QTest::newRow("copy with a number") << "Hund Kopie 3.jpg" << "Hund" << "H u n d" << "";
    // The word ends at the underscore, so the date after it never reaches the twelve-letter limit.
    QTest::newRow("underscore and more") << "Foto_2023-05-01.jpg" << "Foto" << "F o t o" << "";
    QTest::newRow("umlaut, composed") << "Käse.jpg" << "Käse" << "K ä s e" << "";
    QTest::newRow("umlaut, decomposed") << nfdKaese << "Käse" << "K ä s e" << "";
    // Thirteen code units before the extension still give a twelve-letter word, so the combining
    // mark must be joined to its letter before the length is checked.
    QTest::newRow("twelve letters, decomposed") << nfdEichhoernchen << "Eichhörnchen" << "Ei ch h ö r n ch e n" << "";
    QTest::newRow("hyphen between letters") << "T-Shirt.png" << "T-Shirt" << "T - S h i r t" << "";
    QTest::newRow("hyphen at the end") << "Hund-.png" << "Hund" << "H u n d" << "";
    // A single hyphen between letters stays in the word, but a second one in a row ends it.
    QTest::newRow("two hyphens") << "Ab--c.png" << "Ab" << "A b" << "";
    QTest::newRow("accent") << "Café.jpg" << "Café" << "C a f é" << "";
    QTest::newRow("one letter") << "A.gif" << "A" << "A" << "";
    QTest::newRow("dot inside the name") << "Ha.s.png" << "Ha" << "H a" << "";
    QTest::newRow("thirteen letters") << "Schmetterling.jpg" << "" << ""
                                      << "Name zu lang: 13 Buchstaben, höchstens 12";
    // The hyphen counts towards the limit: six letters, a hyphen and six more make thirteen.
    QTest::newRow("twelve letters and a hyphen") << "Schnee-Mannes.png" << "" << ""
                                                 << "Name zu lang: 13 Buchstaben, höchstens 12";
    QTest::newRow("digit first") << "3Maus.png" << "" << "" << "Name beginnt nicht mit einem Buchstaben";
    QTest::newRow("blank first") << " Maus.png" << "" << "" << "Name beginnt nicht mit einem Buchstaben";
    QTest::newRow("emoji first") << "\U0001F600Maus.png" << "" << "" << "Name beginnt nicht mit einem Buchstaben";
    QTest::newRow("hidden") << ".versteckt.png" << "" << "" << "versteckte Datei";
    // A name that is only an extension counts as hidden, not as one without a letter at the start.
    QTest::newRow("only an extension") << ".png" << "" << "" << "versteckte Datei";
    QTest::newRow("system file") << "Thumbs.db" << "" << "" << "keine Bilddatei";
    QTest::newRow("text file") << "Notizen.txt" << "" << "" << "keine Bilddatei";
    // Without an extension the name is not taken for a picture, even though Haus alone would make
    // a good word.
    QTest::newRow("no extension") << "Haus" << "" << "" << "keine Bilddatei";
}

void TestWordRules::wordFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, word);
    QFETCH(QString, tiles);
    QFETCH(QString, reason);
    // The test checks that four readings of one name agree: the word, the optional word, the tiles
    // and the reason shown to the teacher.
    const words::NameReading reading = words::readFileName(fileName);
    QCOMPARE(reading.word, word);
    // A refused name gives no optional value, and value_or turns that into the empty string the
    // table uses for left out.
    QCOMPARE(words::wordFromFileName(fileName).value_or(QString()), word);
    QStringList gotTiles;
    // For refused names the word is empty, so the split gives nothing and the joined tiles compare
    // equal to the empty column.
    for (const words::TileUnit &unit : words::splitIntoUnits(reading.word))
        gotTiles << unit.letters;
    QCOMPARE(gotTiles.join(' '), tiles);
    QCOMPARE(texts::leftOut(reading), reason);
}

// Only an @2x just before the extension marks a name as the twin of a plain picture; the mark is
// removed and the rest is kept as it stands.
void TestWordRules::plainTwinName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("plain"); // empty: no twin of another picture

    QTest::newRow("word picture") << "Ball1@2x.png" << "Ball1.png";
    QTest::newRow("tile") << "cSch@2x.gif" << "cSch.gif";
    QTest::newRow("two dots") << "Hund.2@2x.jpeg" << "Hund.2.jpeg";
    QTest::newRow("plain picture") << "Ball.png" << "";
    QTest::newRow("mark not before the extension") << "Ball@2x-Kopie.png" << "";
    QTest::newRow("three times") << "Ball@3x.png" << "";
    QTest::newRow("no extension") << "Ball@2x" << "";
    // With the mark removed, nothing is left before the extension, so the name is not treated as a
    // twin.
    QTest::newRow("nothing but the mark") << "@2x.png" << "";
    // Twin matching ignores whether a name is hidden; hiding is judged by a separate rule.
    QTest::newRow("hidden twin") << ".x@2x.png" << ".x.png";
}

void TestWordRules::plainTwinName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, plain);
    QCOMPARE(words::plainTwinName(fileName), plain);
}

// The images column joins each tile's image files with a bar; a group that starts with a capital
// lists its own file first and then the lowercase one, while a single capital letter such as T has
// only cT.gif.
void TestWordRules::splitIntoUnits_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("images");

    QTest::newRow("Eule") << "Eule" << QStringList{"Eu", "l", "e"} << QStringList{"cEu.gif|ceu.gif", "cl.gif", "ce.gif"};
    QTest::newRow("Schule") << "Schule" << QStringList{"Sch", "u", "l", "e"}
                            << QStringList{"cSch.gif|csch.gif", "cu.gif", "cl.gif", "ce.gif"};
    // In T-i-s-c-h the letters s, c, h are read as one sch group rather than as s followed by ch.
    QTest::newRow("Tisch: sc is no group, sch is") << "Tisch" << QStringList{"T", "i", "sch"}
                                                   << QStringList{"cT.gif", "ci.gif", "csch.gif"};
    QTest::newRow("Stern") << "Stern" << QStringList{"St", "e", "r", "n"}
                           << QStringList{"cSt.gif|cst.gif", "ce.gif", "cr.gif", "cn.gif"};
    QTest::newRow("Fenster") << "Fenster" << QStringList{"F", "e", "n", "st", "e", "r"}
                             << QStringList{"cF.gif", "ce.gif", "cn.gif", "cst.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Bauch") << "Bauch" << QStringList{"B", "au", "ch"} << QStringList{"cB.gif", "cau.gif", "cch.gif"};
    QTest::newRow("Bauer") << "Bauer" << QStringList{"B", "au", "e", "r"}
                           << QStringList{"cB.gif", "cau.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Eimer") << "Eimer" << QStringList{"Ei", "m", "e", "r"}
                           << QStringList{"cEi.gif|cei.gif", "cm.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Feuer") << "Feuer" << QStringList{"F", "eu", "e", "r"}
                           << QStringList{"cF.gif", "ceu.gif", "ce.gif", "cr.gif"};
    // Neither äu nor ie is a group, so each of these letters becomes a tile of its own.
    QTest::newRow("Häuser: äu is no group") << "Häuser" << QStringList{"H", "ä", "u", "s", "e", "r"}
                                            << QStringList{"cH.gif", "cä.gif", "cu.gif", "cs.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Biene: ie is no group") << "Biene" << QStringList{"B", "i", "e", "n", "e"}
                                           << QStringList{"cB.gif", "ci.gif", "ce.gif", "cn.gif", "ce.gif"};
    QTest::newRow("group in capitals") << "AUto" << QStringList{"AU", "t", "o"}
                                       << QStringList{"cAU.gif|cau.gif", "ct.gif", "co.gif"};
    QTest::newRow("st, then eu") << "Steuer" << QStringList{"St", "eu", "e", "r"}
                                                           << QStringList{"cSt.gif|cst.gif", "ceu.gif", "ce.gif", "cr.gif"};
    // The middle character takes two UTF-16 code units in a QString, yet it must come out as one
    // tile with one image file.
    QTest::newRow("a character beyond 16 bits") << QString("A\U0001D504b") << QStringList{"A", "\U0001D504", "b"}
                                                << QStringList{"cA.gif", "c\U0001D504.gif", "cb.gif"};
    // After Ei, the run c-h-h splits into ch followed by a lone h, and the ch near the end becomes
    // a tile of its own as well.
    QTest::newRow("ch before sch: Eichhörnchen") << "Eichhörnchen"
                                                 << QStringList{"Ei", "ch", "h", "ö", "r", "n", "ch", "e", "n"}
                                                 << QStringList{"cEi.gif|cei.gif", "cch.gif", "ch.gif", "cö.gif", "cr.gif",
                                                                "cn.gif", "cch.gif", "ce.gif", "cn.gif"};
}

void TestWordRules::splitIntoUnits()
{
    QFETCH(QString, word);
    QFETCH(QStringList, letters);
    QFETCH(QStringList, images);
    QStringList gotLetters, gotImages;
    for (const words::TileUnit &unit : words::splitIntoUnits(word)) {
        gotLetters << unit.letters;
        // Joining with a bar turns each tile's file list into one string, so the order of files
        // within a tile is checked too.
        gotImages << unit.imageFiles.join('|');
    }
    QCOMPARE(gotLetters, letters);
    QCOMPARE(gotImages, images);
}

// Positions count from 1: in Eis, Ei is at 1, s at 3, and 4 lies past the end.
void TestWordRules::judgeClick_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("correct");

    // A single letter is refused wherever it is the start of a group in the split, so at position
    // 2 of Seife only ei is accepted.
    QTest::newRow("Seife: e refused before i") << "Seife" << 2 << "e" << false;
    QTest::newRow("Seife: ei at 2") << "Seife" << 2 << "ei" << true;
    QTest::newRow("Seife: e at 5") << "Seife" << 5 << "e" << true;
    QTest::newRow("Feuer: e refused before u") << "Feuer" << 2 << "e" << false;
    QTest::newRow("Feuer: e before r") << "Feuer" << 4 << "e" << true;
    QTest::newRow("Eis: Ei at 1") << "Eis" << 1 << "Ei" << true;
    QTest::newRow("Eis: s at 3") << "Eis" << 3 << "s" << true;
    QTest::newRow("Schule: Sch at 1") << "Schule" << 1 << "Sch" << true;
    QTest::newRow("Schule: sch is not Sch") << "Schule" << 1 << "sch" << false;
    QTest::newRow("Fischsuppe: s refused before ch") << "Fischsuppe" << 3 << "s" << false;
    QTest::newRow("Fischsuppe: sch at 3") << "Fischsuppe" << 3 << "sch" << true;
    QTest::newRow("Fischsuppe: s at 6") << "Fischsuppe" << 6 << "s" << true;
    // A doubled letter is no group, so both l's of Ball can be clicked one by one.
    QTest::newRow("Ball: l at 3") << "Ball" << 3 << "l" << true;
    QTest::newRow("Ball: l at 4") << "Ball" << 4 << "l" << true;
    QTest::newRow("Ball: a at 3") << "Ball" << 3 << "a" << false;
    // Tags are compared with case kept, so e never matches a capital E at the start of a word.
    QTest::newRow("case: e is not E") << "Esel" << 1 << "e" << false;
    QTest::newRow("case: E") << "Esel" << 1 << "E" << true;
    QTest::newRow("Haus: a refused before u") << "Haus" << 2 << "a" << false;
    QTest::newRow("Haus: au") << "Haus" << 2 << "au" << true;
    QTest::newRow("Buch: c refused before h") << "Buch" << 3 << "c" << false;
    QTest::newRow("Fenster: s refused before t") << "Fenster" << 4 << "s" << false;
    QTest::newRow("Fenster: st") << "Fenster" << 4 << "st" << true;
    QTest::newRow("Kasse: s before s") << "Kasse" << 3 << "s" << true;
    // The tag is longer than what is left of the word from position 3, so it is refused.
    QTest::newRow("group too long at the end") << "Eis" << 3 << "st" << false;
    QTest::newRow("past the end") << "Eis" << 4 << "s" << false;
    QTest::newRow("group in capitals") << "AUto" << 1 << "AU" << true;
}

void TestWordRules::judgeClick()
{
    QFETCH(QString, word);
    QFETCH(int, position);
    QFETCH(QString, tag);
    QFETCH(bool, correct);
    // The tag comes first in the call, before the word and the position.
    QCOMPARE(board::isCorrectClick(tag, word, position), correct);
}

// The tests open no windows, so a core application is enough to run them.
QTEST_GUILESS_MAIN(TestWordRules)
#include "test_word_rules.moc"
