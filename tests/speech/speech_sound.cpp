// The word as a child hears it. A PulseAudio server of this test's own plays
// into a null sink whose monitor parec records, while the real program runs
// in an X server of its own: the word must sound when its tiles appear, on a
// click on the pot and when it is spelt, and nowhere else; with --mute the
// game logs no speech and the recording stays silent. The voice comes back
// when the sound server is killed mid-word and started again, and a whole
// game with a teacher's broken pronunciation tables plays to its end. Each
// event is marked by how much had been recorded when its log line came, and
// the samples after the mark are measured. In a whole game with the shipped
// phrases and tile sounds and a teacher's recordings, every utterance of the
// log is found in the recording, in order and whole, and nothing else
// (SPEECH_SOUND_KEEP=folder keeps that recording and what was expected).
#include "BoardPlaces.h"
#include "Player.h"
#include "SoundServer.h"
#include "XSession.h"
#include "HeardUtterances.h"

#include "speech/Aussprache.h"
#include "speech/Espeak.h"
#include "speech/Loudness.h"
#include "speech/RecordingFile.h"
#include "speech/TeacherRecordings.h"
#include "speech/TileSounds.h"
#include "startup/Program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace xsession;

// Well below the ctest timeout, so that this program ends a hanging game and
// cleans up after itself.
constexpr int kWholeTestMs = 430'000;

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

// The whole game's pictures: every word has an e, so the teacher's
// recording of its sound is heard in every round.
const QStringList kHeardGameWords = {"Eule", "Igel", "Stern", "Besen", "Ente"};
// A teacher recorded these words.
const QStringList kRecordedWords = {QStringLiteral("Igel"), QStringLiteral("Stern")};
// The loudness over time of what was heard and of what was played agree
// this well (correlation) when they are the same utterance: measured 0.90
// to 1.00, where a word cut off or heard with another gave 0.6 or less.
constexpr double kSameShape = 0.8;
// A tile's sound lasts a fifth of a second, 20 steps of 10 ms, and espeak-ng
// renders a trilled r a little differently each time: measured 0.76 to 1.00.
constexpr double kSameShapeShort = 0.7;
// How often the test renders each utterance to find the one the game played.
constexpr int kRenderings = 6;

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

    // Until nothing has sounded for half a second.
    void waitForQuiet()
    {
        const QDeadlineTimer deadline(remainingMs(15'000));
        for (;;) {
            const int now = nowMs();
            if (now > 500 && loudest(now - 500, now) <= kQuiet)
                return;
            if (m_parec.state() == QProcess::NotRunning || deadline.hasExpired())
                fail(QStringLiteral("the voice did not fall silent"));
            pause(50);
        }
    }

    QByteArray samples() const
    {
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read the recording"));
        return f.readAll();
    }

    // The loudest 50 ms window between the two times, as RMS.
    double loudest(int fromMs, int toMs) const
    {
        const QByteArray bytes = samples();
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
    const QString pilz = e2e::shippedPicture(QStringLiteral("Pilz"));
    if (pilz.isEmpty())
        fail(QStringLiteral("no Pilz picture in the shipped set"));
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("/bilder/Pilz%1.").arg(i) + QFileInfo(pilz).suffix();
        if (!QFile::copy(pilz, folder + name))
            fail(QStringLiteral("cannot copy %1").arg(name));
    }
}

void clickOnBoard(const Rect &board, QPoint at) { click(board.at(at)); }

// From the splash screen to the tiles of the first round, a picture of
// Pilz clicked; returns the board and the tiles line.
Rect toFirstTiles(Game &game, QRegularExpressionMatch *laid)
{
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
    *laid = game.waitFor(QStringLiteral("tiles \"(.*)\": (.*)"), 30'000);
    if (laid->captured(1) != u"Pilz")
        fail(QStringLiteral("the round's word is \"%1\"").arg(laid->captured(1)));
    return board;
}

// The game has played what the test wanted and still runs: it is ended.
void endRunningGame(Game &game)
{
    if (game.process.state() == QProcess::NotRunning)
        fail(QStringLiteral("the game ended on its own"));
    stop(game.process);
    game.readLines();
}

// Spelt in order; a correct tile glides away before the next click.
void spell(Game &game, const Rect &board, const QString &tiles)
{
    for (const QString &item : tiles.split(u' ', Qt::SkipEmptyParts)) {
        const int cell = item.section(u'=', 0, 0).toInt();
        const QString tag = item.section(u'=', 1);
        clickOnBoard(board, kTileCells[cell] + QPoint(kTileSize / 2, kTileSize / 2));
        game.waitFor(QStringLiteral("click %1 \"%2\" correct: .*").arg(cell).arg(tag));
        pause(700);
    }
}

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
        QRegularExpressionMatch laid;
        const Rect board = toFirstTiles(game, &laid);
        const int tilesMs = recording.nowMs();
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

        spell(game, board, laid.captured(2));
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
        endRunningGame(game);
    } catch (const Failure &) {
        game.readLines();
        stop(game.process);
        throw;
    }
}


