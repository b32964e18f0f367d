#pragma once
// What the tests that play the real program have in common: an X server of
// their own, mouse and keyboard through xdotool, the game's windows told
// apart by their sizes, and the game's diagnostic log read line by line.
// A step that goes wrong throws Failure.
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>

namespace xsession {

struct Failure {
    QString what;
};

[[noreturn]] void fail(const QString &what);

// Starts the clock of say() and sets how long the whole run may take; every
// wait is cut to what is left of it.
void startClock(int wholeRunMs);
qint64 elapsedMs();
int remainingMs(int wanted);
void say(const QString &text);
void pause(int ms);

// Children of the test die with it, even when ctest kills it.
void dieWithParent(QProcess &process);
// Runs a helper program to its end and returns what it printed. Without
// `exitCode`, a failing helper fails the test.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr);
void stop(QProcess &process);

// ---- the X server and the mouse and keyboard --------------------------------

struct Rect {
    QString window;
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

void click(int x, int y);
// Keys go to the focused window; without a window manager only xdotool's
// windowfocus gives a window the focus.
void key(const Rect &window, const QString &keyName);
void type(const Rect &window, const QString &text);

QList<Rect> visibleWindows(qint64 pid);
// The game's windows are told apart by their fixed sizes.
Rect waitForWindow(qint64 pid, int width, int height, const QString &what);
// A game window keeps out of the taskbar.
void expectOutOfTaskbar(const Rect &window, const QString &what);
// The windows on the screen from bottom to top.
QStringList stackingOrder();

void setArtifactsFolder(const QString &folder);
// Saves the whole screen as <artifacts>/<name>.png and returns the file.
QString screenshot(const QString &name);

// Starts an X server on a free display and points DISPLAY at it.
QString startXServer(QProcess &xvfb);
// The German keyboard map, so umlauts are typed as on a German keyboard.
void useGermanKeymap();
// Starts openbox on the test's X server and waits until it manages windows.
void startWindowManager(QProcess &openbox);

// ---- the game and its log ---------------------------------------------------

class Game {
public:
    QProcess process;

    // The next log line from the current position on that matches; the lines
    // before it are passed over, so the steps are expected in order.
    QRegularExpressionMatch waitFor(const QString &pattern, int timeoutMs = 15'000);
    bool logged(const QString &line);
    // Shows whatever the game wrote last, a sanitizer's report for one.
    void readLines();

    // The game's own log lines without their category, and everything it
    // wrote, in order.
    const QStringList &lines() const { return m_lines; }
    const QStringList &output() const { return m_output; }

private:
    QByteArray m_partial;
    QStringList m_lines;
    QStringList m_output;
    qsizetype m_next = 0;
};

// A program folder of the test's own: a copy of the program (a copy, not a
// link: the game looks for its pictures beside the real file), the tile and
// frame images of the build, and a private runtime folder. The picture
// folder is the caller's.
void copyProgram(const QString &folder);
// Starts the copy of the game in `folder` with its log on, plus `extra`
// settings of the environment.
void startGame(Game &game, const QString &folder, const QMap<QString, QString> &extra = {});

} // namespace xsession
