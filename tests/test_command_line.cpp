// The program's command line, run as a teacher runs it: the real program in
// a child process, with no window system at all. --check reports on a small
// picture folder and the settings in force; --help and --version answer, in
// German; anything else is refused.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

namespace {

// A default Result, with status -1 and empty output, stands for a child that timed out.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// The settings files the program reads, under the test's program folder so
// that no file of this machine's reaches a test.
QString userConfig(const QString &folder) { return folder + "/config-home"; }
// Passed as XDG_CONFIG_DIRS, while userConfig is passed as XDG_CONFIG_HOME.
QString machineConfig(const QString &folder) { return folder + "/config-etc"; }

// Runs a copy of the program that lies in `folder`, so that it reads the
// pictures there.
Result runProgram(const QString &folder, const QStringList &arguments)
{
    const QString program = folder + "/plimbaro";
    // The copy is made only on the first run in a folder; later runs in the same folder reuse it.
    if (!QFile::exists(program)) {
        QFile::copy(PLIMBARO_BINARY_DIR "/plimbaro", program);
        // Copies the built program's permissions so the copy can be executed.
        QFile::setPermissions(program, QFile::permissions(PLIMBARO_BINARY_DIR "/plimbaro"));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables, the command-line paths must work without a window system.
    // Dropping QT_LOGGING_RULES keeps the test machine's log settings out of the error output,
    // which several tests expect to be empty.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        env.remove(name);
    // The output is decoded as UTF-8 below, and the German text holds umlauts and „“ quotes.
    env.insert("LANG", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", userConfig(folder));
    env.insert("XDG_CONFIG_DIRS", machineConfig(folder));
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    // Thirty seconds at most; on a timeout the empty Result fails the caller's status check.
    if (!child.waitForFinished(30000))
        return {};
    // A crash gives -1, never a real exit code, so it cannot pass as status 0.
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromUtf8(child.readAllStandardOutput()), QString::fromUtf8(child.readAllStandardError())};
}

// The desktop's data folders for the game, as the test environment sets them.
QString userData() { return qEnvironmentVariable("XDG_DATA_HOME") + "/plimbaro"; }
// Appended to the whole variable, so this names a real folder only while XDG_DATA_DIRS holds a
// single path.
QString machineData() { return qEnvironmentVariable("XDG_DATA_DIRS") + "/plimbaro"; }

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void checkReportsOnATeachersLists();
    void checkReportsOnTheFolder_data();
    void checkReportsOnTheFolder();
    void folderOrder_data();
    void folderOrder();
    void otherArguments_data();
    void otherArguments();
    void helpInGerman();
    void settingsInTheCheck_data();
    void settingsInTheCheck();
    void settingsReachTheGame_data();
    void settingsReachTheGame();
};

// A teacher's messy folder: lists in folders, one too small, camera names,
// a small first letter, an iPhone photo, and a settings file with a wrong
// value that also fixes a list that is not there.
void TestCommandLine::checkReportsOnATeachersLists()
{
    // Tiere gets six usable pictures with Affe, enough for the five a list needs. Woche 12 gets
    // two, so it is greyed out.
    testsupport::ProgramFolder folder;
    for (const char *name : {"Tiere/Maus.png", "Tiere/Eule.png", "Tiere/igel.png", "Tiere/IMG_2024.jpg",
                             "Tiere/WhatsApp Image 2026-11-02.jpeg", "Woche 12/Ball.png", "Woche 12/Buch.png"})
        folder.addWordPicture(QString::fromUtf8(name));
    // The HEIC file sits inside a list, so its line below is indented four spaces.
    folder.addFile("bilder/Tiere/Hund.heic", "ftypheic");
    folder.addWordPicture("Tiere/Affe.png");
    QDir().mkpath(machineConfig(folder.path()) + "/plimbaro");
    folder.addFile(QDir(folder.path()).relativeFilePath(machineConfig(folder.path()) + "/plimbaro/plimbaro.conf"),
                   "[Spiel]\nListe=Woche 13\nSprechtempo=schnell\n");

    const Result result = runProgram(folder.path(), {"--check"});
    QCOMPARE(result.status, 0);
    // Lines about files inside a list are indented four spaces, under their list.
    for (const QString &line : {
             QString::fromUtf8("  Liste „Tiere“: spielbar\n"),
             QString::fromUtf8("  Liste „Woche 12“: nur 2 verwendbare Bilder, nötig sind 5 – sie ist ausgegraut und "
                               "nicht wählbar\n"),
             QString::fromUtf8("Die Liste „Woche 13“ aus den Einstellungen gibt es im Bilderordner nicht; das Kind "
                               "wählt die Liste selbst.\n"),
             QString::fromUtf8("    IMG_2024.jpg: IMG (I* M* G*); Hinweis: Kameraname – bitte nach dem Wort benennen\n"),
             QString::fromUtf8("    igel.png: igel (i* g* e* l*); Hinweis: Nomen schreibt man groß – absichtlich klein?\n"),
             QString::fromUtf8("    Hund.heic: keine Bilddatei; Hinweis: wird nicht gelesen – als JPG speichern\n"),
             QString::fromUtf8("[Spiel] Sprechtempo = 110 (Voreinstellung)\n"),
             QString::fromUtf8("1 Liste spielbar: Plimbaro ist spielbereit.\n")})
        QVERIFY2(result.out.contains(line), qPrintable(line + "\n---\n" + result.out));
    // The lists are no files left out of the picture folder.
    QVERIFY2(!result.out.contains(QString::fromUtf8("Tiere: Ordner")), qPrintable(result.out));
    // The wrong value is reported on the error output, while the exit status stays 0.
    QVERIFY2(result.err.contains("Sprechtempo=schnell gilt nicht"), qPrintable(result.err));
}

void TestCommandLine::checkReportsOnTheFolder_data()
{
    QTest::addColumn<bool>("withIgel");
    QTest::addColumn<int>("status");
    // Five usable pictures are needed. Four give exit status 1, and adding Igel gives 0.
    QTest::newRow("4 usable pictures") << false << 1;
    QTest::newRow("5 usable pictures") << true << 0;
}

void TestCommandLine::checkReportsOnTheFolder()
{
    QFETCH(bool, withIgel);
    QFETCH(int, status);
    testsupport::ProgramFolder folder;
    // The names test the word rules: the digit in "Ball1" and the " (2)" are dropped,
    // Schmetterling is one letter too long, and 3Maus does not start with a letter.
    for (const char *name : {"Ball1.png", "Hund (2).jpg", "Café.jpg", "Schmetterling.jpg", "3Maus.png"})
        folder.addWordPicture(name);
    // A twin with twice the pixels goes with its picture; one without its
    // plain picture is a picture of its own.
    folder.addWordPicture("Ball1@2x.png", {196, 196});
    folder.addWordPicture("Schaf@2x.png", {196, 196});
    if (withIgel)
        folder.addWordPicture("Igel.jpeg");
    // The expected text shows the é without a tile, drawn instead (é*), and Schaf split as "Sch a
    // f".
    folder.addTilesFor({"Ball", "Hund", "Caf", "Schaf", "Igel"}); // no tile for é
    folder.addFile("bilder/Notizen.txt", "Einkaufsliste");
    // Text content under a .png name: the report calls it "kein lesbares Bild", not "keine
    // Bilddatei".
    folder.addFile("bilder/Kaputt.png", "kein Bild");
    folder.addFile("bilder/.versteckt.png", "");
    QDir(folder.pictureFolder()).mkdir("Unterordner");

    const Result result = runProgram(folder.path(), {"--check"});
    // The whole output is compared, so any change to wording, order or spacing in the report shows
    // up here. %1 is the program folder, %2 the user's data folder and %3 the machine's.
    const QString expected =
        QString("Plimbaro 1.1.0: Prüfung der Bilder\n"
                "Einstellungen, die gelten:\n"
                "  [Spiel] Liste = keine (Voreinstellung)\n"
                "  [Spiel] Sprechtempo = 110 (Voreinstellung)\n"
                "  [Spiel] Stumm = nein (Voreinstellung)\n"
                "  [Spiel] Vollbild = nein (Voreinstellung)\n"
                "  [Protokoll] Aktiv = nein (Voreinstellung)\n"
                "  Ergebnisse: werden nicht aufgeschrieben (einschalten mit [Protokoll] Aktiv=ja oder --protokoll)\n"
                "Einstellungsdateien, die erste gilt vor den folgenden:\n"
                "  %1/config-home/plimbaro/plimbaro.conf: fehlt\n"
                "  %1/config-etc/plimbaro/plimbaro.conf: fehlt\n"
                "\n"
                "Bilderordner: %1/bilder\n"
                "Gesucht in dieser Reihenfolge, der erste Ordner mit Dateien gilt:\n"
                "  %1/bilder: verwendet\n"
                "  %2/bilder: fehlt\n"
                "  %3/bilder: fehlt\n"
                "Buchstabenbilder, Datei für Datei in dieser Reihenfolge gesucht:\n"
                "  %1\n"
                "  %2\n"
                "  %3\n"
                "\n"
                "Gespielt werden:\n"
                "  Ball1.png (+ Ball1@2x.png): Ball (B a l l)\n"
                "  Café.jpg: Café (C a f é*)\n"
                "  Hund (2).jpg: Hund (H u n d)\n")
            .arg(folder.path(), userData(), machineData())
        + (withIgel ? "  Igel.jpeg: Igel (I g e l)\n" : "")
        + "  Schaf@2x.png: Schaf (Sch a f)\n"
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
    // Nothing in this folder is a wrong setting, so the error output must stay empty.
    QCOMPARE(result.err, QString());
}

void TestCommandLine::folderOrder_data()
{
    QTest::addColumn<QStringList>("withPictures"); // of "program", "user", "machine"
    QTest::addColumn<QString>("used");
    QTest::addColumn<bool>("userTile"); // the user's folder holds cé.gif

    // Each row fills the named folders with pictures. The "used" folder must win as the first in
    // the order program, user, machine that holds files.
    QTest::newRow("portable copy first") << QStringList{"program", "user", "machine"} << "program" << false;
    QTest::newRow("the teacher's own set") << QStringList{"user", "machine"} << "user" << false;
    QTest::newRow("the shipped set") << QStringList{"machine"} << "machine" << false;
    QTest::newRow("one tile of the teacher's") << QStringList{"machine"} << "machine" << true;
}

// The first picture folder with a file in it is played; tiles are found file
// by file in the same order.
void TestCommandLine::folderOrder()
{
    QFETCH(QStringList, withPictures);
    QFETCH(QString, used);
    QFETCH(bool, userTile);
    testsupport::ProgramFolder folder;
    // The user and machine folders lie outside the test's temporary folder and are removed by hand
    // below.
    const QMap<QString, QString> base = {{"program", folder.path()}, {"user", userData()}, {"machine", machineData()}};
    for (const QString &where : withPictures) {
        QDir().mkpath(base[where] + "/bilder");
        for (const char *word : {"Haus", "Ball", "Hund", "Igel", "Café"})
            folder.addImage(QDir(folder.path()).relativeFilePath(base[where] + "/bilder/" + QString(word) + ".png"), {98, 98},
                            Qt::darkGreen);
    }
    QDir().mkpath(base["machine"]);
    // The machine folder always holds the tile cC.gif. With userTile, the user's folder also holds
    // a tile for é.
    folder.addImage(QDir(folder.path()).relativeFilePath(base["machine"] + "/cC.gif"), {47, 47}, Qt::blue);
    if (userTile) {
        QDir().mkpath(base["user"]);
        folder.addImage(QDir(folder.path()).relativeFilePath(base["user"] + "/cé.gif"), {47, 47}, Qt::blue);
    }

    const Result result = runProgram(folder.path(), {"--check"});
    // Removed before any comparison, because a failing QCOMPARE returns at once and would leave
    // these folders for the next row.
    QDir(userData()).removeRecursively();
    QDir(machineData()).removeRecursively();
    QCOMPARE(result.status, 0);
    QVERIFY2(result.out.contains("\nBilderordner: " + base[used] + "/bilder\n"), qPrintable(result.out));
    QVERIFY2(result.out.contains("  " + base[used] + "/bilder: verwendet\n"), qPrintable(result.out));
    // In the last row the pictures come from the machine folder, yet the é tile is taken from the
    // user's folder. Tiles are looked up file by file, not folder by folder.
    QVERIFY2(result.out.contains(userTile ? "Café (C a* f* é)" : "Café (C a* f* é*)"), qPrintable(result.out));
}

void TestCommandLine::otherArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a line the standard output holds
    QTest::addColumn<QString>("err"); // a line the error output starts with