// The sound server is killed while a word plays and started again on the
// same socket, as desktops do when a headset is plugged in: the game goes
// on, and the next words are heard again.
void voiceComesBack(const QString &folder, SoundServer &server, const QString &soundDir)
{
    say(QStringLiteral("---- the sound server killed mid-word and started again"));
    makeProgramFolder(folder);
    auto recording = std::make_unique<Recording>(folder + QStringLiteral("/before.raw"));
    Game game;
    try {
        startGame(game, folder, {{QStringLiteral("PLIMBARO_SEED"), QStringLiteral("5")}});
        QRegularExpressionMatch laid;
        const Rect board = toFirstTiles(game, &laid);
        const QString speak = QStringLiteral("speak \"Pilz\"");
        game.waitFor(speak);
        recording->expectWord(recording->nowMs(), QStringLiteral("before the sound server went"));

        say(QStringLiteral("click on the pot; the sound server is killed while the word plays"));
        clickOnBoard(board, kPotCentre);
        game.waitFor(speak);
        pause(200);
        recording.reset();
        server.kill();
        pause(1000);
        if (!server.start(soundDir))
            fail(QStringLiteral("the sound server does not start again"));
        recording = std::make_unique<Recording>(folder + QStringLiteral("/after.raw"));
        // A child clicks again a few seconds later.
        pause(3000);
        for (const QPoint &at : {kPotCentre + QPoint(10, 5), kPotCentre + QPoint(-10, -5)}) {
            say(QStringLiteral("click on the pot after the sound server came back"));
            clickOnBoard(board, at);
            game.waitFor(speak);
            recording->expectWord(recording->nowMs(), QStringLiteral("after the sound server came back"));
        }
        spell(game, board, laid.captured(2));
        game.waitFor(speak);
        recording->expectWord(recording->nowMs(), QStringLiteral("when the word was complete"));
        game.waitFor(QStringLiteral("load frmRichtig"));
        endRunningGame(game);
    } catch (const Failure &) {
        game.readLines();
        stop(game.process);
        throw;
    }
}

