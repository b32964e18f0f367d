/*
 * Runs the program under a private X server and drives it from outside. startXServer picks and
 * locks a free display, useGermanKeymap and startWindowManager prepare it, and startGame launches
 * the game with its log categories switched on. Keys, clicks and window lookups go through
 * xdotool, xprop, xwininfo and import, run as child processes through run, which fails the test by
 * throwing Failure. Game::readLines collects the game's output, strips the category prefix and
 * sets the shared layout-to-screen scale from the first scale line; waitForWindow needs that
 * scale, so windows are looked for only after it is logged. Waits that use remainingMs are cut
 * short so they end within the whole-run budget set by startClock.
 */
#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <sys/prctl.h>

namespace xsession {

namespace {
QElapsedTimer g_clock;
// The budget for the whole run, from startClock; remainingMs counts against it.
qint64 g_wholeRunMs = 0;
QString g_artifacts;
// Screen pixels per layout pixel; 0 means the game has not logged its scale yet.
double g_scale = 0;
// The size the X server was started with, used to test whether a window covers or leaves the
// screen.
QSize g_screen;
bool g_showSteps = true;
} // namespace

// Throws, so a call to fail never returns; the test's top level catches Failure and passes it to
// reportFailure.
void fail(const QString &what) { throw Failure{what}; }

void startClock(int wholeRunMs)
{
    g_wholeRunMs = wholeRunMs;
    g_clock.start();
}

qint64 elapsedMs() { return g_clock.elapsed(); }

// With a budget of 120 000 ms and 110 000 ms gone, remainingMs(15 000) gives 10 000; once the
// budget is spent it gives 0.
int remainingMs(int wanted) { return qMax(0, qMin<qint64>(wanted, g_wholeRunMs - g_clock.elapsed())); }

void setShowSteps(bool show) { g_showSteps = show; }

void say(const QString &text)
{
    if (!g_showSteps)
        return;
    // Elapsed seconds with one decimal before each step, flushed at once so the order of output
    // holds when interleaved with other processes.
    std::printf("[%6.1f s] %s\n", g_clock.elapsed() / 1000.0, qUtf8Printable(text));
    std::fflush(stdout);
}

void pause(int ms) { QThread::msleep(ms); }

void reportFailure(const Failure &failure, std::initializer_list<Game *> games, const QString &shot)
{
    for (Game *game : games)
        game->readLines();
    say(QStringLiteral("FAIL: ") + failure.what);
    // A failing screenshot is swallowed, so it cannot replace the first failure.
    try {
        screenshot(shot);
    } catch (const Failure &) {
    }
}

bool toolsInstalled(std::initializer_list<const char *> tools)
{
    for (const char *tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            // Stops at the first missing tool and names it.
            std::printf("SKIP: %s is not installed\n", tool);
            return false;
        }
    }
    return true;
}

void dieWithParent(QProcess &process)
{
    // Runs in the child before exec: the kernel sends it SIGKILL when its parent ends, so no
    // server, window manager or game outlives a crashed test.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QString run(const QString &program, const QStringList &args, int *exitCode)
{
    QProcess p;
    dieWithParent(p);
    p.start(program, args);
    // Every tool call gets at most 15 s, less near the end of the budget.
    if (!p.waitForFinished(remainingMs(15'000)))
        fail(QStringLiteral("%1 %2 did not finish").arg(program, args.join(u' ')));
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(QStringLiteral("%1 %2 failed: %3")
                 .arg(program, args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError())));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A polite end first; kill only if the process is still there after 3 s.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// ---- the X server and the mouse and keyboard --------------------------------

double scale() { return g_scale; }

void setScale(double screenPerLayout) { g_scale = screenPerLayout; }

// At scale 1.5, the layout value 800 gives 1200; before a scale is known every value gives 0.
int scaled(double layout) { return qRound(layout * g_scale); }

void click(int x, int y)
{
    // --sync waits until the pointer has arrived before clicking.
    run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
}

void click(QPoint screen) { click(screen.x(), screen.y()); }

void click(const Rect &window, int layoutX, int layoutY) { click(window.at(layoutX, layoutY)); }

void key(const Rect &window, const QString &keyName)
{
    // The window gets the focus first and --sync waits for that, so the key goes to this window.
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window.window, "key", keyName});
}

void type(const Rect &window, const QString &text)
{
    // 120 ms between keys, the pace of a child typing.
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window.window, "type", "--delay", "120", text});
}