    // Every refused argument gives status 2, one line on the error output and nothing on the
    // standard output. Each answered one gives 0 and no error output.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Plimbaro 1.1.0" << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "  --check" << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "  --check" << "";
    QTest::newRow("unknown option") << QStringList{"--schnell"} << 2 << "" << "plimbaro: Unbekannte Option 'schnell'.";
    QTest::newRow("--help-all is not offered") << QStringList{"--help-all"} << 2 << "" << "plimbaro: Unbekannte Option";
    QTest::newRow("a stray word") << QStringList{"bilder"} << 2 << "" << "plimbaro: ";
    QTest::newRow("--check with a word") << QStringList{"--check", "bilder"} << 2 << "" << "plimbaro: ";
    QTest::newRow("--help names --scale") << QStringList{"--help"} << 0 << "  --scale <N>" << "";
    QTest::newRow("--help names --fullscreen") << QStringList{"--help"} << 0 << "  --fullscreen" << "";
    QTest::newRow("--scale too large") << QStringList{"--scale", "5"} << 2 << ""
                                       << "plimbaro: Ungültige Größe bei --scale: 5 (";
    QTest::newRow("--scale not a number") << QStringList{"--scale=groß"} << 2 << ""
                                          << "plimbaro: Ungültige Größe bei --scale: groß (";
    QTest::newRow("--scale without a number") << QStringList{"--scale"} << 2 << "" << "plimbaro: ";
    QTest::newRow("--help names --tempo") << QStringList{"--help"} << 0 << "  --tempo <N>" << "";
    // 80 is the lowest tempo accepted, and 79 is refused below. --version makes the program answer
    // and exit, so the accepted tempo is checked without starting the game.
    QTest::newRow("--tempo within the rates") << QStringList{"--tempo", "80", "--version"} << 0 << "Plimbaro" << "";
    QTest::newRow("--tempo too slow") << QStringList{"--tempo=79"} << 2 << ""
                                      << "plimbaro: Ungültiges Tempo bei --tempo: 79 (";
    QTest::newRow("--help names --liste") << QStringList{"--help"} << 0 << "  --liste <NAME>" << "";
    QTest::newRow("--liste without a name") << QStringList{"--liste"} << 2 << "" << "plimbaro: Nach '--liste' fehlt der Wert.";
    QTest::newRow("--help names --ergebnisse") << QStringList{"--help"} << 0 << "  --ergebnisse " << "";
    QTest::newRow("--html without --ergebnisse")
        << QStringList{"--html", "bericht.html"} << 2 << ""
        << "plimbaro: --html, --csv, --kind und --seit gehen nur zusammen mit --ergebnisse";
    QTest::newRow("--seit on a day that does not exist")
        << QStringList{"--ergebnisse", "--seit", "31.02.2026"} << 2 << ""
        << "plimbaro: Ungültiges Datum bei --seit: 31.02.2026 (";
    // A name of only a space counts as no name.
    QTest::newRow("--ergebnisse-loeschen without a name")
        << QStringList{"--ergebnisse-loeschen", " "} << 2 << ""
        << "plimbaro: --ergebnisse-loeschen braucht einen Namen oder \"alle\"";
    QTest::newRow("--tempo not whole") << QStringList{"--tempo", "110,5"} << 2 << ""
                                       << "plimbaro: Ungültiges Tempo bei --tempo: 110,5 (";
}

