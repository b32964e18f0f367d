// A letter image that the game does not show is one that plimbaro --check
// marks: the tile the board draws in its place and the star in the report
// come from the same judgement, and the report says why.
#include "TestSupport.h"
#include "assets/TileImages.h"
#include "report/PictureReport.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

using testsupport::ProgramFolder;

class TestPictureLetterImages : public QObject {
    Q_OBJECT
private slots:
    void gameAndCheckAgree_data();
    void gameAndCheckAgree();
};

void TestPictureLetterImages::gameAndCheckAgree_data()
{
    QTest::addColumn<QString>("content"); // of cB.gif: "-" none, "WxH" a picture, else these bytes
    QTest::addColumn<QString>("tiles");   // of Ball in the report
    QTest::addColumn<QString>("why");     // the report's note on the drawn tile, if any

    const QString missing = "  * Für diese Buchstaben gibt es kein Bild; das Plättchen wird gezeichnet.\n";
    QTest::newRow("missing") << "-" << "B* a l l" << missing;
    QTest::newRow("empty") << "" << "B* a l l"
                           << "  * B: cB.gif ist kein lesbares Bild; das Plättchen wird gezeichnet.\n";
    QTest::newRow("text") << "kein Bild" << "B* a l l"
                          << "  * B: cB.gif ist kein lesbares Bild; das Plättchen wird gezeichnet.\n";
    QTest::newRow("10 x 10") << "10x10" << "B* a l l"
                             << "  * B: cB.gif ergibt ein zu kleines Plättchen (10 × 10 Pixel, mindestens 24 × 24); "
                                "das Plättchen wird gezeichnet.\n";
    QTest::newRow("23 x 40") << "23x40" << "B* a l l"
                             << "  * B: cB.gif ergibt ein zu kleines Plättchen (23 × 40 Pixel, mindestens 24 × 24); "
                                "das Plättchen wird gezeichnet.\n";
    // Scaled down to the tile's 47 pixels, it is one pixel high.
    QTest::newRow("16000 x 100") << "16000x100" << "B* a l l"
                                 << "  * B: cB.gif ergibt ein zu kleines Plättchen (47 × 1 Pixel, mindestens 24 × 24); "
                                    "das Plättchen wird gezeichnet.\n";
    QTest::newRow("24 x 24") << "24x24" << "B a l l" << "";
    QTest::newRow("94 x 60") << "94x60" << "B a l l" << "";
}

void TestPictureLetterImages::gameAndCheckAgree()
{
    QFETCH(QString, content);
    QFETCH(QString, tiles);
    QFETCH(QString, why);
    const QStringList words = {"Ball", "Haus", "Igel", "Hund", "Rose"};
    ProgramFolder folder;
    for (const QString &word : words)
        folder.addWordPicture(word + ".png");
    folder.addTilesFor(words);
    QFile::remove(folder.path() + "/cB.gif");
    if (content.contains('x'))
        folder.addImage("cB.gif", {content.section('x', 0, 0).toInt(), content.section('x', 1).toInt()}, Qt::red);
    else if (content != "-")
        folder.addFile("cB.gif", content.toUtf8());

    testsupport::clearLog();
    assets::tileImage(words::splitIntoUnits("Ball").first());
    const bool drawnByGame = !(testsupport::logLinesStartingWith("missing letter image ")
                               + testsupport::logLinesStartingWith("letter image too small"))
                                  .isEmpty();
    QString report;
    QTextStream out(&report);
    report::writePictureReport(out);
    out.flush();

    QCOMPARE(drawnByGame, tiles.startsWith("B*"));
    QVERIFY2(report.contains("  Ball.png: Ball (" + tiles + ")\n"), qPrintable(report));
    // Each tile of the other words has its image: one note, or none.
    const QString notes = report.section("\n  * ", 1).section("\n\n", 0, 0);
    QCOMPARE(notes.isEmpty() ? QString() : "  * " + notes + "\n", why);
}

QTEST_MAIN(TestPictureLetterImages)
#include "test_picture_letter_images.moc"
