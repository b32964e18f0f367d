// What plimbaro --check tells a teacher beyond the pictures themselves: a
// hint beside a file name that looks like a slip, and only the folders that
// can matter for an installed program.
#include "TestSupport.h"

#include "report/PictureReport.h"
#include "startup/Program.h"
#include "texts/FileNameHint.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const QString kCamera = "Kameraname – bitte nach dem Wort benennen";
const QString kSmall = "Nomen schreibt man groß – absichtlich klein?";
const QString kHeic = "wird nicht gelesen – als JPG speichern";

// Runs the same report code that --check prints, into a string. The flush makes the QTextStream
// hand over any text it still buffers before the string is returned.
QString writeReport()
{
    QString text;
    QTextStream out(&text);
    report::writePictureReport(out);
    out.flush();
    return text;
}

// The report's line for a file, "  name: ...".
QString lineOf(const QString &report, const QString &fileName)
{
    // Only entries indented by exactly two spaces match, because a line indented further has a
    // space where the name should start. So a file listed inside a list, at four spaces, is not
    // found here.
    for (const QString &line : report.split('\n'))
        if (line.startsWith("  " + fileName + ": "))
            return line;
    // An empty string for a missing file makes the QCOMPARE against the expected line fail, rather
    // than the test stopping on a bad access.
    return {};
}

} // namespace

class TestCheckReport : public QObject {
    Q_OBJECT
private slots:
    void hintRule_data();
    void hintRule();
    void hintsBesideTheFiles();
    void programFolderListed_data();
    void programFolderListed();
};

void TestCheckReport::hintRule_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("hint"); // empty: none

    // The rows mark the rule's edges. Camera prefixes match in any case (IMG_, img_, SCREENSHOT_),
    // but "Imker" gets nothing, so part of a prefix is not enough. The HEIC hint wins over the
    // camera hint (img_0001.Heic), and "Heicke.png" shows that only the extension counts.
    QTest::newRow("a word") << "Hund.png" << "";
    QTest::newRow("a word with a number") << "Hund (2).jpg" << "";
    QTest::newRow("capital umlaut") << "Äpfel.png" << "";
    QTest::newRow("no letter first") << "3Maus.png" << "";
    QTest::newRow("a word starting like a camera") << "Imker.jpg" << "";
    QTest::newRow("IMG_") << "IMG_2041.JPG" << kCamera;
    QTest::newRow("img_, small") << "img_2041.jpg" << kCamera;
    QTest::newRow("DSC_") << "DSC_0012.jpg" << kCamera;
    QTest::newRow("DSCN") << "DSCN0012.JPG" << kCamera;
    QTest::newRow("PXL_") << "PXL_20240311_081500.jpg" << kCamera;
    QTest::newRow("WhatsApp Image") << "WhatsApp Image 2024-03-11 at 08.15.00.jpeg" << kCamera;
    QTest::newRow("whatsapp image, small") << "whatsapp image 2024.jpeg" << kCamera;
    QTest::newRow("Screenshot") << "Screenshot 2024-03-11.png" << kCamera;
    QTest::newRow("SCREENSHOT") << "SCREENSHOT_1.png" << kCamera;
    QTest::newRow("small first letter") << "maus.png" << kSmall;
    QTest::newRow("small umlaut") << "äpfel.png" << kSmall;
    QTest::newRow(".heic") << "Igel.heic" << kHeic;
    QTest::newRow(".HEIF") << "Igel.HEIF" << kHeic;
    QTest::newRow("HEIC from a camera, small") << "img_0001.Heic" << kHeic;
    QTest::newRow("heic only inside the name") << "Heicke.png" << "";
}

void TestCheckReport::hintRule()
{
    QFETCH(QString, fileName);
    QFETCH(QString, hint);
    // value_or turns "no hint" into an empty string, so it equals the rows' "".
    QCOMPARE(texts::fileNameHint(fileName).value_or(QString()), hint);
}

