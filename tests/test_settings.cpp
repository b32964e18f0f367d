// The settings files: the machine's and the user's plimbaro.conf under the
// desktop's config folders, the command line over both, and what a wrong
// value or a wrong file does. Each setting is shown as "key=value@origin".
#include "TestSupport.h"

#include "startup/CommandLine.h"
#include "startup/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Config folders of the test's own: home/ for the user, etc1/ and etc2/
// for the machine, in the order of XDG_CONFIG_DIRS.
class ConfigFolders {
public:
    // Both variables are set for the whole process, so a newer ConfigFolders redirects every later
    // settings read to its own folders; it must exist before settingsFiles or readSettings is
    // called.
    ConfigFolders()
    {
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/home").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (m_dir.path() + "/etc1:" + m_dir.path() + "/etc2").toLocal8Bit());
    }
    // Maps "home", "etc1" or "etc2" to the file the game is expected to look for there, as
    // filesInOrder checks.
    QString path(const QString &folder) const { return m_dir.path() + '/' + folder + "/plimbaro/plimbaro.conf"; }
    // Creates the plimbaro folder first, since the temporary folder starts empty; WriteOnly
    // replaces any earlier text in the file.
    void write(const QString &folder, const QByteArray &text) const
    {
        QDir().mkpath(QFileInfo(path(folder)).path());
        QFile file(path(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Lists only the files that exist, in a fixed order, so the lists taken before and after a
    // read can be compared.
    QStringList allFiles() const
    {
        QStringList files;
        for (const char *folder : {"home", "etc1", "etc2"})
            if (QFileInfo::exists(path(folder)))
                files << path(folder);
        return files;
    }

private:
    // The folder and all its files are removed when the object goes, which ends each test's
    // configuration.
    QTemporaryDir m_dir;
};

// Files are matched by exact path against the three folders, and the label also carries the kind,
// so a machine file reported as the user's shows as a mismatch.
QString originName(const startup::Origin &origin, const ConfigFolders &folders)
{
    switch (origin.kind) {
    case startup::Origin::Kind::Default:
        return "default";
    case startup::Origin::Kind::CommandLine:
        return "line";
    case startup::Origin::Kind::UserFile:
    case startup::Origin::Kind::MachineFile:
        for (const char *folder : {"home", "etc1", "etc2"})
            if (origin.file == folders.path(folder))
                return QString(folder) + (origin.kind == startup::Origin::Kind::UserFile ? "(user)" : "(machine)");
        // A path outside the three folders appears in full, so a failed comparison shows where the
        // value came from.
        return "unknown file " + origin.file;
    }
    return {};
}

// Five settings in a fixed order, switches as ja or nein, each as key=value@origin, so that one
// list comparison checks both the values and where they came from.
QStringList describe(const startup::Settings &s, const ConfigFolders &folders)
{
    const auto yes = [](bool on) { return on ? QString("ja") : QString("nein"); };
    return {"Liste=" + s.list.value + '@' + originName(s.list.origin, folders),
            "Sprechtempo=" + QString::number(s.tempo.value) + '@' + originName(s.tempo.origin, folders),
            "Stumm=" + yes(s.mute.value) + '@' + originName(s.mute.origin, folders),
            "Vollbild=" + yes(s.fullscreen.value) + '@' + originName(s.fullscreen.origin, folders),
            "Aktiv=" + yes(s.record.value) + '@' + originName(s.record.origin, folders)};
}

// The result with no files and no options: an empty list, tempo 110 and every switch off.
const QStringList kDefaults{"Liste=@default", "Sprechtempo=110@default", "Stumm=nein@default",
                            "Vollbild=nein@default", "Aktiv=nein@default"};

// The program name goes first, so the given options are what follows it on the command line.
startup::Settings readWith(const QStringList &arguments)
{
    return startup::readSettings(startup::readCommandLine(QStringList{"plimbaro"} + arguments));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void filesInOrder();
    void precedence_data();
    void precedence();
    void wrongValues_data();
    void wrongValues();
    void recordTargetKeyByKey();
};

// The user's file first, then each machine folder; nothing is created.
void TestSettings::filesInOrder()
{
    // The three paths are expected even though none of the files exists.
    ConfigFolders folders;
    const QList<startup::SettingsFile> files = startup::settingsFiles();
    QCOMPARE(files.size(), 3);
    QCOMPARE(files[0].path, folders.path("home"));
    QCOMPARE(files[0].kind, startup::Origin::Kind::UserFile);
    QCOMPARE(files[1].path, folders.path("etc1"));
    QCOMPARE(files[1].kind, startup::Origin::Kind::MachineFile);
    QCOMPARE(files[2].path, folders.path("etc2"));
    QCOMPARE(files[2].kind, startup::Origin::Kind::MachineFile);
}

void TestSettings::precedence_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("etc1");
    QTest::addColumn<QByteArray>("etc2");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    // A complete file with both groups; each key counts only inside its own group.
    const QByteArray all = "[Spiel]\nListe=Tiere\nSprechtempo=80\nStumm=ja\nVollbild=ja\n[Protokoll]\nAktiv=ja\n";
    QTest::newRow("no files") << QByteArray() << QByteArray() << QByteArray() << QStringList() << kDefaults;
    QTest::newRow("the machine's file, both groups")
        << QByteArray() << all << QByteArray() << QStringList()
        << QStringList{"Liste=Tiere@etc1(machine)", "Sprechtempo=80@etc1(machine)", "Stumm=ja@etc1(machine)",
                       "Vollbild=ja@etc1(machine)", "Aktiv=ja@etc1(machine)"};
    // The user's file lacks Vollbild and Aktiv, so those two still come from etc1.
    QTest::newRow("the user's file over the machine's, key by key")
        << QByteArray("[Spiel]\nSprechtempo=180\nListe=Zoo\nStumm=nein\n") << all << QByteArray() << QStringList()
        << QStringList{"Liste=Zoo@home(user)", "Sprechtempo=180@home(user)", "Stumm=nein@home(user)",
                       "Vollbild=ja@etc1(machine)", "Aktiv=ja@etc1(machine)"};
    // An empty value is a value: it overrides the machine's Tiere instead of being passed over.
    QTest::newRow("the user empties the machine's list")
        << QByteArray("[Spiel]\nListe=\n") << all << QByteArray() << QStringList()
        << QStringList{"Liste=@home(user)", "Sprechtempo=80@etc1(machine)", "Stumm=ja@etc1(machine)",
                       "Vollbild=ja@etc1(machine)", "Aktiv=ja@etc1(machine)"};
    // The folder listed first in XDG_CONFIG_DIRS wins key by key; the remaining keys come from
    // etc2.
    QTest::newRow("the first machine folder over the second")
        << QByteArray() << QByteArray("[Spiel]\nSprechtempo=150\n") << all << QStringList()
        << QStringList{"Liste=Tiere@etc2(machine)", "Sprechtempo=150@etc1(machine)", "Stumm=ja@etc2(machine)",
                       "Vollbild=ja@etc2(machine)", "Aktiv=ja@etc2(machine)"};
    // Options override both files; with no option for Aktiv, it stays with etc1.
    QTest::newRow("options over both files")
        << QByteArray("[Spiel]\nSprechtempo=90\nListe=Zoo\n") << all << QByteArray()
        << QStringList{"--tempo", "120", "--liste", "Bauernhof", "--mute", "--fullscreen"}
        << QStringList{"Liste=Bauernhof@line", "Sprechtempo=120@line", "Stumm=ja@line", "Vollbild=ja@line",
                       "Aktiv=ja@etc1(machine)"};
    // The option is also read in its --tempo=100 form, and leaving out --mute does not switch
    // muting off.
    QTest::newRow("without --mute the file decides")
        << QByteArray("[Spiel]\nStumm=ja\n") << QByteArray() << QByteArray() << QStringList{"--tempo=100"}
        << QStringList{"Liste=@default", "Sprechtempo=100@line", "Stumm=ja@home(user)", "Vollbild=nein@default",
                       "Aktiv=nein@default"};
    // Yes and no are read without regard to case and in several spellings, spaces around = are
    // dropped, and quotes around the list are removed while the comma inside is kept; the user's
    // file wins over etc1.
    QTest::newRow("ways of writing yes and no")
        << QByteArray("[Spiel]\nStumm = JA\nVollbild=true\nListe = \"Tiere, Zoo\" \n[Protokoll]\nAktiv=1\n")
        << QByteArray("[Spiel]\nStumm=nein\nVollbild=aus\n[Protokoll]\nAktiv=False\n") << QByteArray() << QStringList()
        << QStringList{"Liste=Tiere, Zoo@home(user)", "Sprechtempo=110@default", "Stumm=ja@home(user)",
                       "Vollbild=ja@home(user)", "Aktiv=ja@home(user)"};
    // A key before any group, a group spelt in lower case and a key in the wrong group are all
    // ignored, and none of them gives a warning.
    QTest::newRow("keys outside their group are not settings")
        << QByteArray("Sprechtempo=150\n[spiel]\nStumm=ja\n[Protokoll]\nVollbild=ja\n") << QByteArray() << QByteArray()
        << QStringList() << kDefaults;
}

void TestSettings::precedence()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, etc1);
    QFETCH(QByteArray, etc2);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    ConfigFolders folders;
    // QMap walks its keys in order (etc1, etc2, home), and the writing order does not matter; a
    // null QByteArray means no file at all.
    const QMap<QString, QByteArray> texts{{"home", home}, {"etc1", etc1}, {"etc2", etc2}};
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        if (!text.value().isNull())
            folders.write(text.key(), text.value());
    // The existing files and their contents are recorded before the read, to prove afterwards that
    // reading changed nothing.
    const QStringList before = folders.allFiles();
    QList<QByteArray> contents;
    for (const QString &file : before) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        contents << f.readAll();
    }

    const startup::Settings settings = readWith(arguments);
    QCOMPARE(describe(settings, folders), expected);
    // No row here holds a wrong value, so there must be no warnings.
    QCOMPARE(settings.warnings, QStringList());
    // The game only reads: no file made, none changed.
    QCOMPARE(folders.allFiles(), before);
    for (qsizetype i = 0; i < before.size(); ++i) {
        QFile f(before[i]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contents[i]);
    }
}

