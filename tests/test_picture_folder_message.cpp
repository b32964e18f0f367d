// The message of a picture folder that cannot give a game: its number of
// usable pictures and its list of files left out come from one look at the
// folder, also when the pictures go bad in the middle of a game; a folder
// the game may not read is named as such.
#include "TestSupport.h"
#include "assets/PictureFolderCheck.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "platform/Fatal.h"
#include "session/Module1.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using testsupport::ProgramFolder;

namespace {

// Seven word pictures against the five that are needed: emptying six leaves 1 usable, emptying
// three leaves 4, and both are below five, so every row of picturesEmptiedMidGame ends in the
// error.
const QStringList kWords = {"Haus", "Eule", "Schule", "Ball", "Stern", "Eimer", "Fisch"};

const QString kNeeded = QStringLiteral(
    "Plimbaro braucht dort mindestens 5 Bilder, deren Dateinamen die Wörter sind (zum Beispiel Haus.png).");
const QString kCheckHint =
    QStringLiteral("\n\nWelche Bilder verwendet werden und warum andere nicht, zeigt der Befehl: plimbaro --check");

} // namespace

class TestPictureFolderMessage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each row; seeding with 7 gives every row the same word order, so
    // the rows differ only in which pictures are emptied.
    void init()
    {
        Module1::strName = "Mia";
        Module1::bytRunden = 0;
        board::seedRandom(7);
    }
    void picturesEmptiedMidGame_data();
    void picturesEmptiedMidGame();
    void messageFromOneScan_data();
    void messageFromOneScan();
};

void TestPictureFolderMessage::picturesEmptiedMidGame_data()
{
    QTest::addColumn<QStringList>("emptied"); // word pictures cut to zero bytes after the first round
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("leftOut");

    // The left-out list is sorted by name and shows three files, then counts the rest: of Ball,
    // Eimer, Eule, Fisch, Haus, Schule and Stern, the first three are named and 7 − 3 gives "und 4
    // weitere".
    QTest::newRow("all seven") << kWords << "liegen keine verwendbaren Bilder. "
                               << "Ball.png: kein lesbares Bild\nEimer.png: kein lesbares Bild\n"
                                  "Eule.png: kein lesbares Bild\nund 4 weitere";
    // Haus stays whole, so the count is singular ("1 verwendbares Bild") and 6 − 3 leaves "und 3
    // weitere".
    QTest::newRow("all but one") << QStringList{"Eule", "Schule", "Ball", "Stern", "Eimer", "Fisch"}
                                 << "liegt nur 1 verwendbares Bild. "
                                 << "Ball.png: kein lesbares Bild\nEimer.png: kein lesbares Bild\n"
                                    "Eule.png: kein lesbares Bild\nund 3 weitere";
    // Exactly three left out are all named, so no "und … weitere" line follows them.
    QTest::newRow("three") << QStringList{"Ball", "Eimer", "Eule"} << "liegen nur 4 verwendbare Bilder. "
                           << "Ball.png: kein lesbares Bild\nEimer.png: kein lesbares Bild\n"
                              "Eule.png: kein lesbares Bild";
}

// The folder is whole while the board loads; the pictures are emptied only afterwards, so the
// error can only come from the look at the folder that cmdWeiter_Click makes for the next round.
void TestPictureFolderMessage::picturesEmptiedMidGame()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, count);
    QFETCH(QString, leftOut);
    ProgramFolder folder;
    for (const QString &word : kWords)
        folder.addWordPicture(word + ".png");
    folder.addTilesFor(kWords);
    folder.addFrames();
    QPointer<board::frmOberflaeche> board = platform::Form::load<board::frmOberflaeche>();
    for (const QString &word : emptied)
        QVERIFY(QFile::resize(folder.pictureFolder() + "/" + word + ".png", 0));

    // If no GameError is thrown, message stays empty and the comparison below fails.
    QString message;
    try {
        board->cmdWeiter_Click();
    } catch (const platform::GameError &e) {
        message = e.message();
    }
    // The QPointer is null if the board was deleted, and the board may already be unloaded, so it
    // is unloaded only when still loaded before it is deleted.
    if (board && !board->isUnloaded())
        board->unload();
    delete board.data();
    QCOMPARE(message, "Im Bilderordner\n" + QDir::toNativeSeparators(folder.pictureFolder()) + "\n" + count + kNeeded
                          + "\n\nNicht verwendet:\n" + leftOut + kCheckHint);
}

