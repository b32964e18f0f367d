// The program's command line, run as a teacher runs it: the real program in
// a child process, with no window system at all. --check reports on a small
// picture folder; --help and --version answer; anything else is refused.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Runs a copy of the program that lies in `folder`, so that it reads the
// pictures there.
Result runProgram(const QString &folder, const QStringList &arguments)
{
    const QString program = folder + "/plimbaro";
    if (!QFile::exists(program)) {
        QFile::copy(PLIMBARO_BINARY_DIR "/plimbaro", program);
        QFile::setPermissions(program, QFile::permissions(PLIMBARO_BINARY_DIR "/plimbaro"));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8");
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    if (!child.waitForFinished(30000))
        return {};
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromUtf8(child.readAllStandardOutput()), QString::fromUtf8(child.readAllStandardError())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void checkReportsOnTheFolder_data();
    void checkReportsOnTheFolder();
    void otherArguments_data();
    void otherArguments();
};

void TestCommandLine::checkReportsOnTheFolder_data()
{
    QTest::addColumn<bool>("withIgel");
    QTest::addColumn<int>("status");
    QTest::newRow("4 usable pictures") << false << 1;
    QTest::newRow("5 usable pictures") << true << 0;
}

void TestCommandLine::checkReportsOnTheFolder()
{
    QFETCH(bool, withIgel);
    QFETCH(int, status);
    testsupport::ProgramFolder folder;
    for (const QString &name : {"Ball1.png", "Hund (2).jpg", "Café.jpg", "Schaf.png", "Schmetterling.jpg", "3Maus.png"})
        folder.addWordPicture(name);
    if (withIgel)
        folder.addWordPicture("Igel.jpeg");
    folder.addTilesFor({"Ball", "Hund", "Caf", "Schaf", "Igel"}); // no tile for é
    folder.addFile("bilder/Notizen.txt", "Einkaufsliste");
    folder.addFile("bilder/Kaputt.png", "kein Bild");
    folder.addFile("bilder/.versteckt.png", "");
    QDir(folder.pictureFolder()).mkdir("Unterordner");

    const Result result = runProgram(folder.path(), {"--check"});
    const QString expected =
        QString("Plimbaro 1.0.6: Prüfung der Bilder\n"
                "Bilderordner:     %1/bilder\n"
                "Buchstabenbilder: %1\n"
                "\n"
                "Gespielt werden:\n"
                "  Ball1.png: Ball (B a l l)\n"
                "  Café.jpg: Café (C a f é*)\n"
                "  Hund (2).jpg: Hund (H u n d)\n")
            .arg(folder.path())
        + (withIgel ? "  Igel.jpeg: Igel (I g e l)\n" : "")
        + "  Schaf.png: Schaf (Sch a f)\n"
          "  * Für diese Buchstaben gibt es kein Bild; das Plättchen wird gezeichnet.\n"
          "\n"
          "Nicht verwendet:\n"
          "  .versteckt.png: versteckte Datei\n"
          "  3Maus.png: Name beginnt nicht mit einem Buchstaben\n"
          "  Kaputt.png: kein lesbares Bild\n"
          "  Notizen.txt: keine Bilddatei\n"
          "  Schmetterling.jpg: Name zu lang: 13 Buchstaben, höchstens 12\n"
          "  Unterordner: Ordner\n"
          "\n"
        + (withIgel ? "5 Bilder verwendbar, 5 werden gebraucht: Plimbaro ist spielbereit.\n"
                    : "4 Bilder verwendbar, 5 werden gebraucht: Es fehlt noch 1 Bild.\n");
    QCOMPARE(result.out, expected);
    QCOMPARE(result.status, status);
    QCOMPARE(result.err, QString());
}

void TestCommandLine::otherArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a line the standard output holds
    QTest::addColumn<QString>("err"); // a line the error output starts with

    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Plimbaro 1.0.6" << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "  --check" << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "  --check" << "";
    QTest::newRow("unknown option") << QStringList{"--schnell"} << 2 << "" << "plimbaro: ";
    QTest::newRow("a stray word") << QStringList{"bilder"} << 2 << "" << "plimbaro: ";
    QTest::newRow("--check with a word") << QStringList{"--check", "bilder"} << 2 << "" << "plimbaro: ";
}

void TestCommandLine::otherArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    testsupport::ProgramFolder folder;
    const Result result = runProgram(folder.path(), arguments);
    QCOMPARE(result.status, status);
    if (!out.isEmpty())
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
    if (err.isEmpty()) {
        QCOMPARE(result.err, QString());
    } else {
        QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1); // one line
        QVERIFY(result.out.isEmpty());
    }
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