void TestSettings::wrongValues_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("etc1");
    QTest::addColumn<bool>("homeIsFolder");
    // The paths are known only once the temporary folder exists, so the rows use placeholders that
    // the test replaces.
    QTest::addColumn<QStringList>("warnings"); // %home, %etc1: the files' paths
    QTest::addColumn<QStringList>("expected");

    // The tempo must be a whole number from 80 to 180; a wrong one yields this message and is
    // skipped.
    const QString tempoRule = " gilt nicht (erlaubt ist eine ganze Zahl von 80 bis 180); die Zeile wird übergangen.";
    const QString switchRule = " gilt nicht (erlaubt ist ja oder nein); die Zeile wird übergangen.";
    QTest::newRow("a tempo in words") << QByteArray("[Spiel]\nSprechtempo=schnell\n") << QByteArray() << false
                                      << QStringList{"%home: [Spiel] Sprechtempo=schnell" + tempoRule} << kDefaults;
    QTest::newRow("a tempo too fast") << QByteArray("[Spiel]\nSprechtempo=500\n") << QByteArray() << false
                                      << QStringList{"%home: [Spiel] Sprechtempo=500" + tempoRule} << kDefaults;
    QTest::newRow("one past the fastest") << QByteArray("[Spiel]\nSprechtempo=181\n") << QByteArray() << false
                                          << QStringList{"%home: [Spiel] Sprechtempo=181" + tempoRule} << kDefaults;
    // A decimal comma is refused for the tempo, although --scale accepts one.
    QTest::newRow("a tempo with a decimal comma")
        << QByteArray("[Spiel]\nSprechtempo=110,5\n") << QByteArray() << false
        << QStringList{"%home: [Spiel] Sprechtempo=110,5" + tempoRule} << kDefaults;
    // Unlike an empty list, an empty tempo counts as a wrong value.
    QTest::newRow("an empty tempo") << QByteArray("[Spiel]\nSprechtempo=\n") << QByteArray() << false
                                    << QStringList{"%home: [Spiel] Sprechtempo=" + tempoRule} << kDefaults;
    // Warnings come one per wrong line, in file order, across both groups.
    QTest::newRow("a switch of maybe, in either group")
        << QByteArray() << QByteArray("[Spiel]\nStumm=vielleicht\n[Protokoll]\nAktiv=bald\n") << false
        << QStringList{"%etc1: [Spiel] Stumm=vielleicht" + switchRule, "%etc1: [Protokoll] Aktiv=bald" + switchRule}
        << kDefaults;
    // The record keys are checked as well; they are not among the five described settings, so
    // those stay at their defaults.
    QTest::newRow("where the record goes, wrongly")
        << QByteArray("[Protokoll]\nDatenbank=mysql\nPort=0\nLoeschenNachTagen=-1\n") << QByteArray() << false
        << QStringList{"%home: [Protokoll] Datenbank=mysql gilt nicht (erlaubt ist sqlite oder postgresql); die Zeile "
                       "wird übergangen.",
                       "%home: [Protokoll] Port=0 gilt nicht (erlaubt ist eine ganze Zahl von 1 bis 65535); die Zeile "
                       "wird übergangen.",
                       "%home: [Protokoll] LoeschenNachTagen=-1 gilt nicht (erlaubt ist eine Zahl von Tagen, 0 für "
                       "nie); die Zeile wird übergangen."}
        << kDefaults;
    // The wrong line is passed over as if it were absent, so etc1's 140 shows through, while the
    // same file's valid Vollbild still counts.
    QTest::newRow("the user's wrong line leaves the machine's value")
        << QByteArray("[Spiel]\nSprechtempo=schnell\nVollbild=ja\n") << QByteArray("[Spiel]\nSprechtempo=140\n")
        << false << QStringList{"%home: [Spiel] Sprechtempo=schnell" + tempoRule}
        << QStringList{"Liste=@default", "Sprechtempo=140@etc1(machine)", "Stumm=nein@default",
                       "Vollbild=ja@home(user)", "Aktiv=nein@default"};
    // A folder where the user's file belongs gives one warning and is skipped; the machine's file
    // is still read.
    QTest::newRow("the user's file is a folder")
        << QByteArray() << QByteArray("[Spiel]\nStumm=ja\n") << true
        << QStringList{"%home: ist ein Ordner, keine Datei; nicht gelesen."}
        << QStringList{"Liste=@default", "Sprechtempo=110@default", "Stumm=ja@etc1(machine)", "Vollbild=nein@default",
                       "Aktiv=nein@default"};
}

