// The results record as a teacher uses it: the user's settings switch it
// on, a child plays a whole game in the real program on a 1366 x 768 screen
// under a window manager, and `plimbaro --ergebnisse` afterwards names the
// child, the five words and every wrong click with the tile that was due,
// exactly as the game's log has them. The record is the user's alone.
#include "Player.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace xsession;

// The limit handed to startClock for the whole run: 240,000 ms, four minutes.
constexpr int kWholeTestMs = 240'000;

// Each word becomes one picture file directly in the program folder, so every round draws from
// these five.
const QStringList kWords = {"Maus", "Eule", "Schaf", "Stern", "Käse"};

// What the report must say of the game, from the log: each round's word,
// then each wrong click with the tile due at that moment, which is the
// next tile of the word in spelling order after the correct ones so far.
QStringList fromTheLog(const QStringList &log)
{
    // A tiles line starts a new round: its word becomes the expected "Runde n" line, and its tile
    // list, parsed in spelling order, says which tile is due.
    const QRegularExpression tilesLine(QStringLiteral("^tiles \"(.+)\": (.*)$"));
    // Only the tag and the verdict matter here; the tile's index is matched by \d+ and dropped.
    const QRegularExpression clickLine(QStringLiteral("^click \\d+ \"(.+)\" (correct|wrong): "));
    QStringList expected;
    QList<e2e::Tile> tiles;
    // Correct clicks so far in this round, reset by each tiles line, so tiles.value(booked) is the
    // tile due next. Example: for tiles M, au, s, one correct click makes booked 1, and a wrong
    // click then reports "au" as due; past the end, value() gives an empty tag.
    int booked = 0;
    int round = 0;
    for (const QString &line : log) {
        if (const auto m = tilesLine.match(line); m.hasMatch()) {
            tiles = e2e::parseTiles(m.captured(2));
            booked = 0;
            expected << QStringLiteral("Runde %1: %2").arg(++round).arg(m.captured(1));
        } else if (const auto c = clickLine.match(line); c.hasMatch()) {
            // A correct click only moves on the tile due; a wrong one adds a line in the report's
            // own wording and German quotes, so both lists can be compared as text.
            if (c.captured(2) == u"correct")
                ++booked;
            else
                expected << QStringLiteral("falsch: „%1“ statt „%2“").arg(c.captured(1), tiles.value(booked).tag);
        }
    }
    return expected;
}

// The same lines from the report, without their times and indents.
QStringList fromTheReport(const QString &report)
{
    // Keeps the text between the indent and the time. Example: "  Runde 2: Eule (3,4 s)" gives
    // "Runde 2: Eule"; the time takes digits and a decimal comma.
    const QRegularExpression roundLine(QStringLiteral("^\\s+(Runde \\d: .+) \\([\\d,]+ s\\)$"));
    // Same for a wrong click, whose time reads "(nach 1,2 s)".
    const QRegularExpression wrongLine(QStringLiteral("^\\s+(falsch: „.+“ statt „.+“) \\(nach [\\d,]+ s\\)$"));
    QStringList lines;
    // Lines that match neither pattern, such as the header and the game's summary line, are
    // dropped, leaving the same shape that fromTheLog builds.
    for (const QString &line : report.split(u'\n')) {
        if (const auto m = roundLine.match(line); m.hasMatch())
            lines << m.captured(1);
        else if (const auto w = wrongLine.match(line); w.hasMatch())
            lines << w.captured(1);
    }
    return lines;
}

