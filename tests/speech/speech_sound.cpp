// The word as a child hears it. A PulseAudio server of this test's own plays
// into a null sink whose monitor parec records, while the real program runs
// in an X server of its own: the word must sound when its tiles appear, on a
// click on the pot and when it is spelt, and nowhere else; with --mute the
// game logs no speech and the recording stays silent. Each event is marked
// by how much had been recorded when its log line came, and the samples
// after the mark are measured.
#include "BoardPlaces.h"
#include "SoundServer.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

using namespace xsession;

// Well below the ctest timeout, so that this program ends a hanging game and
// cleans up after itself.
constexpr int kWholeTestMs = 100'000;

constexpr int kRate = 22050;
constexpr int kWindowMs = 50;
// The null sink's monitor gives exact zeros while nothing plays; a spoken
// word has windows far above this.
constexpr double kQuiet = 30;
constexpr double kLoud = 300;
// How long after its log line a word must have sounded, and how much of
// the recording before the line still counts (parec's buffering).
constexpr int kHearMs = 2000;
constexpr int kLeadMs = 200;

using namespace boardplaces;
const QPoint kPotCentre(208 / 2, 416 + 176 / 2);

// ---- the sound server and the recording ------------------------------------

// The sink's monitor as 16-bit mono samples, in a file that grows in real time.
class Recording {
public:
    explicit Recording(const QString &file) : m_file(file)
    {
        dieWithParent(m_parec);
        m_parec.setStandardOutputFile(file);
        m_parec.start(QStringLiteral("parec"), {"-d", SoundServer::kMonitor, "--format=s16le",
                                                 "--rate=" + QString::number(kRate), "--channels=1",
                                                 "--latency-msec=20"});
        const QDeadlineTimer deadline(remainingMs(10'000));
        while (nowMs() < kWindowMs) {
            if (m_parec.state() == QProcess::NotRunning || deadline.hasExpired())
                fail(QStringLiteral("parec records nothing"));
            pause(20);
        }
    }
    ~Recording() { stop(m_parec); }

    // How much has been recorded: the time of now on the recording.
    int nowMs() const { return int(QFileInfo(m_file).size() / 2 * 1000 / kRate); }

    void waitUntil(int ms)
    {
        const QDeadlineTimer deadline(remainingMs(ms - nowMs() + 10'000));
        while (nowMs() < ms) {
            if (m_parec.state() == QProcess::NotRunning || deadline.hasExpired())
                fail(QStringLiteral("the recording stopped at %1 ms").arg(nowMs()));
            pause(20);
        }
    }

    // The loudest 50 ms window between the two times, as RMS.
    double loudest(int fromMs, int toMs) const
    {
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read the recording"));
        const QByteArray bytes = f.readAll();
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
        const qsizetype count = bytes.size() / 2;
        const qsizetype window = kRate * kWindowMs / 1000;
        double loudest = 0;
        for (qsizetype start = qMax<qsizetype>(0, qsizetype(fromMs) * kRate / 1000);
             start + window <= qMin<qsizetype>(count, qsizetype(toMs) * kRate / 1000); start += window) {
            double sum = 0;
            for (qsizetype i = start; i < start + window; ++i)
                sum += double(samples[i]) * samples[i];
            loudest = qMax(loudest, std::sqrt(sum / double(window)));
        }
        return loudest;
    }

    void expectSilence(int fromMs, int toMs, const QString &when) const
    {
        const double rms = loudest(fromMs, toMs);
        say(QStringLiteral("%1 ms to %2 ms (%3): loudest RMS %4").arg(fromMs).arg(toMs).arg(when).arg(rms, 0, 'f', 0));
        if (rms > kQuiet)
            fail(QStringLiteral("sound %1 (RMS %2)").arg(when).arg(rms, 0, 'f', 0));
    }

    // The word after a `speak` line marked at `markMs`.
    void expectWord(int markMs, const QString &when)
    {
        waitUntil(markMs + kHearMs);
        const double rms = loudest(markMs - kLeadMs, markMs + kHearMs);
        say(QStringLiteral("%1 ms on (%2): loudest RMS %3").arg(markMs).arg(when).arg(rms, 0, 'f', 0));
        if (rms < kLoud)
            fail(QStringLiteral("no word heard %1 (RMS %2)").arg(when).arg(rms, 0, 'f', 0));
    }

private:
    QString m_file;
    QProcess m_parec;
};

// ---- the game ---------------------------------------------------------------

// Five pictures of one word, so the round's word is known whichever is drawn.
void makeProgramFolder(const QString &folder)
{
    copyProgram(folder);
    QDir(folder).mkdir(QStringLiteral("bilder"));
    const QDir shipped(QStringLiteral(PLIMBARO_BINARY_DIR "/bilder"));
    const QStringList files = shipped.entryList({"Pilz.*", "Pilz?.*"}, QDir::Files);
    if (files.isEmpty())
        fail(QStringLiteral("no Pilz picture in %1").arg(shipped.path()));
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("/bilder/Pilz%1.").arg(i) + QFileInfo(files.first()).suffix();
        if (!QFile::copy(shipped.filePath(files.first()), folder + name))
            fail(QStringLiteral("cannot copy %1").arg(name));
    }
}

void clickOnBoard(const Rect &board, QPoint at) { click(board.at(at)); }

// One round of Pilz, spelt without mistakes; with the voice, each of its
// five words (two of them quickly one after the other) is heard after its
// `speak` line and the rest is silent.
void playOneRound(const QString &folder, bool mute)
{
    say(mute ? QStringLiteral("---- with --mute") : QStringLiteral("---- with the voice"));
    makeProgramFolder(folder);
    Recording recording(folder + QStringLiteral("/monitor.raw"));
    const int startMs = recording.nowMs();
    Game game;
    try {
        startGame(game, folder, {{QStringLiteral("PLIMBARO_SEED"), QStringLiteral("5")}},
                  mute ? QStringList{"--mute"} : QStringList{});
        const qint64 pid = game.process.processId();
        game.waitFor(QStringLiteral("load frmSplash"), 30'000);
        const Rect splash = waitForWindow(pid, 656, 475, QStringLiteral("splash"));
        key(splash, QStringLiteral("space"));
        game.waitFor(QStringLiteral("unload frmSplash"));
        const Rect start = waitForWindow(pid, 800, 600, QStringLiteral("name entry"));
        type(start, QStringLiteral("Ida"));
        key(start, QStringLiteral("Return"));
        game.waitFor(QStringLiteral("unload frmStart"));
        game.waitFor(QStringLiteral("load frmOberflaeche"));
        game.waitFor(QStringLiteral("round 1: .*"));
        pause(500);
        const Rect board = waitForWindow(pid, 800, 600, QStringLiteral("board"));

        say(QStringLiteral("click on a picture"));
        clickOnBoard(board, {kPictureLefts[0] + kPictureSize / 2, kPictureTop + kPictureSize / 2});
        const QRegularExpressionMatch laid = game.waitFor(QStringLiteral("tiles \"(.*)\": (.*)"), 30'000);
        const int tilesMs = recording.nowMs();
        if (laid.captured(1) != u"Pilz")
            fail(QStringLiteral("the round's word is \"%1\"").arg(laid.captured(1)));
        recording.expectSilence(startMs, tilesMs - kLeadMs, QStringLiteral("before the tiles appeared"));

        const QString speak = QStringLiteral("speak \"Pilz\"");
        int markMs = tilesMs;
        if (!mute) {
            game.waitFor(speak);
            markMs = recording.nowMs();
            recording.expectWord(markMs, QStringLiteral("when the tiles appeared"));
        }
        recording.waitUntil(markMs + kHearMs);
        const int potMs = recording.nowMs();
        recording.expectSilence(markMs + kHearMs - 300, potMs, QStringLiteral("before the pot was clicked"));

        say(QStringLiteral("click on the pot"));
        clickOnBoard(board, kPotCentre);
        if (!mute) {
            game.waitFor(speak);
            markMs = recording.nowMs();
            recording.expectWord(markMs, QStringLiteral("after a click on the pot"));
        } else {
            recording.waitUntil(potMs + kHearMs);
        }

        // Two clicks on the pot 0.3 s apart: the second word cuts off the
        // first and is heard to its end.
        // (Each at another place: xdotool's mousemove --sync onto the
        // pointer's own place waits for ever.)
        say(QStringLiteral("two quick clicks on the pot"));
        clickOnBoard(board, kPotCentre + QPoint(10, 5));
        pause(300);
        clickOnBoard(board, kPotCentre + QPoint(-10, -5));
        if (!mute) {
            game.waitFor(speak);
            game.waitFor(speak);
            markMs = recording.nowMs();
            recording.waitUntil(markMs + kHearMs);
            const double rms = recording.loudest(markMs + 250, markMs + 650);
            say(QStringLiteral("%1 ms on (the second of two quick words): loudest RMS %2").arg(markMs).arg(rms, 0, 'f', 0));
            if (rms < kLoud)
                fail(QStringLiteral("the second of two quick words was not heard (RMS %1)").arg(rms, 0, 'f', 0));
        } else {
            recording.waitUntil(recording.nowMs() + kHearMs);
        }

        // Spelt in order; a correct tile glides away before the next click.
        for (const QString &item : laid.captured(2).split(u' ', Qt::SkipEmptyParts)) {
            const int cell = item.section(u'=', 0, 0).toInt();
            const QString tag = item.section(u'=', 1);
            clickOnBoard(board, kTileCells[cell] + QPoint(kTileSize / 2, kTileSize / 2));
            game.waitFor(QStringLiteral("click %1 \"%2\" correct: .*").arg(cell).arg(tag));
            pause(700);
        }
        const int spelt = recording.nowMs();
        if (!mute) {
            recording.expectSilence(markMs + kHearMs, spelt - kLeadMs, QStringLiteral("while the tiles were clicked"));
            game.waitFor(speak);
            markMs = recording.nowMs();
            recording.expectWord(markMs, QStringLiteral("when the word was complete"));
        }
        game.waitFor(QStringLiteral("load frmRichtig"));
        recording.waitUntil(recording.nowMs() + (mute ? kHearMs : 300));

        game.readLines();
        const qsizetype spoken = game.lines().filter(QRegularExpression(QStringLiteral("^speak "))).size();
        if (spoken != (mute ? 0 : 5))
            fail(QStringLiteral("%1 speak lines in the log").arg(spoken));
        if (mute)
            recording.expectSilence(startMs, recording.nowMs(), QStringLiteral("in the whole muted game"));
        if (game.process.state() == QProcess::NotRunning)
            fail(QStringLiteral("the game ended on its own"));
        stop(game.process);
        game.readLines();
    } catch (const Failure &) {
        game.readLines();
        stop(game.process);
        throw;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startClock(kWholeTestMs);
    for (const char *tool : {"Xvfb", "xdotool", "pulseaudio", "pactl", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s is not installed\n", tool);
            return 77;
        }
    }
    QTemporaryDir soundDir;
    QTemporaryDir folder;
    QTemporaryDir muteFolder;
    QProcess xvfb;
    int status = 0;
    try {
        if (!soundDir.isValid() || !folder.isValid() || !muteFolder.isValid())
            fail(QStringLiteral("no temporary folder"));
        SoundServer server;
        if (!server.start(soundDir.path())) {
            std::printf("SKIP: no PulseAudio server starts here\n");
            return 77;
        }
        say(QStringLiteral("PulseAudio with a null sink at %1").arg(soundDir.path()));
        say(QStringLiteral("X server on %1").arg(startXServer(xvfb)));
        playOneRound(folder.path(), false);
        playOneRound(muteFolder.path(), true);
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        say(QStringLiteral("FAIL: ") + failure.what);
        status = 1;
    }
    stop(xvfb);
    return status;
}
