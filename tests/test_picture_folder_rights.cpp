// A picture folder that the game may not read, seen as a user without the
// rights sees it: plimbaro --check says that the rights are missing and
// names the folder, and a later folder is used when it holds pictures.
// Root may read every folder, so the program runs as nobody then.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::ProgramFolder;

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

// The program in `folder`, run by a user to whom a folder at mode 000 is
// closed: nobody when the test runs as root, else the test's own user.
Result runCheckUnprivileged(const QString &folder, const QProcessEnvironment &env)
{
    const QString program = folder + "/plimbaro";
    QFile::copy(PLIMBARO_BINARY_DIR "/plimbaro", program);
    QFile::setPermissions(program, QFile::permissions(PLIMBARO_BINARY_DIR "/plimbaro"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder);
    if (::geteuid() == 0)
        child.start("/usr/sbin/runuser", {"-u", "nobody", "--", program, "--check"});
    else
        child.start(program, {"--check"});
    if (!child.waitForFinished(30000))
        return {};
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromUtf8(child.readAllStandardOutput()), QString::fromUtf8(child.readAllStandardError())};
}

const QStringList kWords = {"Haus", "Ball", "Hund", "Igel", "Rose"};

} // namespace

class TestPictureFolderRights : public QObject {
    Q_OBJECT
private slots:
    void checkNamesTheClosedFolder_data();
    void checkNamesTheClosedFolder();
};

void TestPictureFolderRights::checkNamesTheClosedFolder_data()
{
    QTest::addColumn<QString>("closed");   // the folder at `mode`: "program" or "user"
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pictures"); // a folder with five word pictures besides the closed one, if any
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines"); // %1 program, %2 user, %3 machine data folder

    const QStringList inUse = {
        "Bilderordner: %1/bilder (keine Leserechte)",
        "  %1/bilder: verwendet, aber keine Leserechte",
        "Plimbaro darf den Bilderordner nicht lesen:",
        "  %1/bilder",
        "Dem Benutzerkonto, unter dem Plimbaro läuft, fehlen die Leserechte für diesen Ordner.",
        "Ohne Leserechte für den Bilderordner ist Plimbaro nicht spielbereit.",
    };
    QTest::newRow("folder in use, no rights") << "program" << 0000 << "" << 1 << inUse;
    QTest::newRow("folder in use, not to be listed") << "program" << 0311 << "" << 1 << inUse;
    QTest::newRow("folder in use, not to be entered") << "program" << 0644 << "" << 1 << inUse;
    QTest::newRow("a folder before the one in use")
        << "user" << 0000 << "machine" << 0
        << QStringList{"Bilderordner: %3/bilder", "  %1/bilder: fehlt", "  %2/bilder: keine Leserechte, übersprungen",
                       "  %3/bilder: verwendet", "5 Bilder verwendbar, 5 werden gebraucht: Plimbaro ist spielbereit."};
}

void TestPictureFolderRights::checkNamesTheClosedFolder()
{
    QFETCH(QString, closed);
    QFETCH(int, mode);
    QFETCH(QString, pictures);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    ProgramFolder folder;
    const QMap<QString, QString> base = {
        {"program", folder.path()}, {"user", folder.path() + "/user/plimbaro"}, {"machine", folder.path() + "/machine/plimbaro"}};
    QDir(folder.pictureFolder()).removeRecursively();
    for (const QString &where : {closed, pictures}) {
        if (where.isEmpty())
            continue;
        QDir().mkpath(base[where] + "/bilder");
        for (const QString &word : kWords)
            folder.addImage(QDir(folder.path()).relativeFilePath(base[where] + "/bilder/" + word + ".png"), {98, 98},
                            Qt::darkGreen);
    }
    folder.addTilesFor(kWords);
    QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadOther | QFile::ExeOther));
    const QString closedFolder = base[closed] + "/bilder";
    const auto openAgain = qScopeGuard([&closedFolder] { // for its removal
        QFile::setPermissions(closedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QVERIFY(::chmod(QFile::encodeName(closedFolder).constData(), mode_t(mode)) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8");
    env.insert("XDG_DATA_HOME", folder.path() + "/user");
    env.insert("XDG_DATA_DIRS", folder.path() + "/machine");
    const Result result = runCheckUnprivileged(folder.path(), env);

    QCOMPARE(result.err, QString());
    const QStringList out = result.out.split('\n');
    for (const QString &line : lines) {
        const QString wanted = QString(line).replace("%1", base["program"]).replace("%2", base["user"]).replace(
            "%3", base["machine"]);
        QVERIFY2(out.contains(wanted), qPrintable("no line \"" + wanted + "\" in:\n" + result.out));
    }
    QVERIFY2(!result.out.contains("(keine)"), qPrintable(result.out));
    QCOMPARE(result.status, status);
}

QTEST_MAIN(TestPictureFolderRights)
#include "test_picture_folder_rights.moc"
