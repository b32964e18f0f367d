#pragma once
// What the tests that play the real program have in common: an X server of
// their own, mouse and keyboard through xdotool, the game's windows told
// apart by their sizes, and the game's diagnostic log read line by line.
// The game draws its windows at a scale it logs at start: window sizes and
// places in the windows are given in layout pixels (the 800 x 600 board)
// and turned into screen pixels here, with the scale of the game last
// started. A step that goes wrong throws Failure.
#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpressionMatch>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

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
// Whether say() and the game's log lines are printed (they are unless turned off).
void setShowSteps(bool show);
void pause(int ms);

class Game;
// A test run has failed: the games' last words shown, the failure said, and
// the screen as it was kept under `shot` (if the X server still answers).
void reportFailure(const Failure &failure, std::initializer_list<Game *> games, const QString &shot);

// Whether these programs are installed; prints "SKIP: … is not installed"
// for the first that is not (the caller then exits with 77).
bool toolsInstalled(std::initializer_list<const char *> tools);

// Children of the test die with it, even when ctest kills it.
void dieWithParent(QProcess &process);
// Runs a helper program to its end and returns what it printed. Without
// `exitCode`, a failing helper fails the test.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr);
void stop(QProcess &process);

// ---- the X server and the mouse and keyboard --------------------------------

// Screen pixels per layout pixel of the game's windows: the game's scale
// times the system's (QT_SCALE_FACTOR). Unknown (0) from startGame() until
// the game has logged its scale.
double scale();
void setScale(double screenPerLayout);
int scaled(double layout);

// A window on the screen, in screen pixels, with the scale it is drawn at.
struct Rect {
    QString window;
    int x = 0, y = 0, width = 0, height = 0;
    double scale = 1;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    // A layout point or area of the window on the screen.
    QPoint at(int layoutX, int layoutY) const
    {
        return {x + qRound(layoutX * scale), y + qRound(layoutY * scale)};
    }
    QPoint at(QPoint layout) const { return at(layout.x(), layout.y()); }
    QRect area(const QRect &layout) const
    {
        return {at(layout.topLeft()), QSize(qRound(layout.width() * scale), qRound(layout.height() * scale))};
    }
    QRect screenRect() const { return {x, y, width, height}; }
};

void click(int x, int y);
void click(QPoint screen);
// A click at a layout point of the window.
void click(const Rect &window, int layoutX, int layoutY);
// Keys go to the focused window; without a window manager only xdotool's
// windowfocus gives a window the focus.
void key(const Rect &window, const QString &keyName);
void type(const Rect &window, const QString &text);

QList<Rect> visibleWindows(qint64 pid);
// Whether the window has this size in layout pixels at the game's scale;
// Qt rounds to whole screen pixels, so one pixel either way.
bool hasLayoutSize(const Rect &window, int layoutWidth, int layoutHeight);
// The game's windows are told apart by their fixed sizes in layout pixels;
// one that covers the screen (the backdrop) only if no other has the size.
Rect waitForWindow(qint64 pid, int layoutWidth, int layoutHeight, const QString &what);
// The backdrop of --fullscreen: a window over the whole screen.
bool coversScreen(const Rect &window);
// The window lies wholly on the screen.
void expectOnScreen(const Rect &window, const QString &what);
// A game window keeps out of the taskbar.
void expectOutOfTaskbar(const Rect &window, const QString &what);
// The windows on the screen from bottom to top.
QStringList stackingOrder();

void setArtifactsFolder(const QString &folder);
// Saves the whole screen as <artifacts>/<name>.png and returns the file.
QString screenshot(const QString &name);

// Starts an X server of that size on a display of its own, which no other
// test takes while the server runs, waits until it answers and points
// DISPLAY at it.
QString startXServer(QProcess &xvfb, QSize size = {1024, 768});
// The size of the X server last started.
QSize screenSize();
// The German keyboard map, so umlauts are typed as on a German keyboard.
void useGermanKeymap();
// Starts openbox on the test's X server and waits until it manages windows.
void startWindowManager(QProcess &openbox);

// ---- the game and its log ---------------------------------------------------

// "scale 1.75 fitted: board 1400 x 1050 on screen 1920 x 1080"
struct ScaleLine {
    double scale = 0;
    bool fitted = false;
    QSize board;  // in screen pixels
    QSize screen; // the screen's available area
};

class Game {
public:
    QProcess process;

    // The scale the game logged at start; reading it sets scale() to the
    // board's screen width over its 800 layout pixels.
    ScaleLine waitForScale(int timeoutMs = 15'000);
    const std::optional<ScaleLine> &scaleLine() const { return m_scale; }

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
    std::optional<ScaleLine> m_scale;
};

// A program folder of the test's own: a copy of the program (a copy, not a
// link: the game looks for its pictures beside the real file), the tile and
// frame images of the build, and a private runtime folder. The picture
// folder is the caller's.
void copyProgram(const QString &folder);
// A stand-in web browser in `folder` that appends each address it is given
// to the file `opened`: the settings of the environment that make the
// desktop's opener (xdg-open) choose it, also on a machine where a real
// browser is installed and registered for web addresses.
QMap<QString, QString> standInBrowser(const QString &folder, const QString &opened);
// Starts the copy of the game in `folder` with its log on, plus `extra`
// settings of the environment and the program's arguments.
void startGame(Game &game, const QString &folder, const QMap<QString, QString> &extra = {},
               const QStringList &arguments = {});

} // namespace xsession