void TestCommandLine::otherArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    testsupport::ProgramFolder folder;
    // A fresh folder per row, so each row copies the program anew and reads no other row's files.
    const Result result = runProgram(folder.path(), arguments);
    QCOMPARE(result.status, status);
    if (!out.isEmpty())
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
    if (err.isEmpty()) {
        QCOMPARE(result.err, QString());
    } else {
        QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
        // Exactly one newline: the refusal is a single line, with nothing after it.
        QCOMPARE(result.err.count('\n'), 1); // one line
        QVERIFY(result.out.isEmpty());
    }
}

// Qt's own lines of the help come from its German translation.
void TestCommandLine::helpInGerman()
{
    testsupport::ProgramFolder folder;
    const Result result = runProgram(folder.path(), {"--help"});
    QCOMPARE(result.status, 0);
    // These English words would show that Qt's untranslated help text was used.
    for (const char *english : {"Usage", "Displays", "Options:"})
        QVERIFY2(!result.out.contains(english), qPrintable(result.out));
    QVERIFY2(result.out.startsWith("Aufruf: "), qPrintable(result.out));
    QVERIFY2(result.out.contains("\nOptionen:\n"), qPrintable(result.out));
}

void TestCommandLine::settingsInTheCheck_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("machine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("settings"); // %1 the user's file, %2 the machine's
    QTest::addColumn<QString>("err");

    // Precedence in one row: --liste beats the user's Zoo, the user's 90 beats the machine's 140,
    // and Vollbild and Aktiv come only from the machine's file.
    QTest::newRow("files and options")
        << QByteArray("[Spiel]\nSprechtempo=90\nListe=Zoo\n")
        << QByteArray("[Spiel]\nVollbild=ja\nSprechtempo=140\n[Protokoll]\nAktiv=ja\n"
                      "Datei=/srv/plimbaro/ergebnisse.sqlite\nLoeschenNachTagen=30\n")
        << QStringList{"--check", "--liste", "Tiere", "--mute"}
        << "  [Spiel] Liste = Tiere (Befehlszeile: --liste)\n"
           "  [Spiel] Sprechtempo = 90 (Benutzer: %1)\n"
           "  [Spiel] Stumm = ja (Befehlszeile: --mute)\n"
           "  [Spiel] Vollbild = ja (Rechner: %2)\n"
           "  [Protokoll] Aktiv = ja (Rechner: %2)\n"
           "  Ergebnisse: werden aufgeschrieben in die Datei /srv/plimbaro/ergebnisse.sqlite, gelöscht nach 30 Tagen "
           "(ansehen mit plimbaro --ergebnisse)\n"
           "Einstellungsdateien, die erste gilt vor den folgenden:\n"
           "  %1: gelesen\n"
           "  %2: gelesen\n"
        << "";
    QTest::newRow("no record by default")
        << QByteArray() << QByteArray() << QStringList{"--check"}
        << "  [Protokoll] Aktiv = nein (Voreinstellung)\n"
           "  Ergebnisse: werden nicht aufgeschrieben (einschalten mit [Protokoll] Aktiv=ja oder --protokoll)\n"
        << "";
    // LoeschenNachTagen=0 is reported as "nicht von selbst gelöscht".
    QTest::newRow("--protokoll to the school's server")
        << QByteArray("[Protokoll]\nDatenbank=PostgreSQL\nHost=schulserver.example\nName=klasse1\nBenutzer=lehrer\n"
                      "LoeschenNachTagen=0\n")
        << QByteArray() << QStringList{"--check", "--protokoll"}
        << "  [Protokoll] Aktiv = ja (Befehlszeile: --protokoll)\n"
           "  Ergebnisse: werden aufgeschrieben in die Datenbank klasse1 auf schulserver.example (Benutzer lehrer), "
           "nicht von selbst gelöscht (ansehen mit plimbaro --ergebnisse)\n"
        << "";
    // A wrong value falls back to the default and is named with its file and the allowed range.
    QTest::newRow("a wrong value")
        << QByteArray("[Spiel]\nSprechtempo=schnell\n") << QByteArray() << QStringList{"--check"}
        << "  [Spiel] Sprechtempo = 110 (Voreinstellung)\n"
        << "%1: [Spiel] Sprechtempo=schnell gilt nicht (erlaubt ist eine ganze Zahl von 80 bis 180); die Zeile wird "
           "übergangen.\n";
}