// Each hint stands beside its file in either list; the picture is still
// played, and files that were never meant as pictures get none.
void TestCheckReport::hintsBesideTheFiles()
{
    testsupport::ProgramFolder folder;
    for (const char *name : {"IMG_2041.jpg", "maus.png", "Ball.png", "Screenshot 2024.png"})
        folder.addWordPicture(name);
    // A HEIC file is not a usable picture, yet it still gets its hint in the not-used list.
    folder.addFile("bilder/Urlaub.HEIC", "ftypheic");
    // The hidden file and the folder both start with img_, but the exact lines below show that
    // neither gets a hint.
    folder.addFile("bilder/.img_versteckt.jpg", "");
    QDir(folder.pictureFolder()).mkdir("img_ordner");

    const QString report = writeReport();
    const QString played = lineOf(report, "IMG_2041.jpg");
    // The word shown is "IMG", and the tiles stand in the brackets before "; Hinweis: ".
    QVERIFY2(played.startsWith("  IMG_2041.jpg: IMG (") && played.endsWith("); Hinweis: " + kCamera), qPrintable(report));
    const QString small = lineOf(report, "maus.png");
    QVERIFY2(small.startsWith("  maus.png: maus (") && small.endsWith("); Hinweis: " + kSmall), qPrintable(report));
    QVERIFY2(lineOf(report, "Screenshot 2024.png").endsWith("); Hinweis: " + kCamera), qPrintable(report));
    // Ball.png has no hint, so its line ends at the closing bracket of its tiles.
    QVERIFY2(lineOf(report, "Ball.png").endsWith(")"), qPrintable(report));
    QCOMPARE(lineOf(report, "Urlaub.HEIC"), "  Urlaub.HEIC: keine Bilddatei; Hinweis: " + kHeic);
    QCOMPARE(lineOf(report, ".img_versteckt.jpg"), QString("  .img_versteckt.jpg: versteckte Datei"));
    QCOMPARE(lineOf(report, "img_ordner"), QString("  img_ordner: Ordner"));
    // A hint does not stop a picture being played: all four word pictures count.
    QVERIFY2(report.contains("\n4 Bilder verwendbar, "), qPrintable(report));
}

void TestCheckReport::programFolderListed_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("ownPictures");
    QTest::addColumn<bool>("listed");

    // Only a folder named bin without its own "bilder" counts as an installed program. Either a
    // "bilder" folder or another folder name makes it a portable copy.
    QTest::newRow("installed in a bin folder") << "bin" << false << false;
    QTest::newRow("a portable copy in a bin folder") << "bin" << true << true;
    QTest::newRow("a portable copy without pictures yet") << "plimbaro" << false << true;
    QTest::newRow("a portable copy") << "plimbaro" << true << true;
}

// A program installed under a system prefix shares its bin folder with
// other programs: neither that folder nor a "bilder" in it is named.
void TestCheckReport::programFolderListed()
{
    QFETCH(QString, folderName);
    QFETCH(bool, ownPictures);
    QFETCH(bool, listed);
    QTemporaryDir root;
    const QString program = root.path() + '/' + folderName;
    QDir().mkpath(ownPictures ? program + "/bilder" : program);
    startup::setProgramFolder(program);
    const QString report = writeReport();
    // Read while the program folder is still set, so it shows the folders the report was written
    // with.
    const QString firstData = startup::dataFolders().first();
    // Cleared before any QCOMPARE can end the row early, so the next row and test do not inherit
    // this folder.
    startup::setProgramFolder(QString());

    QCOMPARE(startup::isPortableCopy(program), listed);
    QCOMPARE(report.contains("\n  " + program + "/bilder: "), listed);
    // The folder's own line in the list of folders searched for letter tiles.
    QCOMPARE(report.contains("\n  " + program + '\n'), listed);
    if (!listed) {
        QVERIFY2(!report.contains(program), qPrintable(report));
        // The first folder left is the user's own.
        QVERIFY(firstData.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        // With no usable folder, the report names the first remaining data folder's "bilder" as
        // missing.
        QVERIFY2(report.contains("\nBilderordner: " + firstData + "/bilder (fehlt)\n"), qPrintable(report));
    }
}

QTEST_MAIN(TestCheckReport)
#include "test_check_report.moc"
