// An error that escapes a handler shows a message and ends the program with
// a non-zero exit status; a picture folder that cannot give a game is
// reported before the first window. Seen from a child process, since the
// program really ends; for a folder closed to the game, a child run by a
// user without the rights (nobody, as root may read every folder).
#include "TestSupport.h"
#include "assets/PictureFolderCheck.h"
#include "platform/Fatal.h"
#include "platform/Form.h"
#include "startup/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In the child: answer the message window with Enter a moment after it
// shows, as a teacher would (a window that vanishes by itself is never
// answered), then run the case.
int runChild(const QString &mode)
{
    testsupport::answerNextModal([](QWidget *w) {
        QTimer::singleShot(300, w, [w] {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                std::fprintf(stderr, "window: %s\n", qUtf8Printable(box->text()));
            QTest::keyClick(w, Qt::Key_Return);
        });
    });
    QTimer::singleShot(0, [mode] {
        if (mode == "throw")
            platform::runGuarded([] { throw std::out_of_range("tile index 12"); });
        else if (mode == "throw after the last window")
            platform::runGuarded([] {
                // As when the name entry screen has gone and the board fails
                // to load: no game window left while the message shows.
                platform::Form::setQuitWhenLastUnloaded(true);
                auto *form = new platform::Form("frmStart", 100, 100);
                form->showPlain();
                form->unload();
                throw platform::GameError("Im Bilderordner liegen nur 4 verwendbare Bilder.");
            });
        else
            platform::runGuarded([] { assets::checkPictureFolder(); });
        QCoreApplication::exit(0); // not reached
    });
    return QApplication::exec();
}

} // namespace

class TestFatalError : public QObject {
    Q_OBJECT
private slots:
    void endsWithMessageAndFailureStatus_data();
    void endsWithMessageAndFailureStatus();
};

void TestFatalError::endsWithMessageAndFailureStatus_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("says"); // %1: the picture folder

    QTest::newRow("error in a handler") << "throw" << "" << "tile index 12";
    QTest::newRow("no picture folder") << "check" << "/nonexistent/plimbaro" << "Der Bilderordner fehlt";
    QTest::newRow("no game window left") << "throw after the last window" << "" << "nur 4 verwendbare";
    QTest::newRow("picture folder without read rights")
        << "check" << "closed" << "Plimbaro darf den Bilderordner nicht lesen:\n%1\n\nDem Benutzerkonto, unter dem "
                                  "Plimbaro läuft, fehlen die Leserechte für diesen Ordner.";
}

void TestFatalError::endsWithMessageAndFailureStatus()
{
    QFETCH(QString, mode);
    QFETCH(QString, programFolder);
    QFETCH(QString, says);
    // Five pictures in a folder at mode 000, in a program folder open to all.
    std::unique_ptr<testsupport::ProgramFolder> closed;
    const auto openAgain = qScopeGuard([&closed] { // for its removal
        if (closed)
            QFile::setPermissions(closed->pictureFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (programFolder == "closed") {
        closed = std::make_unique<testsupport::ProgramFolder>();
        for (const char *name : {"Haus.png", "Ball.png", "Hund.png", "Igel.png", "Rose.png"})
            closed->addWordPicture(name);
        QVERIFY(QFile::setPermissions(closed->path(), QFile::permissions(closed->path()) | QFile::ReadOther
                                                          | QFile::ExeOther));
        QVERIFY(::chmod(QFile::encodeName(closed->pictureFolder()).constData(), 0) == 0);
        programFolder = closed->path();
        says = says.arg(QDir::toNativeSeparators(closed->pictureFolder()));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PLIMBARO_TEST_CHILD", mode);
    env.insert("PLIMBARO_TEST_FOLDER", programFolder);
    child.setProcessEnvironment(env);
    if (closed && ::geteuid() == 0)
        child.start("/usr/sbin/runuser", {"-u", "nobody", "--", QCoreApplication::applicationFilePath()});
    else
        child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000)); // never a hang
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(err.contains("window: ") && err.section("window: ", 1).contains(says), qPrintable(err));
}

int main(int argc, char **argv)
{
    const QString child = qEnvironmentVariable("PLIMBARO_TEST_CHILD");
    QApplication app(argc, argv);
    if (!child.isEmpty()) {
        startup::setProgramFolder(qEnvironmentVariable("PLIMBARO_TEST_FOLDER"));
        return runChild(child);
    }
    TestFatalError test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fatal_error.moc"