void TestPictureFolderMessage::messageFromOneScan_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("usable");
    QTest::addColumn<QStringList>("leftOut"); // "Name.png:reason" with reason h (hidden) or u (unreadable)
    QTest::addColumn<QString>("message");

    // %1 shows the path as it is; %2 is the same path as written into the chmod command.
    const QString closed = "Plimbaro darf den Bilderordner nicht lesen:\n%1\n\n"
                           "Dem Benutzerkonto, unter dem Plimbaro läuft, fehlen die Leserechte für diesen Ordner. "
                           "Geben Sie ihm Leserechte für den Ordner und die Bilder darin, zum Beispiel im Terminal mit:\n"
                           "chmod -R a+rX %2";
    QTest::newRow("may not be read") << "/srv/schule/bilder" << false << 0 << QStringList{}
                                     << closed.arg("/srv/schule/bilder", "/srv/schule/bilder");
    // In the command the path is put in single quotes and each apostrophe becomes '\'', while the
    // first line still shows it unquoted.
    QTest::newRow("may not be read, blank and quote in the path")
        << "/srv/Frau Ro's Klasse/bilder" << false << 0 << QStringList{}
        << closed.arg("/srv/Frau Ro's Klasse/bilder", "'/srv/Frau Ro'\\''s Klasse/bilder'");
    // The hidden .a.png is neither named nor counted: of the five unreadable files B, C and D are
    // named and E and F make "und 2 weitere".
    QTest::newRow("four usable, five named left out")
        << "/srv/bilder" << true << 4 << QStringList{".a.png:h", "B.png:u", "C.png:u", "D.png:u", "E.png:u", "F.png:u"}
        << "Im Bilderordner\n/srv/bilder\nliegen nur 4 verwendbare Bilder. " + kNeeded
               + "\n\nNicht verwendet:\nB.png: kein lesbares Bild\nC.png: kein lesbares Bild\nD.png: kein lesbares "
                 "Bild\nund 2 weitere"
               + kCheckHint;
    // With only a hidden file left out, the whole "Nicht verwendet" part is gone and the hint
    // follows the needed sentence directly.
    QTest::newRow("none usable, only hidden files left out")
        << "/srv/bilder" << true << 0 << QStringList{".DS_Store:h"}
        << "Im Bilderordner\n/srv/bilder\nliegen keine verwendbaren Bilder. " + kNeeded + kCheckHint;
}

// The message is made from the scan alone, whatever the folder holds now.
void TestPictureFolderMessage::messageFromOneScan()
{
    QFETCH(QString, folder);
    QFETCH(bool, readable);
    QFETCH(int, usable);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, message);
    assets::PictureFolderScan scan;
    scan.folder = folder;
    scan.exists = true;
    scan.readable = readable;
    // Only the number of usable entries reaches the message, so each one gets a numbered name and
    // the same parsed word.
    for (int i = 0; i < usable; ++i)
        scan.usable.append({QString("Wort%1.png").arg(i), words::readFileName("Wort.png"), {}});
    for (const QString &entry : leftOut) {
        const auto reason = entry.endsWith(":h") ? words::LeftOut::HiddenFile : words::LeftOut::Unreadable;
        // The file name is the text before the first colon; the reason comes from the ":h" suffix,
        // any other suffix counting as unreadable.
        scan.leftOut.append({entry.section(':', 0, 0), {{}, reason, 0}, {}});
    }
    QCOMPARE(assets::tooFewPictures(scan).message(), message);
}

QTEST_MAIN(TestPictureFolderMessage)
#include "test_picture_folder_message.moc"
