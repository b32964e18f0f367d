// How quickly a word sounds: the time from say() to the sound device's first
// read of the word's samples, median over the shipped words, beside the
// synthesis alone; then the time from start to the splash being loaded, with
// the voice and with --mute (median of 11 runs of the real program,
// offscreen). Plays into a PulseAudio null sink of its own, so it needs
// `pulseaudio` but no sound card, and every wait has a limit:
//   build/tools/bench/bench_speech
#include "SoundServer.h"
#include "XSession.h"
#include "startup/Program.h"
#include "speech/Aussprache.h"
#include "speech/Espeak.h"
#include "speech/EspeakSpeaker.h"
#include "words/FileNameWord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double maximum(const std::vector<double> &v) { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); }

// Start to the splash's load line, in milliseconds; none if it never came.
std::optional<double> startUp(const QString &program, bool mute)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plimbaro.window=true"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program, mute ? QStringList{"--mute"} : QStringList{});
    QByteArray out;
    std::optional<double> ms;
    const QDeadlineTimer deadline(10'000);
    while (!ms && !deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += p.readAll();
        if (out.contains("load frmSplash"))
            ms = double(clock.nsecsElapsed()) / 1e6;
    }
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

// The word names of the shipped pictures, each once, in file order.
QStringList shippedWords()
{
    QStringList words;
    for (const QString &name : QDir(PLIMBARO_BINARY_DIR "/bilder").entryList(QDir::Files, QDir::Name)) {
        const auto word = words::wordFromFileName(name);
        if (word && !words.contains(*word))
            words << *word;
    }
    return words;
}

// The synthesis alone, on this thread, for comparison. It must come before
// the voice: the library can be ended only once in a process, and the
// voice ends it.
void measureSynthesis(const QStringList &words)
{
    std::vector<double> synthesis;
    if (speech::startEspeak(nullptr) > 0) {
        const speech::Pronunciations table = speech::Pronunciations::readDataFolders();
        for (const QString &word : words) {
            QElapsedTimer clock;
            clock.start();
            speech::synthesize(table.espeakInput(word));
            synthesis.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("synthesis alone: median %.1f ms, max %.1f ms\n", median(synthesis), maximum(synthesis));
    std::fflush(stdout);
}

// say() to the sound device's first read: each word from a quiet device,
// then words said while the one before still plays.
void measureVoice(const QStringList &words)
{
    speech::EspeakSpeaker voice;
    QElapsedTimer clock;
    std::atomic<qint64> firstFrameNs{-1};
    QObject::connect(&voice, &speech::EspeakSpeaker::firstFrame, &voice,
                     [&](const QString &) { firstFrameNs = clock.nsecsElapsed(); }, Qt::DirectConnection);
    // The game warms the voice up while the splash shows; so does this,
    // and one word goes through before the measurement.
    voice.warmUp();
    // The time to the first read, or none within 3 s; then the word
    // plays on for `playMs`.
    const auto sayAndWait = [&](const QString &word, int playMs) -> std::optional<double> {
        firstFrameNs = -1;
        clock.start();
        voice.say(word);
        const QDeadlineTimer deadline(3000);
        while (firstFrameNs < 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 ns = firstFrameNs;
        const QDeadlineTimer playing(playMs);
        while (!playing.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return ns < 0 ? std::nullopt : std::optional<double>(double(ns) / 1e6);
    };
    // A word is over within 2 s: each one starts from a quiet device,
    // as in the game where the tiles appear.
    sayAndWait(QStringLiteral("Haus"), 2000);
    std::vector<double> latencies;
    for (const QString &word : words) {
        if (const auto ms = sayAndWait(word, 2000))
            latencies.push_back(*ms);
        else
            std::printf("no first read for \"%s\" within 3 s\n", qUtf8Printable(word));
    }
    std::printf("say() to the device's first read: median %.1f ms, max %.1f ms over %zu of %lld words\n",
                median(latencies), maximum(latencies), latencies.size(), qlonglong(words.size()));
    // A word said while the one before still plays (a quick click on the pot).
    std::vector<double> cutOff;
    for (const QString &word : words.mid(0, 10)) {
        if (const auto ms = sayAndWait(word, 300))
            cutOff.push_back(*ms);
    }
    std::printf("said while the one before still played: first read for %zu of %lld words, median %.1f ms\n",
                cutOff.size(), qlonglong(qMin<qsizetype>(10, words.size())), median(cutOff));
    std::fflush(stdout);
}

// Start to the splash loaded, with the voice and with --mute.
void measureStartUp()
{
    const QString program = QStringLiteral(PLIMBARO_BINARY_DIR "/plimbaro");
    for (bool mute : {false, true}) {
        std::vector<double> times;
        for (int i = 0; i < 11; ++i) {
            if (const auto ms = startUp(program, mute))
                times.push_back(*ms);
        }
        std::printf("start to splash loaded%s: median %.1f ms over %zu of 11 runs\n", mute ? " (--mute)" : "",
                    median(times), times.size());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    xsession::startClock(3'600'000);
    QTemporaryDir soundDir;
    SoundServer server;
    // Before the application: Qt Multimedia connects to the server it names.
    if (!soundDir.isValid() || !server.start(soundDir.path())) {
        std::fprintf(stderr, "bench_speech: no PulseAudio server starts here\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(startup::programName());
    startup::setProgramFolder(QStringLiteral(PLIMBARO_BINARY_DIR));
    const QStringList words = shippedWords();
    measureSynthesis(words);
    measureVoice(words);
    measureStartUp();
    return 0;
}
