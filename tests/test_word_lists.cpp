// Word lists from folders: the picture folder's own pictures and each of its
// folders, which of them can be played, their covers; the picture folder a
// teacher's lists make; and the check before the first window.
#include "TestSupport.h"
#include "assets/PictureFiles.h"
#include "assets/PictureFolderCheck.h"
#include "assets/WordLists.h"
#include "platform/Fatal.h"
#include "startup/Program.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestWordLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(startup::programName()); }
    void listsOfAFolder();
    void teachersListsReplaceTheShippedSet();
    void checkWantsOnePlayableList();
};

// bilder/ with one picture of its own; "Tiere" with five good pictures and a
// broken one; "Essen" too small; a hidden folder, an empty one and one of
// notes only are no lists.
void TestWordLists::listsOfAFolder()
{
    testsupport::ProgramFolder program;
    program.addWordPicture("Frosch.png");
    for (const char *word : {"Schaf", "Maus", "Eule", "Igel", "Hund"})
        program.addWordPicture(QStringLiteral("Tiere/%1.png").arg(QString::fromLatin1(word)));
    program.addFile("bilder/Tiere/Affe.png", "kein Bild");
    program.addWordPicture("Essen/Käse.png");
    for (const char *word : {"Maus", "Eule", "Igel", "Hund", "Ball"})
        program.addWordPicture(QStringLiteral(".versteckt/%1.png").arg(QString::fromLatin1(word)));
    QDir(program.pictureFolder()).mkpath("Leer");
    QDir(program.pictureFolder()).mkpath("Notizen");
    program.addFile("bilder/Notizen/liesmich.txt", "Woche 12");

    QStringList seen;
    for (const assets::WordList &list : assets::wordLists(program.pictureFolder()))
        seen << QStringLiteral("%1: %2 %3 %4")
                    .arg(list.name)
                    .arg(list.usable)
                    .arg(QFileInfo(list.cover).fileName())
                    .arg(list.playable() ? "spielbar" : "zu klein");
    QCOMPARE(seen, (QStringList{"bilder: 1 Frosch.png zu klein", QString::fromUtf8("Essen: 1 Käse.png zu klein"),
                                "Tiere: 5 Eule.png spielbar"}));
    // A board loaded with no list chosen draws from the first it can play.
    QCOMPARE(assets::firstPlayableList(), program.pictureFolder() + "/Tiere");
}

// A teacher's folder holding nothing but lists is her folder all the same.
void TestWordLists::teachersListsReplaceTheShippedSet()
{
    testsupport::ProgramFolder installed; // no pictures beside the program
    QTemporaryDir home, system;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    QDir(system.path()).mkpath("plimbaro/bilder");
    QFile(system.path() + "/plimbaro/bilder/Ball.png").open(QIODevice::WriteOnly);
    QDir(home.path()).mkpath("plimbaro/bilder/Woche 12");
    QFile(home.path() + "/plimbaro/bilder/Woche 12/Maus.png").open(QIODevice::WriteOnly);
    QCOMPARE(assets::pictureFolder(), home.path() + "/plimbaro/bilder");
}

void TestWordLists::checkWantsOnePlayableList()
{
    testsupport::ProgramFolder program;
    program.addWordPicture("Frosch.png");
    for (const char *word : {"Maus", "Eule", "Igel"})
        program.addWordPicture(QStringLiteral("Tiere/%1.png").arg(QString::fromLatin1(word)));
    program.addWordPicture("Essen/Brot.png");
    // No list can be played: the teacher hears of the largest.
    try {
        assets::checkPictureFolder();
        QFAIL("a folder without a playable list passed");
    } catch (const platform::GameError &error) {
        QVERIFY2(error.message().contains(program.pictureFolder() + "/Tiere"), qPrintable(error.message()));
        QVERIFY2(error.message().contains("3 verwendbare Bilder"), qPrintable(error.message()));
    }
    // One list that can be played is enough, however small the others.
    for (const char *word : {"Hund", "Ball"})
        program.addWordPicture(QStringLiteral("Tiere/%1.png").arg(QString::fromLatin1(word)));
    assets::checkPictureFolder();
}

QTEST_MAIN(TestWordLists)
#include "test_word_lists.moc"