// One line for each wrong value, naming file, key and value; the value
// is passed over as if its line were not there.
void TestSettings::wrongValues()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, etc1);
    QFETCH(bool, homeIsFolder);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, expected);
    ConfigFolders folders;
    if (!home.isNull())
        folders.write("home", home);
    if (!etc1.isNull())
        folders.write("etc1", etc1);
    // This row gives no text for home, so the path itself becomes a folder instead of a file.
    if (homeIsFolder)
        QVERIFY(QDir().mkpath(folders.path("home")));

    const startup::Settings settings = readWith({});
    QCOMPARE(describe(settings, folders), expected);
    // The placeholders are filled with the real paths of this test's folders before comparing.
    for (QString &warning : warnings)
        warning.replace("%home", folders.path("home")).replace("%etc1", folders.path("etc1"));
    QCOMPARE(settings.warnings, warnings);

    // The log is emptied first and must then hold exactly the warning lines, in the same order.
    testsupport::clearLog();
    startup::logWarnings(settings);
    QCOMPARE(testsupport::logLines(), warnings);
}

// The school's server in the machine's file, the user's own account and
// password file in the user's: each key is taken from the strongest file
// that has it.
void TestSettings::recordTargetKeyByKey()
{
    ConfigFolders folders;
    // The machine's file describes a complete PostgreSQL target.
    folders.write("etc1", "[Protokoll]\nAktiv=ja\nDatenbank=postgresql\nHost=schulserver.example\nPort=5433\n"
                          "Name=grundschule\nBenutzer=klasse\nLoeschenNachTagen=180\n");
    // The user's file overrides only Benutzer and adds Passwortdatei; each other key still comes
    // from the machine's file.
    folders.write("home", "[Protokoll]\nBenutzer=klasse1a\nPasswortdatei=/home/klasse1a/.plimbaro-passwort\n");
    const records::Target target = readWith({}).recordTarget;
    QCOMPARE(target.kind, records::Target::Kind::PostgreSQL);
    QCOMPARE(target.host, QString("schulserver.example"));
    QCOMPARE(target.port, 5433);
    QCOMPARE(target.database, QString("grundschule"));
    QCOMPARE(target.user, QString("klasse1a"));
    QCOMPARE(target.passwordFile, QString("/home/klasse1a/.plimbaro-passwort"));
    QCOMPARE(target.keepDays, 180);

    // Nothing said: the user's own SQLite file, kept for a year.
    ConfigFolders none;
    const records::Target plain = readWith({}).recordTarget;
    QCOMPARE(plain.kind, records::Target::Kind::SQLite);
    // With no file path given, records::fileOf supplies one, which must end in ergebnisse.sqlite.
    QVERIFY(plain.file.isEmpty());
    QVERIFY(records::fileOf(plain).endsWith("/ergebnisse.sqlite"));
    QCOMPARE(plain.keepDays, 365);
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
