// What a larger scale costs the real program, in an X server of 2560 x 1440
// (so that --scale 2, a board of 1600 x 1200, fits):
//  - start-up: from the process start to the X server mapping the splash
//    window, seen as the MapNotify event of a window of the splash's size on
//    a connection of this program's own that watches the root window (and,
//    beside it, to the "load frmSplash" log line); median of several runs
//    with --mute, at --scale 1, --scale 2 and the scale the game fits itself
//    (2.25 here, with its look at the screen before the application starts);
//    then on a common screen of 1280 x 1024 the fitted start (1.5) beside
//    --scale 1, --scale 1.5 and the fitted start through a second
//    application object, as it was made before the game asked X itself;
//  - peak resident memory (VmHWM of /proc/PID/status, read on the evaluation
//    just before "E N D E") over a whole game played through as the
//    end-to-end test plays it, at --scale 1 and --scale 2.
// Needs Xvfb and xdotool:
//   build/tools/bench/bench_scale [--runs N]
#include "Player.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <vector>

namespace {

using namespace xsession;

const QSize kScreen(2560, 1440);
const QSize kCommonScreen(1280, 1024);

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Tells when the X server maps a window of a given size: a connection that
// gets the root window's structure events.
class MapWatch {
public:
    MapWatch()
    {
        // A new server can refuse the first connections on a busy machine.
        for (int attempt = 0;; ++attempt) {
            m_connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(m_connection))
                break;
            xcb_disconnect(m_connection);
            if (attempt == 4)
                fail(QStringLiteral("no connection to the X server %1").arg(qEnvironmentVariable("DISPLAY")));
            pause(300);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatch() { xcb_disconnect(m_connection); }

    // Reads the events that have come, waiting up to `ms` for the first;
    // true once a window of about that size (one pixel either way) was mapped.
    bool mapped(QSize size, int ms)
    {
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, ms);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            xcb_get_geometry_reply_t *geometry =
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            if (!geometry)
                continue;
            const bool match = qAbs(geometry->width - size.width()) <= 1 && qAbs(geometry->height - size.height()) <= 1;
            std::free(geometry);
            if (match)
                return true;
        }
        return false;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

struct StartUp {
    double mappedMs = -1;
    double loadedMs = -1;
};

// One start of the program, ended once the splash is on the screen.
std::optional<StartUp> startUp(const QString &folder, const QStringList &arguments, double scale,
                               const QMap<QString, QString> &environment)
{
    MapWatch watch;
    const QSize splash(qRound(656 * scale), qRound(475 * scale));
    Game game;
    QElapsedTimer clock;
    clock.start();
    startGame(game, folder, environment, arguments);
    StartUp result;
    const QDeadlineTimer deadline(15'000);
    while ((result.mappedMs < 0 || result.loadedMs < 0) && !deadline.hasExpired()
           && game.process.state() != QProcess::NotRunning) {
        if (result.mappedMs < 0 && watch.mapped(splash, 1))
            result.mappedMs = double(clock.nsecsElapsed()) / 1e6;
        if (result.loadedMs < 0) {
            game.process.waitForReadyRead(result.mappedMs < 0 ? 0 : 5);
            game.readLines();
            if (game.lines().contains(QStringLiteral("load frmSplash")))
                result.loadedMs = double(clock.nsecsElapsed()) / 1e6;
        }
    }
    game.process.kill();
    game.process.waitForFinished(5000);
    if (result.mappedMs < 0 || result.loadedMs < 0)
        return std::nullopt;
    return result;
}

struct Peak {
    double hwmMiB = -1;
    QString detail; // what is resident at that moment
};

double kiBToMiB(const QString &value) { return value.section(u' ', 0, 0, QString::SectionSkipEmpty).toDouble() / 1024; }

// A whole game at `arguments`; the peak read on the evaluation.
Peak wholeGame(const QString &folder, const QStringList &arguments)
{
    Game game;
    startGame(game, folder, {}, arguments);
    Peak peak;
    try {
        const qint64 pid = game.process.processId();
        game.waitForScale();
        game.waitFor(QStringLiteral("load frmSplash"));
        const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
        const Rect board = e2e::enterName(game, splash, QStringLiteral("Ida"));
        e2e::Player player(game, board);
        player.noScreenshots();
        player.beforeEnde = [&] {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                fail(QStringLiteral("cannot read %1").arg(status.fileName()));
            QStringList parts;
            for (const QString &line : QString::fromLatin1(status.readAll()).split(u'\n')) {
                const QString name = line.section(u':', 0, 0);
                const QString value = line.section(u':', 1).trimmed();
                if (name == u"VmHWM")
                    peak.hwmMiB = kiBToMiB(value);
                else if (name == u"VmRSS" || name == u"RssAnon" || name == u"RssFile" || name == u"RssShmem")
                    parts << QStringLiteral("%1 %2").arg(name).arg(kiBToMiB(value), 0, 'f', 1);
            }
            peak.detail = parts.join(QStringLiteral(", "));
        };
        player.playToTheEnd(QStringLiteral("Ida"));
    } catch (const Failure &failure) {
        std::printf("whole game %s failed: %s\n", qUtf8Printable(arguments.join(u' ')), qUtf8Printable(failure.what));
        stop(game.process);
        return {};
    }
    return peak;
}

struct Case {
    const char *name;
    QStringList arguments;
    double scale; // for the splash's size on the screen
    QMap<QString, QString> environment = {};
    std::vector<double> mapped = {}, loaded = {};
    Peak peak = {};
};

// Start-ups of every case by turns, so that a busy moment of the machine
// falls on all alike, after one start of each that is not measured: the
// disk cache and the font cache warm up.
void measureStartUps(const QString &folder, QSize screen, std::vector<Case> &cases, int runs)
{
    for (Case &c : cases)
        startUp(folder, c.arguments, c.scale, c.environment);
    for (int run = 0; run < runs; ++run) {
        for (Case &c : cases) {
            if (const auto s = startUp(folder, c.arguments, c.scale, c.environment)) {
                c.mapped.push_back(s->mappedMs);
                c.loaded.push_back(s->loadedMs);
            }
        }
    }
    std::printf("start-up on a %d x %d screen, median of %d runs taken by turns (--mute):\n", screen.width(),
                screen.height(), runs);
    std::printf("  %-26s  %22s  %22s\n", "", "start to splash mapped", "start to load frmSplash");
    for (const Case &c : cases)
        std::printf("  %-26s  %19.1f ms  %19.1f ms   (%zu runs)\n", c.name, median(c.mapped), median(c.loaded),
                    c.mapped.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == u"--runs")
        runs = qMax(1, args.at(2).toInt());
    else if (args.size() != 1) {
        std::fprintf(stderr, "usage: bench_scale [--runs N]\n");
        return 2;
    }
    for (const char *tool : {"Xvfb", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "bench_scale: %s is not installed\n", tool);
            return 1;
        }
    }
    startClock(30 * 60'000);
    setShowSteps(false);

    QTemporaryDir folder;
    QProcess xvfb;
    int status = 0;
    try {
        if (!folder.isValid())
            fail(QStringLiteral("no temporary folder"));
        startXServer(xvfb, kScreen);
        e2e::makeProgramFolder(folder.path(), e2e::kPictures);

        std::vector<Case> cases = {{"--scale 1", {"--mute", "--scale", "1"}, 1},
                                   {"--scale 2", {"--mute", "--scale", "2"}, 2},
                                   {"fitted (2.25)", {"--mute"}, 2.25}};
        measureStartUps(folder.path(), kScreen, cases, runs);

        for (int i = 0; i < 2; ++i)
            cases[i].peak = wholeGame(folder.path(), cases[i].arguments);
        std::printf("peak resident memory over a whole game (VmHWM on the evaluation):\n");
        for (int i = 0; i < 2; ++i)
            std::printf("  %-14s  %6.1f MiB   at that moment: %s\n", cases[i].name, cases[i].peak.hwmMiB,
                        qUtf8Printable(cases[i].peak.detail));

        const double ratio = median(cases[1].mapped) / median(cases[0].mapped);
        const bool startOk = ratio <= 1.3;
        const bool memoryOk = cases[1].peak.hwmMiB > 0 && cases[1].peak.hwmMiB < 60;
        stop(xvfb);

        // The fitted start beside the one at --scale 1 on a common screen,
        // and beside the same scale chosen, which shows what drawing at 1.5
        // costs apart from the look at the screen. QT_FONT_DPI=96 changes
        // nothing on this screen but makes the game look through a second
        // application object, as every fitted start did before.
        startXServer(xvfb, kCommonScreen);
        std::vector<Case> common = {{"--scale 1", {"--mute", "--scale", "1"}, 1},
                                    {"fitted (1.5)", {"--mute"}, 1.5},
                                    {"--scale 1.5", {"--mute", "--scale", "1.5"}, 1.5},
                                    {"fitted, second application", {"--mute"}, 1.5, {{"QT_FONT_DPI", "96"}}}};
        measureStartUps(folder.path(), kCommonScreen, common, runs);
        const double fittedRatio = median(common[1].mapped) / median(common[0].mapped);
        const bool fittedOk = fittedRatio <= 1.15;

        std::printf("targets: start-up at --scale 2 within 1.3 x that at --scale 1: %.2f x, %s; "
                    "fitted within 1.15 x that at --scale 1 on %d x %d: %.2f x, %s; "
                    "peak at --scale 2 under 60 MiB: %.1f MiB, %s\n",
                    ratio, startOk ? "met" : "MISSED", kCommonScreen.width(), kCommonScreen.height(), fittedRatio,
                    fittedOk ? "met" : "MISSED", cases[1].peak.hwmMiB, memoryOk ? "met" : "MISSED");
    } catch (const Failure &failure) {
        std::printf("bench_scale: %s\n", qUtf8Printable(failure.what));
        status = 1;
    }
    stop(xvfb);
    return status;
}