// Runs the program copied into `folder` with --ergebnisse and returns its standard output as
// UTF-8; it fails, with standard error in the message, unless the program ends normally with
// status 0 within 30 s.
QString runReport(const QString &folder, const QProcessEnvironment &env)
{
    QProcess report;
    report.setProcessEnvironment(env);
    report.start(folder + QStringLiteral("/plimbaro"), {QStringLiteral("--ergebnisse")});
    if (!report.waitForFinished(30'000) || report.exitStatus() != QProcess::NormalExit || report.exitCode() != 0)
        fail(QStringLiteral("plimbaro --ergebnisse failed: ") + QString::fromUtf8(report.readAllStandardError()));
    return QString::fromUtf8(report.readAllStandardOutput());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(kWholeTestMs);
    // Without these tools the test ends with status 77 instead of failing.
    if (!toolsInstalled({"Xvfb", "xdotool", "setxkbmap", "import", "xprop", "xwininfo", "openbox"}))
        return 77;
    setArtifactsFolder(QStringLiteral(PLIMBARO_BINARY_DIR "/e2e-artifacts"));
    QTemporaryDir folder;
    QProcess xvfb;
    QProcess windowManager;
    Game game;
    int status = 0;
    try {
        if (!folder.isValid())
            fail(QStringLiteral("no temporary folder"));
        say(QStringLiteral("X server on %1, 1366 x 768").arg(startXServer(xvfb, {1366, 768})));
        useGermanKeymap();
        startWindowManager(windowManager);

        // The words are used as picture names as they are, with no list folder above them.
        QStringList pictures;
        for (const QString &word : kWords)
            pictures << word;
        e2e::makeProgramFolder(folder.path(), pictures);
        const QString config = folder.path() + QStringLiteral("/config");
        const QString data = folder.path() + QStringLiteral("/data");
        QDir().mkpath(config + QStringLiteral("/plimbaro"));
        QFile conf(config + QStringLiteral("/plimbaro/plimbaro.conf"));
        // [Protokoll] Aktiv=ja in the user's own settings switches the record on.
        if (!conf.open(QIODevice::WriteOnly) || conf.write("[Protokoll]\nAktiv=ja\n") < 0)
            fail(QStringLiteral("cannot write the settings file"));
        conf.close();
        // The user's settings point to the file just written, the machine-wide settings folder
        // lies inside the temporary folder, and the record goes under `data`, so neither the game
        // nor the report touches the real user's files.
        const QMap<QString, QString> env = {{QStringLiteral("XDG_CONFIG_HOME"), config},
                                            {QStringLiteral("XDG_CONFIG_DIRS"), folder.path() + QStringLiteral("/etc")},
                                            {QStringLiteral("XDG_DATA_HOME"), data}};

        say(QStringLiteral("---- a child plays with the record on"));
        startGame(game, folder.path(), env);
        const Rect board = e2e::enterName(game, e2e::waitForSplash(game), QStringLiteral("Ida"));
        e2e::Player player(game, board);
        player.noScreenshots();
        player.playToTheEnd(QStringLiteral("Ida"));
        // Reads the lines the game wrote last, so the counts below see the whole game.
        game.readLines();
        // The game must log one recorded line for each of the five rounds and exactly one for the
        // end of the game.
        if (game.lines().filter(QRegularExpression(QStringLiteral("^recorded round \\d "))).size() != 5
            || game.lines().filter(QRegularExpression(QStringLiteral("^recorded end of game .*: Richtige "))).size() != 1)
            fail(QStringLiteral("the game did not log five rounds and its end as recorded"));

        say(QStringLiteral("---- the teacher reads the record"));
        // The report runs with the same three XDG variables as the game, so it reads the record
        // the game wrote.
        QProcessEnvironment reportEnv = QProcessEnvironment::systemEnvironment();
        for (auto it = env.begin(); it != env.end(); ++it)
            reportEnv.insert(it.key(), it.value());
        const QString report = runReport(folder.path(), reportEnv);
        // The record lies under XDG_DATA_HOME, and the report must name the file it reads.
        const QString file = data + QStringLiteral("/plimbaro/ergebnisse.sqlite");
        if (!report.contains(file))
            fail(QStringLiteral("the report does not say it reads %1:\n%2").arg(file, report));
        // The counts come from the Player's own tally of its clicks, not from the log.
        const QRegularExpression gameLine(
            QStringLiteral("Spiel von Ida am .*: %1 Richtige, %2 Fehler").arg(player.correct).arg(player.wrong));
        if (!gameLine.match(report).hasMatch())
            fail(QStringLiteral("the report does not name Ida's game with its counts:\n") + report);
        const QStringList expected = fromTheLog(game.lines());
        const QStringList reported = fromTheReport(report);
        // The lists must match line for line and in order: every round's word and every wrong
        // click with the tile that was due.
        if (reported != expected)
            fail(QStringLiteral("the report's rounds and wrong clicks:\n  %1\nthe log's:\n  %2")
                     .arg(reported.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  "))));
        // Ties the log to the Player's tally as well, so an error shared by the log and the report
        // would still show.
        if (expected.filter(QStringLiteral("falsch: ")).size() != player.wrong)
            fail(QStringLiteral("the log shows %1 wrong clicks, the child made %2")
                     .arg(expected.filter(QStringLiteral("falsch: ")).size())
                     .arg(player.wrong));
        say(QStringLiteral("%1 lines of the report match the log").arg(reported.size()));
        // Group and others may have no read permission on the record file.
        if (QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther))
            fail(QStringLiteral("others may read the record"));
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        reportFailure(failure, {&game}, QStringLiteral("records-failure"));
        status = 1;
    }
    // These run after a pass and after a failure alike: the game first, then the window manager,
    // then the X server.
    stop(game.process);
    stop(windowManager);
    stop(xvfb);
    return status;
}