// A teacher's pronunciation tables at their worst: entries that crash or
// drown the speech library, control characters, random bytes, a named pipe
// and a link to /dev/zero under the table's name. The whole game plays to
// its end with every word judged, and the program ends.
void wholeGameWithBrokenTables(const QString &folder)
{
    say(QStringLiteral("---- a whole game with broken pronunciation tables"));
    e2e::makeProgramFolder(folder, e2e::kPictures);
    QByteArray table;
    for (const QString &picture : e2e::kPictures) {
        const QByteArray word = picture.toUtf8();
        table += word + "\t[[" + QByteArray("a:").repeated(180) + "]]\n";
        table += word + '\t' + (word + ' ').repeated(5000) + '\n';
        table += word + "\t" + word + "\x1b[31m\n";
        table += word + "\t" + word + "\u11ee\n";
    }
    QRandomGenerator dice(18);
    for (int line = 0; line < 40; ++line) {
        for (int i = int(dice.bounded(1, 200)); i > 0; --i)
            table += char(dice.bounded(1, 256));
        table += '\n';
    }
    QFile file(folder + QStringLiteral("/aussprache.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size())
        fail(QStringLiteral("cannot write the table"));
    file.close();
    const QString home = folder + QStringLiteral("/home");
    const QString system = folder + QStringLiteral("/system");
    QDir().mkpath(home + QStringLiteral("/plimbaro"));
    QDir().mkpath(system + QStringLiteral("/plimbaro"));
    if (::mkfifo(QFile::encodeName(home + QStringLiteral("/plimbaro/aussprache.txt")).constData(), 0600) != 0
        || !QFile::link(QStringLiteral("/dev/zero"), system + QStringLiteral("/plimbaro/aussprache.txt")))
        fail(QStringLiteral("cannot make the pipe and the link"));

    Recording recording(folder + QStringLiteral("/monitor.raw"));
    const int startMs = recording.nowMs();
    Game game;
    try {
        startGame(game, folder,
                  {{QStringLiteral("PLIMBARO_SEED"), QStringLiteral("7")},
                   {QStringLiteral("XDG_DATA_HOME"), home},
                   {QStringLiteral("XDG_DATA_DIRS"), system}});
        const Rect board = e2e::enterName(game, e2e::waitForSplash(game), QStringLiteral("Ida"));
        e2e::Player player(game, board);
        player.noScreenshots();
        player.playToTheEnd(QStringLiteral("Ida"));
    } catch (const Failure &) {
        game.readLines();
        stop(game.process);
        throw;
    }
    const QStringList &lines = game.lines();
    const qsizetype spoken = lines.filter(QRegularExpression(QStringLiteral("^speak "))).size();
    const qsizetype leftOut = lines.filter(QRegularExpression(QStringLiteral("aussprache\\.txt, Zeile \\d+: .*, übersprungen$"))).size();
    const qsizetype notRead = lines.filter(QRegularExpression(QStringLiteral("aussprache\\.txt: keine gewöhnliche Datei, nicht gelesen$"))).size();
    say(QStringLiteral("%1 words said, %2 table lines left out, %3 tables not read").arg(spoken).arg(leftOut).arg(notRead));
    if (spoken < 10 || leftOut < 4 * e2e::kPictures.size() || notRead != 2)
        fail(QStringLiteral("expected 10 words said, every broken line left out and two tables not read"));
    const double rms = recording.loudest(startMs, recording.nowMs());
    say(QStringLiteral("the whole game: loudest RMS %1").arg(rms, 0, 'f', 0));
    if (rms < kLoud)
        fail(QStringLiteral("no word heard in the whole game"));
}

// ---- a whole game, every utterance heard -----------------------------------

// What a teacher puts beside the game: her own voice for two words (in Ogg
// Vorbis, saying more than the word, so that the voice's word would not
// match) and for the sound of e (a WAV at another rate, in stereo), and a
// text file under the name of the sound of l.
void writeTeachersRecordings(const QString &folder)
{
    QDir().mkpath(folder);
    const auto write = [&](const QString &name, int format, int rate, int channels, const QByteArray &pcm) {
        SF_INFO info {};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE *file = sf_open(QFile::encodeName(folder + u'/' + name).constData(), SFM_WRITE, &info);
        if (!file)
            fail(QStringLiteral("cannot write %1: %2").arg(name, QString::fromUtf8(sf_strerror(nullptr))));
        const sf_count_t frames = pcm.size() / 2 / channels;
        sf_writef_short(file, reinterpret_cast<const short *>(pcm.constData()), frames);
        sf_close(file);
    };
    QString error;
    const int rate = speech::startEspeak(&error);
    if (rate <= 0)
        fail(QStringLiteral("no voice in the test: %1").arg(error));
    for (const QString &word : kRecordedWords)
        write(QStringLiteral("wort-%1.ogg").arg(word), SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, 1,
              speech::synthesize(QStringLiteral("Die %1 ist schön").arg(word)));
    // Two swells of a hum, 0.6 s at 44.1 kHz.
    QByteArray hum(44100 * 6 / 10 * 2 * 2, Qt::Uninitialized);
    auto *frames = reinterpret_cast<qint16 *>(hum.data());
    for (int i = 0; i < 44100 * 6 / 10; ++i) {
        const double t = i / 44100.0;
        const double swell = std::pow(std::sin(M_PI * t / 0.3), 2);
        frames[2 * i] = frames[2 * i + 1] = qint16(8000 * swell * std::sin(2 * M_PI * 160 * t));
    }
    write(QStringLiteral("laut-e.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, hum);
    QFile text(folder + QStringLiteral("/laut-l.wav"));
    if (!text.open(QIODevice::WriteOnly) || text.write("l\t[[lll]]\n") < 0)
        fail(QStringLiteral("cannot write laut-l.wav"));
}

// The samples the game plays for each `speak` and `sound` line, worked out
// with the game's own tables and recordings in the same folders: a
// teacher's recording where it reads, else the voice's synthesis, levelled.
QList<heard::Expected> expectedUtterances(const QString &programFolder, const QString &dataHome, const QString &dataDirs,
                                          const QStringList &lines)
{
    // The game's data folders, while the tables and recordings are read.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs));
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", oldHome);
        qputenv("XDG_DATA_DIRS", oldDirs);
    });
    startup::setProgramFolder(programFolder);
    speech::forgetRecordings();
    speech::forgetSounds();
    const speech::Pronunciations table = speech::Pronunciations::readDataFolders();
    QString error;
    const int voiceRate = speech::startEspeak(&error);
    const QRegularExpression said(QStringLiteral("^(speak|sound) \"(.*)\"$"));
    QList<heard::Expected> expected;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = said.match(line);
        if (!m.hasMatch())
            continue;
        const bool sound = m.captured(1) == u"sound";
        const QString what = m.captured(2);
        const QString text = sound ? speech::soundInput(what) : what;
        const QString recording =
            speech::recordingOf(sound ? speech::Recorded::Sound : speech::Recorded::Word, what);
        speech::Samples samples;
        if (!recording.isEmpty())
            samples = speech::readRecording(recording, &error);
        if (!samples.pcm.isEmpty()) {
            expected << heard::Expected{line, {speech::levelled(samples.pcm)}, samples.rate};
            continue;
        }
        QList<QByteArray> renderings;
        for (int i = 0; i < kRenderings; ++i) {
            const QByteArray pcm = speech::levelled(speech::synthesize(table.espeakInput(text)));
            if (!renderings.contains(pcm))
                renderings << pcm;
        }
        expected << heard::Expected{line, renderings, voiceRate};
    }
    return expected;
}

// A whole game with the shipped phrases and tile sounds and a teacher's
// recordings, played at a child's pace. Every `speak` and `sound` line of
// the log is heard in the recording, in order, whole and at one loudness,
// a recording in place of the voice where there is one; every tile's sound
// lasts 0.15-1.0 s; nothing else sounds.
void wholeGameHeard(const QString &folder)
{
    say(QStringLiteral("---- a whole game: every utterance heard"));
    e2e::makeProgramFolder(folder, kHeardGameWords);
    for (const char *table : {"ansagen.txt", "laute.txt", "aussprache.txt"}) {
        if (!QFile::copy(QStringLiteral(PLIMBARO_BINARY_DIR "/") + QString::fromLatin1(table),
                         folder + u'/' + QString::fromLatin1(table)))
            fail(QStringLiteral("cannot copy %1").arg(QString::fromLatin1(table)));
    }
    const QString home = folder + QStringLiteral("/home");
    const QString system = folder + QStringLiteral("/system");
    QDir().mkpath(system);
    writeTeachersRecordings(home + QStringLiteral("/plimbaro"));

    Recording recording(folder + QStringLiteral("/monitor.raw"));
    Game game;
    try {
        startGame(game, folder,
                  {{QStringLiteral("PLIMBARO_SEED"), QStringLiteral("11")},
                   {QStringLiteral("XDG_DATA_HOME"), home},
                   {QStringLiteral("XDG_DATA_DIRS"), system}});
        game.waitFor(QStringLiteral("load frmSplash"), 30'000);
        const Rect splash = waitForWindow(game.process.processId(), 656, 475, QStringLiteral("splash"));
        recording.waitForQuiet(); // the greeting, heard to its end
        const Rect board = e2e::enterName(game, splash, QStringLiteral("Ida"));
        e2e::Player player(game, board);
        player.noScreenshots();
        // A child who listens: each click waits until the voice is quiet.
        player.beforeClick = [&recording] { recording.waitForQuiet(); };
        player.beforeEnde = [&recording] { recording.waitForQuiet(); };
        player.playToTheEnd(QStringLiteral("Ida"));
    } catch (const Failure &) {
        game.readLines();
        stop(game.process);
        throw;
    }
    recording.waitUntil(recording.nowMs() + 1000);

    const QList<heard::Expected> expected = expectedUtterances(folder, home, system, game.lines());
    const heard::Result result = heard::findInOrder(expected, recording.samples(), kRate, kQuiet);
    if (const QString keep = qEnvironmentVariable("SPEECH_SOUND_KEEP"); !keep.isEmpty()) {
        QFile::copy(folder + QStringLiteral("/monitor.raw"), keep + QStringLiteral("/monitor.raw"));
        for (int i = 0; i < expected.size(); ++i) {
            QFile f(keep + QStringLiteral("/%1-%2.raw").arg(i).arg(expected[i].rate));
            f.open(QIODevice::WriteOnly);
            f.write(expected[i].renderings.value(0));
        }
    }
    QStringList faults;
    int recorded = 0;
    for (const heard::Found &f : result.found) {
        const bool sound = f.line.startsWith(u"sound");
        say(QStringLiteral("%1 ms: %2, %3 ms long: match %4, level %5, heard %6 s at RMS %7")
                .arg(f.startMs, 6).arg(f.line).arg(f.lengthMs).arg(f.match, 0, 'f', 3)
                .arg(f.levelRatio, 0, 'f', 2).arg(f.seconds, 0, 'f', 2).arg(f.rms, 0, 'f', 3));
        if (f.match < (sound ? kSameShapeShort : kSameShape))
            faults << QStringLiteral("%1 does not sound as it should (match %2)").arg(f.line).arg(f.match, 0, 'f', 3);
        if (f.levelRatio < 0.6 || f.levelRatio > 1.6)
            faults << QStringLiteral("%1 at %2 times its loudness").arg(f.line).arg(f.levelRatio, 0, 'f', 2);
        if (sound && (f.seconds < 0.15 || f.seconds > 1.0 || f.rms < 0.02))
            faults << QStringLiteral("%1: %2 s at RMS %3").arg(f.line).arg(f.seconds, 0, 'f', 2).arg(f.rms, 0, 'f', 3);
    }
    for (const QString &line : game.lines()) {
        for (const QString &word : kRecordedWords)
            recorded += line == QStringLiteral("speak \"%1\"").arg(word);
        recorded += line == QStringLiteral("sound \"e\"");
    }
    const qsizetype warned = game.lines().filter(QRegularExpression(QStringLiteral(
        "^Aufnahme .*/laut-l\\.wav: keine Tondatei, die das Spiel lesen kann \\(WAV, OGG, Opus, FLAC\\), die Stimme spricht$"))).size();
    const qsizetype lSounds = game.lines().filter(QRegularExpression(QStringLiteral("^sound \"l\"$"))).size();
    say(QStringLiteral("%1 utterances logged, %2 heard in order; %3 of them a teacher's recording; %4 warning(s) for the broken one")
            .arg(expected.size()).arg(result.found.size()).arg(recorded).arg(warned));
    if (!result.missing.isEmpty())
        faults << QStringLiteral("not heard: %1").arg(result.missing);
    if (result.extraMs >= 0)
        faults << QStringLiteral("sound at %1 ms that no log line explains").arg(result.extraMs);
    if (recorded < 5)
        faults << QStringLiteral("only %1 words and sounds of a teacher's recording, not one a round").arg(recorded);
    // (With this seed Eule or Igel is spelt, so l sounds.)
    if (lSounds == 0 || warned != 1)
        faults << QStringLiteral("%1 sounds of l, %2 warnings for its broken recording").arg(lSounds).arg(warned);
    if (!faults.isEmpty())
        fail(faults.join(QStringLiteral("; ")));
}

// plimbaro --check --vorlesen: after the report every word of the folder is
// said, one after the other and each whole, as the terminal names it.
void checkReadsWordsAloud(const QString &folder)
{
    say(QStringLiteral("---- plimbaro --check --vorlesen"));
    e2e::makeProgramFolder(folder, e2e::kPictures);
    if (!QFile::copy(QStringLiteral(PLIMBARO_BINARY_DIR "/aussprache.txt"), folder + QStringLiteral("/aussprache.txt")))
        fail(QStringLiteral("cannot copy aussprache.txt"));
    const QString empty = folder + QStringLiteral("/leer");
    QDir().mkpath(empty);
    Recording recording(folder + QStringLiteral("/monitor.raw"));
    QProcess check;
    dieWithParent(check);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), empty);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), empty);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), empty);
    check.setProcessEnvironment(env);
    check.start(folder + QStringLiteral("/plimbaro"), {QStringLiteral("--check"), QStringLiteral("--vorlesen")});
    if (!check.waitForFinished(remainingMs(60'000)) || check.exitCode() != 0)
        fail(QStringLiteral("--check --vorlesen ended with %1: %2")
                 .arg(check.exitCode())
                 .arg(QString::fromUtf8(check.readAllStandardError())));
    recording.waitUntil(recording.nowMs() + 1000);
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    const QRegularExpression named(QStringLiteral("^  \\d+/\\d+ (\\S+)"), QRegularExpression::MultilineOption);
    QStringList lines;
    QStringList words;
    for (auto it = named.globalMatch(out); it.hasNext();) {
        const QString word = it.next().captured(1);
        words << word;
        lines << QStringLiteral("speak \"%1\"").arg(word);
    }
    say(QStringLiteral("named on the terminal: %1").arg(words.join(u' ')));
    if (words.size() < 7)
        fail(QStringLiteral("only %1 words named:\n%2").arg(words.size()).arg(out));
    const QList<heard::Expected> expected = expectedUtterances(folder, empty, empty, lines);
    const heard::Result result = heard::findInOrder(expected, recording.samples(), kRate, kQuiet);
    for (const heard::Found &f : result.found) {
        say(QStringLiteral("%1 ms: %2, match %3").arg(f.startMs, 6).arg(f.line).arg(f.match, 0, 'f', 3));
        if (f.match < kSameShape)
            fail(QStringLiteral("%1 does not sound as it should").arg(f.line));
    }
    if (!result.missing.isEmpty() || result.extraMs >= 0)
        fail(QStringLiteral("not heard: %1; sound no word explains at %2 ms").arg(result.missing).arg(result.extraMs));
    say(QStringLiteral("%1 words named, %1 heard in order").arg(result.found.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(startup::programName()); // the game's data folders
    startClock(kWholeTestMs);
    if (!toolsInstalled({"Xvfb", "xdotool", "pulseaudio", "pactl", "parec"}))
        return 77;
    QTemporaryDir soundDir;
    QTemporaryDir folder;
    QTemporaryDir muteFolder;
    QTemporaryDir comeBackFolder;
    QTemporaryDir wholeGameFolder;
    QTemporaryDir heardFolder;
    QTemporaryDir readAloudFolder;
    QProcess xvfb;
    int status = 0;
    try {
        if (!soundDir.isValid() || !folder.isValid() || !muteFolder.isValid() || !comeBackFolder.isValid()
            || !wholeGameFolder.isValid() || !heardFolder.isValid() || !readAloudFolder.isValid())
            fail(QStringLiteral("no temporary folder"));
        SoundServer server;
        if (!server.start(soundDir.path())) {
            std::printf("SKIP: no PulseAudio server starts here\n");
            return 77;
        }
        say(QStringLiteral("PulseAudio with a null sink at %1").arg(soundDir.path()));
        say(QStringLiteral("X server on %1").arg(startXServer(xvfb)));
        checkReadsWordsAloud(readAloudFolder.path());
        wholeGameHeard(heardFolder.path());
        playOneRound(folder.path(), false);
        playOneRound(muteFolder.path(), true);
        wholeGameWithBrokenTables(wholeGameFolder.path());
        voiceComesBack(comeBackFolder.path(), server, soundDir.path());
        say(QStringLiteral("PASS"));
    } catch (const Failure &failure) {
        say(QStringLiteral("FAIL: ") + failure.what);
        status = 1;
    }
    stop(xvfb);
    speech::stopEspeak();
    return status;
}