QList<Rect> visibleWindows(qint64 pid)
{
    int status = 0;
    // The status is taken, not checked, so a search that finds no window gives an empty list
    // instead of a failure.
    const QString ids = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)}, &status);
    QList<Rect> found;
    for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        int geometryStatus = 0;
        const QString shell = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", id}, &geometryStatus);
        if (geometryStatus != 0)
            continue; // gone in between
        Rect r;
        r.window = id.trimmed();
        // Before the scale is known, layout and screen pixels are taken as equal.
        r.scale = g_scale > 0 ? g_scale : 1;
        for (const QString &line : shell.split(u'\n')) {
            const int eq = line.indexOf(u'=');
            const QString name = line.left(eq);
            const int value = line.mid(eq + 1).toInt();
            // Reads the X=, Y=, WIDTH= and HEIGHT= lines of the --shell output; other lines are
            // ignored.
            if (name == u"X")
                r.x = value;
            else if (name == u"Y")
                r.y = value;
            else if (name == u"WIDTH")
                r.width = value;
            else if (name == u"HEIGHT")
                r.height = value;
        }
        found << r;
    }
    return found;
}

bool hasLayoutSize(const Rect &window, int layoutWidth, int layoutHeight)
{
    // One pixel either way allows for rounding: at scale 1.25, 475 layout pixels make 593.75, so a
    // window 594 or 593 high passes.
    return qAbs(window.width - scaled(layoutWidth)) <= 1 && qAbs(window.height - scaled(layoutHeight)) <= 1;
}