// The settings in force, each with where it comes from; a wrong value is
// one line on the error output.
void TestCommandLine::settingsInTheCheck()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, machine);
    QFETCH(QStringList, arguments);
    QFETCH(QString, settings);
    QFETCH(QString, err);
    testsupport::ProgramFolder folder;
    const QString userFile = userConfig(folder.path()) + "/plimbaro/plimbaro.conf";
    const QString machineFile = machineConfig(folder.path()) + "/plimbaro/plimbaro.conf";
    // An empty text means no file is written, so that file is reported as missing.
    for (const auto &[file, text] : {std::pair{userFile, user}, std::pair{machineFile, machine}}) {
        if (text.isEmpty())
            continue;
        QDir().mkpath(QFileInfo(file).path());
        folder.addFile(QDir(folder.path()).relativeFilePath(file), text);
    }

    const Result result = runProgram(folder.path(), arguments);
    // QString::replace changes settings in place and returns it, so both placeholders are filled
    // in one chain.
    settings.replace("%1", userFile).replace("%2", machineFile);
    QVERIFY2(result.out.contains(settings), qPrintable(result.out));
    if (err.isEmpty()) {
        QCOMPARE(result.err, QString());
    } else {
        QCOMPARE(result.err.count('\n'), 1);
        // endsWith leaves room for whatever the program prints before the file name on that line.
        QVERIFY2(result.err.endsWith(err.replace("%1", userFile)), qPrintable(result.err));
    }
}

