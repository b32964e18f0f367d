// The rule that proposes a word's level, as a table of first-grade words.
#include "words/Level.h"

#include <QTest>

using words::Level;

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    void proposedLevel_data();
    void proposedLevel();
};

void TestLevels::proposedLevel_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    const QList<std::pair<const char *, int>> table = {
        // spelt as they sound
        {"Ball", 3}, {"Hut", 1}, {"Igel", 1}, {"Sofa", 1}, {"Banane", 1}, {"Tomate", 1}, {"Rakete", 1},
        {"Hund", 1}, {"Ente", 1}, {"Uhu", 1},
        // a sound group or an umlaut
        {"Maus", 2}, {"Eule", 2}, {"Schaf", 2}, {"Stern", 2}, {"Milch", 2}, {"Käse", 2}, {"Eis", 2},
        {"Bär", 2}, {"Löwe", 2}, {"Tür", 2}, {"Häuser", 2}, {"Fisch", 2}, {"Buch", 2},
        // tricky: long, doubled, ie, ck, tz, ß, silent h, v, rare letters
        {"Schmetterling", 3}, {"Elefant", 1}, {"Giraffe", 3}, {"Boot", 3}, {"Biene", 3}, {"Brief", 3},
        {"Glocke", 3}, {"Katze", 3}, {"Fuß", 3}, {"Kuh", 3}, {"Zahn", 3}, {"Uhr", 3}, {"Vase", 3},
        {"Vogel", 3}, {"Qualle", 3}, {"Taxi", 3}, {"Yak", 3}, {"Zitrone", 1}, {"Computer", 3},
        {"Krokodil", 3},
        // the sound group's h is no silent h
        {"Schal", 2}, {"Kuchen", 2},
    };
    for (const auto &[word, level] : table)
        QTest::newRow(word) << QString::fromUtf8(word) << level;
}

void TestLevels::proposedLevel()
{
    QFETCH(QString, word);
    QFETCH(int, level);
    QCOMPARE(int(words::proposedLevel(word)), level);
}

QTEST_GUILESS_MAIN(TestLevels)
#include "test_levels.moc"