Rect waitForWindow(qint64 pid, int layoutWidth, int layoutHeight, const QString &what)
{
    if (g_scale <= 0)
        fail(QStringLiteral("looking for the %1 window before the game logged its scale").arg(what));
    const QDeadlineTimer deadline(remainingMs(15'000));
    QStringList seen;
    while (!deadline.hasExpired()) {
        seen.clear();
        // The backdrop of --fullscreen only where nothing else fits: a
        // board that fills a screen of its own shape has its size.
        std::optional<Rect> screenSized;
        for (const Rect &r : visibleWindows(pid)) {
            if (hasLayoutSize(r, layoutWidth, layoutHeight)) {
                // A window covering the whole screen is held back; another window of the right
                // size is preferred.
                if (!coversScreen(r))
                    return r;
                screenSized = r;
            }
            seen << QStringLiteral("%1 x %2").arg(r.width).arg(r.height);
        }
        // Only when no other window of the right size shows in this pass is the screen-sized one
        // taken.
        if (screenSized)
            return *screenSized;
        pause(100);
    }
    // Lists the sizes of every visible window of the last pass, to show what was there instead.
    fail(QStringLiteral("no %1 window (%2 x %3 at scale %4: %5 x %6) on the screen; there: %7")
             .arg(what)
             .arg(layoutWidth)
             .arg(layoutHeight)
             .arg(g_scale)
             .arg(scaled(layoutWidth))
             .arg(scaled(layoutHeight))
             .arg(seen.isEmpty() ? QStringLiteral("none") : seen.join(QStringLiteral(", "))));
}

bool coversScreen(const Rect &window)
{
    // True when the window reaches to or past all four screen edges.
    return window.x <= 0 && window.y <= 0 && window.x + window.width >= g_screen.width()
           && window.y + window.height >= g_screen.height();
}

void expectOnScreen(const Rect &window, const QString &what)
{
    // Any edge beyond the screen fails the test, including negative positions.
    if (window.x < 0 || window.y < 0 || window.x + window.width > g_screen.width()
        || window.y + window.height > g_screen.height())
        fail(QStringLiteral("the %1 window (%2 x %3 at %4,%5) reaches past the %6 x %7 screen")
                 .arg(what)
                 .arg(window.width)
                 .arg(window.height)
                 .arg(window.x)
                 .arg(window.y)
                 .arg(g_screen.width())
                 .arg(g_screen.height()));
}

void expectOutOfTaskbar(const Rect &window, const QString &what)
{
    const QString state = run(QStringLiteral("xprop"), {"-id", window.window, "_NET_WM_STATE"});
    // The window manager must have marked the window as kept out of the taskbar.
    if (!state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
        fail(QStringLiteral("the %1 window would show in the taskbar: %2").arg(what, state.trimmed()));
}

// As the window manager keeps them where one runs, else as the X server
// stacks them.
QStringList stackingOrder()
{
    QStringList ids;
    static const QRegularExpression managed(QStringLiteral("0x[0-9a-f]+"));
    // The window manager's list, bottom window first; it is empty when no window manager runs.
    const QString list = run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    for (const auto &m : managed.globalMatch(list))
        ids << QString::number(m.captured(0).toULongLong(nullptr, 16));
    if (!ids.isEmpty())
        return ids;
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    // prepend turns the X server's top-first list into bottom-first, the order of the managed
    // list.
    for (const QString &line : run(QStringLiteral("xwininfo"), {"-root", "-children"}).split(u'\n')) {
        const QRegularExpressionMatch m = child.match(line);
        if (m.hasMatch())
            ids.prepend(QString::number(m.captured(1).toULongLong(nullptr, 16))); // listed top first
    }
    return ids;
}

void setArtifactsFolder(const QString &folder)
{
    g_artifacts = folder;
    // Created at once, so every later screenshot has a folder to go into.
    QDir().mkpath(folder);
}

QString screenshot(const QString &name)
{
    // The pause happens before every shot, so each screenshot costs at least 400 ms.
    pause(400); // let the window finish painting
    const QString file = g_artifacts + u'/' + name + QStringLiteral(".png");
    // The whole screen, not one window; a shot with the same name overwrites the earlier one.
    run(QStringLiteral("import"), {"-window", "root", file});
    say(QStringLiteral("screenshot %1").arg(file));
    return file;
}

namespace {

// Our tests take display numbers from this range, far above the ones a
// desktop or `Xvfb -displayfd` picks.
constexpr int kFirstDisplay = 100;
// Displays 100 to 999 are drawn at random, both ends included.
constexpr int kLastDisplay = 999;

// The display each running server of ours holds, by its process: the
// reservation goes when the server ends or its QProcess goes.
std::map<const QProcess *, std::unique_ptr<QLockFile>> g_displayLocks;

// Ties the reservation to one Xvfb process: it is dropped, and its lock file unlocked, when that
// server finishes or the QProcess is destroyed.
void holdDisplay(QProcess &xvfb, std::unique_ptr<QLockFile> lock)
{
    const QProcess *key = &xvfb;
    // The connections are made once for each QProcess, so restarting the same one does not stack
    // handlers.
    if (!g_displayLocks.count(key)) {
        QObject::connect(&xvfb, &QProcess::finished, [key] { g_displayLocks.erase(key); });
        QObject::connect(&xvfb, &QObject::destroyed, [key] { g_displayLocks.erase(key); });
    }
    // A new reservation for the same process replaces, and so releases, the one it held before.
    g_displayLocks[key] = std::move(lock);
}

// The pid in X's own lock of the display, written by the server that holds it.
qint64 displayHolder(int display)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(display));
    // No lock file, or one that cannot be read, gives 0, which matches no running process.
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readAll().trimmed().toLongLong();
}

enum class Start { Ours, Taken };

// Starts Xvfb on `display` and waits until it answers there: Taken when
// another server has the display.
Start startOn(QProcess &xvfb, int display, QSize size, const QDeadlineTimer &deadline)
{
    const QString name = QStringLiteral(":%1").arg(display);
    // -noreset: else the server resets each time its last client goes, as
    // between two xdotool calls; a client that connects then (the game) is
    // refused, and the keyboard map falls back to the US one.
    xvfb.start(QStringLiteral("Xvfb"), {name, "-screen", "0", QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                                        "-nolisten", "tcp", "-noreset"});
    if (!xvfb.waitForStarted(remainingMs(10'000)))
        fail(QStringLiteral("Xvfb did not start: ") + xvfb.errorString());
    // Set in this process, so every later tool and the game, whose environment copies this one,
    // talk to this display.
    qputenv("DISPLAY", name.toLatin1());
    const QString ourSize = QStringLiteral("%1 %2").arg(size.width()).arg(size.height());
    for (;;) {
        // A server that ended because the display was in use gives Taken, so the caller tries
        // another number; any other end fails the test.
        if (xvfb.state() == QProcess::NotRunning) {
            const QString said = QString::fromLocal8Bit(xvfb.readAllStandardError());
            if (said.contains(QStringLiteral("already active"))
                || said.contains(QStringLiteral("Cannot establish any listening sockets")))
                return Start::Taken;
            fail(QStringLiteral("Xvfb on %1 ended: %2").arg(name, said.trimmed()));
        }
        // X's lock comes before the server makes its sockets: only a server
        // holding it can be ours.
        if (displayHolder(display) == xvfb.processId()) {
            int status = 0;
            // The server answers once xdotool can read its geometry; that size must be the one
            // asked for.
            const QString answer = run(QStringLiteral("xdotool"), {"getdisplaygeometry"}, &status).trimmed();
            if (status == 0 && answer != ourSize)
                fail(QStringLiteral("the X server on %1 is %2, not ours of %3").arg(name, answer, ourSize));
            if (status == 0)
                return Start::Ours;
        }
        if (deadline.hasExpired())
            fail(QStringLiteral("Xvfb on %1 does not answer").arg(name));
        // Waits up to 100 ms for the server to end: a short sleep between checks that also notices
        // an early exit.
        xvfb.waitForFinished(100);
    }
}

} // namespace

// A display no other test (of this process or another) can take: reserved
// by a lock file of ours for the server's life, and held by X's own lock
// against servers started by others.
QString startXServer(QProcess &xvfb, QSize size)
{
    dieWithParent(xvfb);
    g_screen = size;
    const QDeadlineTimer deadline(remainingMs(30'000));
    for (int attempt = 0; attempt < 50 && !deadline.hasExpired(); ++attempt) {
        // A random pick makes tests started at the same time unlikely to reach for the same
        // display.
        const int display = int(QRandomGenerator::global()->bounded(kFirstDisplay, kLastDisplay + 1));
        auto reservation = std::make_unique<QLockFile>(QStringLiteral("/tmp/plimbaro-display-%1.lock").arg(display));
        reservation->setStaleLockTime(0); // stale only once its owner is gone
        // startOn runs only once our reservation is locked; on Taken, the reservation is freed at
        // the end of this pass and another number is tried.
        if (!reservation->tryLock(0) || startOn(xvfb, display, size, deadline) == Start::Taken)
            continue;
        // Only a server that is running and answering keeps its reservation.
        holdDisplay(xvfb, std::move(reservation));
        return QStringLiteral(":%1").arg(display);
    }
    fail(QStringLiteral("no free display between :%1 and :%2").arg(kFirstDisplay).arg(kLastDisplay));
}

QSize screenSize() { return g_screen; }

void useGermanKeymap()
{
    // On a busy machine the new server can refuse the first connections
    // for a moment: a few tries.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int status = 0;
        // The status is checked here, so a refused connection leads to another try instead of a
        // failure.
        run(QStringLiteral("setxkbmap"), {"de"}, &status);
        if (status == 0)
            return;
        pause(300);
    }
    fail(QStringLiteral("setxkbmap de failed five times"));
}

void startWindowManager(QProcess &openbox)
{
    dieWithParent(openbox);
    // A busy machine (other X servers and games beside this test) can make
    // openbox give up at once, or hang before it takes over: it is started
    // again, up to three times.
    const QDeadlineTimer deadline(remainingMs(60'000));
    QString why;
    for (int attempt = 1; attempt <= 3 && !deadline.hasExpired(); ++attempt) {
        openbox.start(QStringLiteral("openbox"), {"--sm-disable"});
        // Each try gets at most 20 s and never more than the 60 s for all tries together.
        const QDeadlineTimer takeOver(qMin<qint64>(20'000, deadline.remainingTime()));
        QString root;
        while (openbox.state() != QProcess::NotRunning && !takeOver.hasExpired()) {
            int status = 0;
            root = run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, &status);
            // The root window carries this property once a window manager has taken over.
            if (root.contains(QStringLiteral("window id"))) {
                say(QStringLiteral("openbox manages the windows"));
                return;
            }
            pause(100);
        }
        // Taken before stop, which always leaves the process ended.
        const bool running = openbox.state() != QProcess::NotRunning;
        stop(openbox);
        why = QStringLiteral("%1 (%2); xprop: %3")
                  .arg(QString::fromLocal8Bit(openbox.readAllStandardError()).trimmed(),
                       running ? QStringLiteral("running, but not managing") : QStringLiteral("ended"),
                       root.trimmed());
        say(QStringLiteral("openbox did not take over, attempt %1: %2").arg(attempt).arg(why));
        pause(500);
    }
    fail(QStringLiteral("openbox did not start: ") + why);
}

// ---- the game and its log ---------------------------------------------------

QRegularExpressionMatch Game::waitFor(const QString &pattern, int timeoutMs)
{
    // Anchored, so the pattern must match a whole log line without its category.
    const QRegularExpression re(QStringLiteral("^") + pattern + QStringLiteral("$"));
    const QDeadlineTimer deadline(remainingMs(timeoutMs));
    for (;;) {
        // m_next only moves forward: a line is tested once, and lines passed over while waiting
        // for one pattern cannot satisfy a later wait.
        while (m_next < m_lines.size()) {
            const QRegularExpressionMatch m = re.match(m_lines.at(m_next++));
            if (m.hasMatch())
                return m;
        }
        if (deadline.hasExpired())
            fail(QStringLiteral("the game did not log \"%1\" in time").arg(pattern));
        // A game that has ended with nothing left to read can log nothing more.
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable())
            fail(QStringLiteral("the game ended while waiting for \"%1\"").arg(pattern));
        // Waits at most 50 ms for output, then reads what came, so the deadline is checked often.
        process.waitForReadyRead(50);
        readLines();
    }
}

// Returns the first scale line, which readLines keeps; calling this again returns the same line at
// once.
ScaleLine Game::waitForScale(int timeoutMs)
{
    const QDeadlineTimer deadline(remainingMs(timeoutMs));
    while (!m_scale) {
        if (deadline.hasExpired())
            fail(QStringLiteral("the game did not log its scale in time"));
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable())
            fail(QStringLiteral("the game ended before it logged its scale"));
        process.waitForReadyRead(50);
        readLines();
    }
    return *m_scale;
}

bool Game::logged(const QString &line)
{
    // Searches every line logged so far for an exact match, whatever the waits have already
    // passed.
    readLines();
    return m_lines.contains(line);
}

void Game::readLines()
{
    m_partial += process.readAll();
    qsizetype end;
    // Only whole lines are taken; a line without its newline stays in m_partial until the rest
    // arrives.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        QString line = QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
        if (g_showSteps)
            std::printf("    game| %s\n", qUtf8Printable(line));
        // m_output keeps every line as written, category included; m_lines keeps only the game's
        // category lines without their prefix.
        m_output << line;
        // "plimbaro.game: round 1: ..." -> "round 1: ..."
        static const QRegularExpression category(QStringLiteral("^plimbaro\\.\\w+: "));
        const QRegularExpressionMatch m = category.match(line);
        if (m.hasMatch()) {
            m_lines << line.mid(m.capturedLength());
            static const QRegularExpression scaleLine(
                QStringLiteral("^scale ([0-9.]+) (fitted|chosen): board (\\d+) x (\\d+) on screen (\\d+) x (\\d+)$"));
            const QRegularExpressionMatch s = scaleLine.match(m_lines.last());
            // Only the first scale line counts; later ones neither replace it nor change the
            // scale.
            if (s.hasMatch() && !m_scale) {
                m_scale = ScaleLine{s.captured(1).toDouble(), s.captured(2) == u"fitted",
                                    QSize(s.captured(3).toInt(), s.captured(4).toInt()),
                                    QSize(s.captured(5).toInt(), s.captured(6).toInt())};
                // A board 1200 pixels wide gives the scale 1.5.
                setScale(m_scale->board.width() / 800.0);
            }
        }
    }
    std::fflush(stdout);
}

void copyProgram(const QString &folder)
{
    const QDir build(QStringLiteral(PLIMBARO_BINARY_DIR));
    const QString program = folder + QStringLiteral("/plimbaro");
    // A failed copy, for example to a file that already exists, fails the test.
    if (!QFile::copy(QStringLiteral(PLIMBARO_PROGRAM), program))
        fail(QStringLiteral("cannot copy the program"));
    // The copy keeps the program's permissions, so it stays executable.
    QFile::setPermissions(program, QFile::permissions(QStringLiteral(PLIMBARO_PROGRAM)));
    // The gif images the program needs beside itself, matched by two name patterns.
    for (const QString &name : build.entryList({"c*.gif", "0?.gif"}, QDir::Files))
        QFile::copy(build.filePath(name), folder + u'/' + name);
    QDir(folder).mkdir(QStringLiteral("runtime"));
    // Only the owner may use the runtime folder, as the XDG runtime directory rules require.
    QFile::setPermissions(folder + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QMap<QString, QString> standInBrowser(const QString &folder, const QString &opened)
{
    const QString browser = folder + QStringLiteral("/browser.sh");
    const QString config = folder + QStringLiteral("/browser-config");
    const QString data = folder + QStringLiteral("/browser-data");
    const auto write = [](const QString &path, const QString &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            fail(QStringLiteral("cannot write ") + path);
    };
    // A script that writes each argument on a line of its own at the end of the file `opened`, so
    // a test can read what the game asked to open.
    write(browser, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(opened));
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The desktop's own choice for web addresses comes before $BROWSER.
    write(data + QStringLiteral("/applications/plimbaro-test-browser.desktop"),
          QStringLiteral("[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=%1 %u\n").arg(browser));
    write(config + QStringLiteral("/mimeapps.list"),
          QStringLiteral("[Default Applications]\nx-scheme-handler/http=plimbaro-test-browser.desktop\n"
                         "x-scheme-handler/https=plimbaro-test-browser.desktop\n"
                         "x-scheme-handler/mailto=plimbaro-test-browser.desktop\n"));
    // Environment entries meant as startGame's `extra`, pointing the desktop's lookup of a web
    // handler at the script.
    return {{QStringLiteral("BROWSER"), browser},
            {QStringLiteral("XDG_CONFIG_HOME"), config},
            {QStringLiteral("XDG_DATA_HOME"), data}};
}

void startGame(Game &game, const QString &folder, const QMap<QString, QString> &extra, const QStringList &arguments)
{
    // Reset so that no window is looked for at the scale of a game run before this one.
    setScale(0); // until this game logs its own
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Switches on every plimbaro log category and prefixes each line with its category, the form
    // readLines strips.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plimbaro.*=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    // In a sanitizer build: the named leaks of system libraries (libdbus,
    // which the X platform plugin loads, keeps a buffer to the end).
    const QString lsanOptions = env.value(QStringLiteral("LSAN_OPTIONS"));
    // Joined to any options already set with ':', so the caller's options stay in force.
    env.insert(QStringLiteral("LSAN_OPTIONS"), (lsanOptions.isEmpty() ? QString() : lsanOptions + u':')
                                                   + QStringLiteral("suppressions=" PLIMBARO_SOURCE_DIR "/tools/lsan.supp"));
    // The system's scale only where the caller sets it.
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // Applied last, so the caller's entries override all of the above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        env.insert(it.key(), it.value());
    game.process.setProcessEnvironment(env);
    // Warnings on standard error also pass through readLines, in the order they were written.
    game.process.setProcessChannelMode(QProcess::MergedChannels);
    dieWithParent(game.process);
    game.process.start(folder + QStringLiteral("/plimbaro"), arguments);
    // This wait is 10 s fixed and does not use remainingMs.
    if (!game.process.waitForStarted(10'000))
        fail(QStringLiteral("the game did not start"));
}

} // namespace xsession