void TestCommandLine::settingsReachTheGame_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("machine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("speaks");

    QTest::newRow("no settings") << QByteArray() << QByteArray() << QStringList() << true;
    // The user's file beats the machine's, and --mute beats both files.
    QTest::newRow("mute by the user's file") << QByteArray("[Spiel]\nStumm=ja\n") << QByteArray() << QStringList()
                                             << false;
    QTest::newRow("the user's file over the machine's")
        << QByteArray("[Spiel]\nStumm=nein\n") << QByteArray("[Spiel]\nStumm=ja\n") << QStringList() << true;
    QTest::newRow("--mute over the files") << QByteArray("[Spiel]\nStumm=nein\n") << QByteArray() << QStringList{"--mute"}
                                           << false;
}

// The game itself plays with the settings in force: the splash's greeting
// is spoken or not.
void TestCommandLine::settingsReachTheGame()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, machine);
    QFETCH(QStringList, arguments);
    QFETCH(bool, speaks);
    testsupport::ProgramFolder folder;
    folder.addFrames();
    for (const char *word : {"Haus", "Ball", "Hund", "Igel", "Eule"})
        folder.addWordPicture(QString(word) + ".png");
    QFile::copy(PLIMBARO_SOURCE_DIR "/data/ansagen.txt", folder.path() + "/ansagen.txt"); // the greeting
    for (const auto &[file, text] : {std::pair{userConfig(folder.path()), user}, std::pair{machineConfig(folder.path()), machine}}) {
        if (text.isEmpty())
            continue;
        QDir().mkpath(file + "/plimbaro");
        folder.addFile(QDir(folder.path()).relativeFilePath(file + "/plimbaro/plimbaro.conf"), text);
    }
    // The game is started directly below, so it needs the copy that runProgram makes. --version
    // exits at once.
    runProgram(folder.path(), {"--version"}); // copies the program into the folder

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // offscreen lets the game open its window with no display. The logging rule turns on the
    // plimbaro categories, and the pattern prints each message as "category: message", which the
    // checks below match.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "plimbaro.*=true");
    env.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
    env.insert("XDG_CONFIG_HOME", userConfig(folder.path()));
    env.insert("XDG_CONFIG_DIRS", machineConfig(folder.path()));
    game.setProcessEnvironment(env);
    // Merged channels, because the log messages may go to either output and readAll reads only the
    // one channel.
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(folder.path() + "/plimbaro", arguments);
    QString log;
    // The expression runs again on each try, adding new output to log each time, for up to 20
    // seconds until the splash has loaded.
    QTRY_VERIFY2_WITH_TIMEOUT((log += QString::fromUtf8(game.readAll())).contains("plimbaro.window: load frmSplash\n"),
                              qPrintable(log), 20000);
    // The greeting is said as the splash shows; give it a moment.
    QTest::qWait(500);
    log += QString::fromUtf8(game.readAll());
    // The game would keep running, so it is killed and waited for before the QProcess goes away.
    game.kill();
    game.waitForFinished();
    // Any "speak" line in the log means the greeting was spoken.
    QCOMPARE(log.contains("plimbaro.speech: speak "), speaks);
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
