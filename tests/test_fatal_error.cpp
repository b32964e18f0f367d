// An error that escapes a handler shows a message and ends the program with
// a non-zero exit status; a picture folder that cannot give a game is
// reported before the first window. Seen from a child process, since the
// program really ends.
#include "TestSupport.h"
#include "assets/PictureFolderCheck.h"
#include "platform/Fatal.h"
#include "platform/Form.h"
#include "platform/Program.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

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
    QTest::addColumn<QString>("says");

    QTest::newRow("error in a handler") << "throw" << "" << "tile index 12";
    QTest::newRow("no picture folder") << "check" << "/nonexistent/plimbaro" << "Der Bilderordner fehlt";
    QTest::newRow("no game window left") << "throw after the last window" << "" << "nur 4 verwendbare";
}

void TestFatalError::endsWithMessageAndFailureStatus()
{
    QFETCH(QString, mode);
    QFETCH(QString, programFolder);
    QFETCH(QString, says);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PLIMBARO_TEST_CHILD", mode);
    env.insert("PLIMBARO_TEST_FOLDER", programFolder);
    child.setProcessEnvironment(env);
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
        platform::setProgramFolder(qEnvironmentVariable("PLIMBARO_TEST_FOLDER"));
        return runChild(child);
    }
    TestFatalError test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fatal_error.moc"
