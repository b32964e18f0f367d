// The real program in an X server of its own, on screens where the scale
// matters: a scale chosen too large is lowered until the board fits, and
// the teacher reads why in one German line; the screen named in the log is
// the screen's own size in pixels; a desktop at 150 % is honoured; beside a
// second monitor the board fits the primary one. The area
// a window manager keeps for a panel is set on the root window as a window
// manager sets it (_NET_WORKAREA), and the desktop's scale as the Xft.dpi
// resource.
#include "Player.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

using namespace xsession;

struct Case {
    const char *name;
    QSize screen;
    QString workArea; // "x, y, width, height", or none
    int desktopDpi = 96;
    QStringList arguments;
    double scale;
    QSize loggedScreen;
    QString notice; // the German line, or none
    bool logOn = true;
    bool toTheBoard = false;
    // Monitors on the screen, as xrandr --setmonitor takes them; the one
    // named with a star is the primary.
    QStringList monitors = {};
};

const QString kTooLarge = QStringLiteral("Die Größe 4 passt nicht auf den Bildschirm (1024 x 768); das Spiel nimmt 1,25.");

const Case kCases[] = {
    {"--scale 4 on 1024 x 768", {1024, 768}, {}, 96, {"--scale", "4"}, 1.25, {1024, 768}, kTooLarge, true, true},
    {"--scale 4 with the log off", {1024, 768}, {}, 96, {"--scale", "4"}, 1.25, {}, kTooLarge, false, false},
    {"--scale 4 above a panel", {1024, 768}, "0, 0, 1024, 738", 96, {"--scale", "4"}, 1, {1024, 738},
     QStringLiteral("Die Größe 4 passt nicht auf den Bildschirm (1024 x 738); das Spiel nimmt 1."), true, false},
    {"--scale 1,5 that fits", {1366, 1024}, {}, 96, {"--scale", "1,5"}, 1.5, {1366, 1024}, {}, true, false},
    {"fitted above a panel", {1920, 1080}, "0, 0, 1920, 1040", 96, {}, 1.5, {1920, 1040}, {}, true, false},
    {"fitted on a desktop at 150 %", {1920, 1080}, {}, 144, {}, 1, {1920, 1080}, {}, true, false},
    {"fitted on a laptop beside a whiteboard", {3286, 1080}, {}, 96, {}, 1.25, {1366, 768}, {}, true, true,
     {"*laptop 1366/361x768/203+0+0", "tafel 1920/508x1080/286+1366+0"}},
};

// What the game wrote that is not a log line.
QStringList plainOutput(const Game &game)
{
    QStringList plain;
    for (const QString &line : game.output()) {
        if (!line.startsWith(QStringLiteral("plimbaro.")))
            plain << line;
    }
    return plain;
}

void waitForOutput(Game &game, const QString &line)
{
    const QDeadlineTimer deadline(remainingMs(15'000));
    while (!game.output().contains(line)) {
        if (deadline.hasExpired() || game.process.state() == QProcess::NotRunning)
            fail(QStringLiteral("the game did not write \"%1\"; it wrote: %2").arg(line, game.output().join(u'\n')));
        game.process.waitForReadyRead(50);
        game.readLines();
    }
}

void play(const Case &c, const QString &folder)
{
    if (!c.workArea.isEmpty())
        run(QStringLiteral("xprop"), {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", c.workArea});
    for (const QString &monitor : c.monitors)
        run(QStringLiteral("xrandr"), QStringList{"--setmonitor"} + monitor.split(u' ') + QStringList{"none"});
    if (c.desktopDpi != 96)
        run(QStringLiteral("xprop"), {"-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                      QStringLiteral("Xft.dpi:\t%1\n").arg(c.desktopDpi)});
    Game game;
    QMap<QString, QString> environment;
    if (!c.logOn)
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plimbaro.*=false"));
    // Ended with its QProcess where the case fails.
    startGame(game, folder, environment, QStringList{"--mute"} + c.arguments);
    const double total = c.scale * c.desktopDpi / 96.0;
    const QString plainNotice = QStringLiteral("plimbaro: ") + c.notice;
    if (c.logOn) {
        if (!c.notice.isEmpty())
            game.waitFor(QRegularExpression::escape(c.notice));
        const ScaleLine line = game.waitForScale();
        const bool fitted = c.arguments.isEmpty();
        if (std::abs(line.scale - c.scale) > 1e-6 || line.fitted != fitted || line.screen != c.loggedScreen)
            fail(QStringLiteral("the game logged scale %1 %2 on screen %3 x %4, not %5 %6 on %7 x %8")
                     .arg(line.scale)
                     .arg(line.fitted ? "fitted" : "chosen")
                     .arg(line.screen.width())
                     .arg(line.screen.height())
                     .arg(c.scale)
                     .arg(fitted ? "fitted" : "chosen")
                     .arg(c.loggedScreen.width())
                     .arg(c.loggedScreen.height()));
        if (!c.notice.isEmpty() && game.lines().count(c.notice) != 1)
            fail(QStringLiteral("the German line is logged more than once"));
    } else {
        waitForOutput(game, plainNotice);
        setScale(total);
    }
    if (std::abs(scale() - total) > 0.002)
        fail(QStringLiteral("%1 screen pixels per layout pixel, not %2").arg(scale()).arg(total));
    const qint64 pid = game.process.processId();
    const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
    expectOnScreen(splash, QStringLiteral("splash"));
    // Said once only: on standard error where the log is off, else in the log.
    const QStringList plain = plainOutput(game);
    if (plain.count(plainNotice) != (!c.notice.isEmpty() && !c.logOn ? 1 : 0))
        fail(QStringLiteral("on standard error: %1").arg(plain.join(u'\n')));
    if (c.toTheBoard)
        expectOnScreen(e2e::enterName(game, splash, QStringLiteral("Ida")), QStringLiteral("board"));
    say(QStringLiteral("the game is %1 times the basic size, all on the screen").arg(total));
    stop(game.process);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(240'000);
    for (const char *tool : {"Xvfb", "xdotool", "xprop", "xrandr"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s is not installed\n", tool);
            return 77;
        }
    }
    QTemporaryDir folder;
    int status = 0;
    try {
        if (!folder.isValid())
            fail(QStringLiteral("no temporary folder"));
        e2e::makeProgramFolder(folder.path(), e2e::kPictures);
        for (const Case &c : kCases) {
            QProcess xvfb;
            say(QStringLiteral("---- %1: X server on %2").arg(QString::fromUtf8(c.name), startXServer(xvfb, c.screen)));
            play(c, folder.path());
            stop(xvfb);
        }
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        say(QStringLiteral("FAIL: ") + failure.what);
        status = 1;
    }
    return status;
}
