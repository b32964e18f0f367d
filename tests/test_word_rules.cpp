// The spelling rules as tables: word from a file name, the split into tiles,
// and the judgement of a click.
#include "board/WordRules.h"

#include <QTest>

class TestWordRules : public QObject {
    Q_OBJECT
private slots:
    void wordFromFileName_data();
    void wordFromFileName();
    void splitIntoUnits_data();
    void splitIntoUnits();
    void judgeClick_data();
    void judgeClick();
};

void TestWordRules::wordFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("word"); // empty: no word, the file is left out

    QTest::newRow("plain") << "Haus.png" << "Haus";
    QTest::newRow("one digit") << "Ball2.png" << "Ball";
    QTest::newRow("two digits keep the first") << "Ball12.png" << "Ball1";
    QTest::newRow("five characters: one letter") << "A.gif" << "A";
    QTest::newRow("umlaut and sharp s") << "Strauß.jpg" << "Strauß";
    QTest::newRow("twelve letters") << "Eichhörnchen.png" << "Eichhörnchen";
    QTest::newRow("twelve letters and a digit") << "Eichhörnchen1.png" << "Eichhörnchen";
    QTest::newRow("thirteen letters") << "Schildkröten1x.png" << "";
    QTest::newRow("13-letter word") << "Kinderwagenxy.png" << "";
    QTest::newRow("five-character extension") << "Haus.jpeg" << "";
    QTest::newRow("three-character extension") << "Haus.jp" << "";
    QTest::newRow("no extension") << "Haus" << "";
    QTest::newRow("only the extension") << ".png" << "";
    QTest::newRow("only a digit") << "1.png" << "";
    QTest::newRow("dot inside the word") << "Ha.s.png" << "Ha.s";
}

void TestWordRules::wordFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, word);
    QCOMPARE(rules::wordFromFileName(fileName).value_or(QString()), word);
}

void TestWordRules::splitIntoUnits_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("images");

    QTest::newRow("Eule") << "Eule" << QStringList{"Eu", "l", "e"} << QStringList{"ceu.gif", "cl.gif", "ce.gif"};
    QTest::newRow("Schule") << "Schule" << QStringList{"Sch", "u", "l", "e"}
                            << QStringList{"csch.gif", "cu.gif", "cl.gif", "ce.gif"};
    QTest::newRow("Tisch: sc is no group, sch is") << "Tisch" << QStringList{"T", "i", "sch"}
                                                   << QStringList{"cT.gif", "ci.gif", "csch.gif"};
    QTest::newRow("Stern") << "Stern" << QStringList{"St", "e", "r", "n"}
                           << QStringList{"cst.gif", "ce.gif", "cr.gif", "cn.gif"};
    QTest::newRow("Fenster") << "Fenster" << QStringList{"F", "e", "n", "st", "e", "r"}
                             << QStringList{"cF.gif", "ce.gif", "cn.gif", "cst.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Bauch") << "Bauch" << QStringList{"B", "au", "ch"} << QStringList{"cB.gif", "cau.gif", "cch.gif"};
    QTest::newRow("Bauer") << "Bauer" << QStringList{"B", "au", "e", "r"}
                           << QStringList{"cB.gif", "cau.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Eimer") << "Eimer" << QStringList{"Ei", "m", "e", "r"}
                           << QStringList{"cei.gif", "cm.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Feuer") << "Feuer" << QStringList{"F", "eu", "e", "r"}
                           << QStringList{"cF.gif", "ceu.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Häuser: äu is no group") << "Häuser" << QStringList{"H", "ä", "u", "s", "e", "r"}
                                            << QStringList{"cH.gif", "cä.gif", "cu.gif", "cs.gif", "ce.gif", "cr.gif"};
    QTest::newRow("Biene: ie is no group") << "Biene" << QStringList{"B", "i", "e", "n", "e"}
                                           << QStringList{"cB.gif", "ci.gif", "ce.gif", "cn.gif", "ce.gif"};
    QTest::newRow("group in capitals") << "AUto" << QStringList{"AU", "t", "o"}
                                       << QStringList{"cau.gif", "ct.gif", "co.gif"};
    QTest::newRow("st, then eu") << "Steuer" << QStringList{"St", "eu", "e", "r"}
                                                           << QStringList{"cst.gif", "ceu.gif", "ce.gif", "cr.gif"};
    QTest::newRow("ch before sch: Eichhörnchen") << "Eichhörnchen"
                                                 << QStringList{"Ei", "ch", "h", "ö", "r", "n", "ch", "e", "n"}
                                                 << QStringList{"cei.gif", "cch.gif", "ch.gif", "cö.gif", "cr.gif",
                                                                "cn.gif", "cch.gif", "ce.gif", "cn.gif"};
}

void TestWordRules::splitIntoUnits()
{
    QFETCH(QString, word);
    QFETCH(QStringList, letters);
    QFETCH(QStringList, images);
    QStringList gotLetters, gotImages;
    for (const rules::TileUnit &unit : rules::splitIntoUnits(word)) {
        gotLetters << unit.letters;
        gotImages << unit.imageFile;
    }
    QCOMPARE(gotLetters, letters);
    QCOMPARE(gotImages, images);
}

void TestWordRules::judgeClick_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("correct");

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
    QTest::newRow("Ball: l at 3") << "Ball" << 3 << "l" << true;
    QTest::newRow("Ball: l at 4") << "Ball" << 4 << "l" << true;
    QTest::newRow("Ball: a at 3") << "Ball" << 3 << "a" << false;
    QTest::newRow("case: e is not E") << "Esel" << 1 << "e" << false;
    QTest::newRow("case: E") << "Esel" << 1 << "E" << true;
    QTest::newRow("Haus: a refused before u") << "Haus" << 2 << "a" << false;
    QTest::newRow("Haus: au") << "Haus" << 2 << "au" << true;
    QTest::newRow("Buch: c refused before h") << "Buch" << 3 << "c" << false;
    QTest::newRow("Fenster: s refused before t") << "Fenster" << 4 << "s" << false;
    QTest::newRow("Fenster: st") << "Fenster" << 4 << "st" << true;
    QTest::newRow("Kasse: s before s") << "Kasse" << 3 << "s" << true;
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
    QCOMPARE(rules::isCorrectClick(tag, word, position), correct);
}

QTEST_GUILESS_MAIN(TestWordRules)
#include "test_word_rules.moc"
