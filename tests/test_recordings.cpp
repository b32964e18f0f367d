// A teacher's own recordings: found by the tile's or the word's name in the
// data folders, handed to the voice with the word, and read into samples
// whatever the file is, never blocking on a pipe or a device.
#include "TestSupport.h"
#include "speech/RecordingFile.h"
#include "speech/Speaker.h"
#include "speech/TeacherRecordings.h"
#include "speech/TileSounds.h"
#include "startup/Program.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <vector>
#include <sys/stat.h>

namespace {

// Qt Test's QVERIFY only returns from this helper when the open fails, so the test is marked
// failed but the caller carries on; the file is closed and its bytes written when `file` leaves
// scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// `seconds` of a tone, its channels at the given amplitudes, in the format
// libsndfile is asked for.
void writeSound(const QString &path, int format, int rate, double seconds, const std::vector<double> &amplitudes)
{
    // SF_INFO starts zeroed; for writing, libsndfile needs only rate, channel count and format set
    // by the caller.
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = int(amplitudes.size());
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY2(file, sf_strerror(nullptr));
    // The frame count is truncated: 48000 Hz for 0.5 s gives 24000 frames, and 0 s gives a file
    // with a header and no frames.
    const int frames = int(rate * seconds);
    std::vector<double> samples;
    // Samples are interleaved frame by frame, one per channel, each a 440 Hz sine scaled by its
    // channel's amplitude, so a channel's RMS is its amplitude divided by √2.
    for (int i = 0; i < frames; ++i) {
        for (double amplitude : amplitudes)
            samples.push_back(amplitude * std::sin(2 * M_PI * 440 * i / rate));
    }
    // sf_writef_double counts frames, not samples, so stereo data still compares against `frames`.
    QCOMPARE(sf_writef_double(file, samples.data(), frames), sf_count_t(frames));
    sf_close(file);
}

// Reads the bytes as native 16-bit signed samples, takes the root of their mean square and divides
// by 32768 so full scale is 1; a 0.5 sine comes out near 0.354, and an empty buffer gives 0
// instead of dividing by zero.
double rmsOf(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    double sum = 0;
    // An odd trailing byte is left out by the integer division.
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        sum += double(s[i]) * s[i];
    return pcm.isEmpty() ? 0 : std::sqrt(sum / double(pcm.size() / 2)) / 32768;
}

// A voice that only keeps each utterance it is handed, so a test can compare them in order.
struct Recorder : speech::Speaker {
    QList<speech::Utterance> said;
    void say(const speech::Utterance &utterance) override { said << utterance; }
};

} // namespace

class TestRecordings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(startup::programName()); } // ~/.local/share/plimbaro
    // Runs after every test function and data row: the speaker pointer is cleared because the
    // Recorder in handedToTheVoice is a local that is gone once the test returns, and the two
    // forget calls keep one row from seeing another row's folders or sound table.
    void cleanup()
    {
        speech::setSpeaker(nullptr);
        speech::forgetRecordings();
        speech::forgetSounds();
    }
    void foundByName_data();
    void foundByName();
    void handedToTheVoice();
    void readIntoSamples_data();
    void readIntoSamples();
};

void TestRecordings::foundByName_data()
{
    // The `found` column names paths with "teacher/" and "shipped/" in place of the temporary
    // roots, so the rows do not depend on where those folders lie.
    QTest::addColumn<QStringList>("teacher");  // files in the teacher's data folder
    QTest::addColumn<QStringList>("shipped");  // files in the system's
    QTest::addColumn<bool>("word");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");        // "teacher/…", "shipped/…" or empty

    const QStringList none;
    // "laut-" files belong to tile sounds and "wort-" files to words; the name after the prefix is
    // what is looked up.
    QTest::newRow("a tile's sound") << QStringList{"laut-sch.wav"} << none << false << "sch" << "teacher/laut-sch.wav";
    // With no recording of its own, a capital tile falls back to its small letter's file.
    QTest::newRow("a capital tile said like its small letter")
        << QStringList{"laut-sch.wav"} << none << false << "Sch" << "teacher/laut-sch.wav";
    // When both spellings exist, the file whose case matches exactly wins.
    QTest::newRow("a capital with a recording of its own")
        << QStringList{"laut-sch.wav", "laut-Sch.ogg"} << none << false << "Sch" << "teacher/laut-Sch.ogg";
    QTest::newRow("a word") << none << QStringList{"wort-Frosch.ogg"} << true << "Frosch" << "shipped/wort-Frosch.ogg";
    // The teacher's folder is searched before the shipped one, even though the two files have
    // different endings.
    QTest::newRow("the teacher's before the shipped")
        << QStringList{"wort-Frosch.flac"} << QStringList{"wort-Frosch.wav"} << true << "Frosch"
        << "teacher/wort-Frosch.flac";
    // The ending is matched without regard to letter case.
    QTest::newRow("an ending in capitals") << QStringList{"laut-a.WAV"} << none << false << "a" << "teacher/laut-a.WAV";
    // The file name holds "a" followed by a combining diaeresis while the lookup asks for the
    // single precomposed "ä"; they must match, and the path found keeps the name as it is on disk.
    QTest::newRow("an umlaut as a Mac writes it")
        << QStringList{QString::fromUtf8("laut-a\u0308.opus")} << none << false << QString::fromUtf8("ä")
        << QString::fromUtf8("teacher/laut-a\u0308.opus");
    QTest::newRow("a word's recording is no tile's") << QStringList{"wort-s.wav"} << none << false << "s" << "";
    QTest::newRow("a tile's recording is no word's") << QStringList{"laut-Eis.wav"} << none << true << "Eis" << "";
    // Only sound endings count (wav, ogg, flac and opus appear in these rows); .txt, .mp3 and a
    // bare name are all rejected.
    QTest::newRow("not a sound file") << QStringList{"laut-m.txt", "laut-m.mp3", "laut-m"} << none << false << "m" << "";
    // The whole name must match: "Frosc" does not find "wort-Frosch.wav".
    QTest::newRow("another word's") << QStringList{"wort-Frosch.wav"} << none << true << "Frosc" << "";
    // An empty name finds nothing, even with a file named just "laut-.wav".
    QTest::newRow("no name after the prefix") << QStringList{"laut-.wav"} << none << false << "" << "";
}

void TestRecordings::foundByName()
{
    QFETCH(QStringList, teacher);
    QFETCH(QStringList, shipped);
    QFETCH(bool, word);
    QFETCH(QString, name);
    QFETCH(QString, found);
    testsupport::ProgramFolder program;
    QTemporaryDir home, system;
    // The XDG variables point the standard data locations at the two temporary folders: DATA_HOME
    // as the teacher's, DATA_DIRS as the shipped ones.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    // Each root gets a folder named after the application name set in initTestCase, and the row's
    // files go into it.
    for (const auto &[root, files] : {std::pair{home.path(), teacher}, std::pair{system.path(), shipped}}) {
        QDir(root).mkpath("plimbaro");
        for (const QString &file : files)
            writeFile(root + "/plimbaro/" + file, "RIFF");
    }
    // Called only after the files exist, so the lookup sees this row's folders.
    speech::forgetRecordings();
    const QString path = speech::recordingOf(word ? speech::Recorded::Word : speech::Recorded::Sound, name);
    QString shown = path;
    // An empty path stays empty after the replacements and so matches rows whose `found` is "".
    shown.replace(home.path() + "/plimbaro", "teacher").replace(system.path() + "/plimbaro", "shipped");
    QCOMPARE(shown, found);
}

// A pipe under a recording's name is not listed; words and tile sounds go to
// the voice with their recordings, phrases never, and a tile with a
// recording sounds even where the sound table has no line for it.
void TestRecordings::handedToTheVoice()
{
    testsupport::ProgramFolder program;
    QTemporaryDir home, system;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    // The teacher's folder with its trailing slash, so file names can be appended directly.
    const QString mine = home.path() + "/plimbaro/";
    QDir(home.path()).mkpath("plimbaro");
    // "Richtig!" has a recording, but it is said with sayPhrase below, and the expected utterance
    // carries no file for it.
    for (const char *file : {"wort-Frosch.ogg", "wort-Richtig!.wav", "laut-f.wav", "laut-x.wav"})
        writeFile(mine + QString::fromUtf8(file), "RIFF");
    // A pipe named like a tile's recording; opening it for reading would wait for a writer and
    // hang the test. It is expected to be skipped: "o" gets no utterance and no log line.
    QCOMPARE(::mkfifo(QFile::encodeName(mine + "laut-o.wav").constData(), 0600), 0);
    // A sound table line, tab-separated: tile "f" is spoken as "[[fff]]".
    writeFile(mine + "laute.txt", "f\t[[fff]]\n");
    speech::forgetRecordings();
    speech::forgetSounds();
    Recorder voice;
    speech::setSpeaker(&voice);
    // Clears the log so that logLines holds only the five lines produced by the calls below.
    testsupport::clearLog();

    speech::say("Frosch");
    speech::sayPhrase("Richtig!");
    // Capital "F" uses the small letter's table text and recording, while the log keeps "F" as it
    // was asked.
    speech::saySound("F");
    // "x" has no table line but has a recording, so the voice gets empty text with the file.
    speech::saySound("x");
    speech::saySound("o");
    // A word with no recording goes to the voice as text only.
    speech::say("Igel");

    const QList<speech::Utterance> expected = {
        {"Frosch", mine + "wort-Frosch.ogg"}, {"Richtig!"}, {"[[fff]]", mine + "laut-f.wav"},
        {"", mine + "laut-x.wav"}, {"Igel"}};
    QCOMPARE(voice.said, expected);
    QCOMPARE(testsupport::logLines(), (QStringList{"speak \"Frosch\"", "speak \"Richtig!\"", "sound \"F\"",
                                                   "sound \"x\"", "speak \"Igel\""}));
}

void TestRecordings::readIntoSamples_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds"); // how much is read
    QTest::addColumn<double>("rms");     // of the mono samples, full scale 1
    QTest::addColumn<QString>("error");

    // The RMS of a sine is its amplitude over √2.
    const double sine = 1 / std::sqrt(2.0);
    // Stereo channels at 0.5 and 0.1 are mixed to their mean, 0.3, so the expected RMS is 0.3/√2 ≈
    // 0.212.
    QTest::newRow("WAV, stereo, channels mixed") << "wav-stereo" << 48000 << 0.5 << 0.3 * sine << "";
    QTest::newRow("Ogg Vorbis") << "ogg" << 22050 << 1.0 << 0.5 * sine << "";
    QTest::newRow("FLAC") << "flac" << 44100 << 0.75 << 0.5 * sine << "";
    // The file holds 8 s (see readIntoSamples), but only 5 s are read: 16000 × 5 = 80000 samples,
    // 160000 bytes.
    QTest::newRow("a long one, cut at 5 s") << "wav-long" << 16000 << 5.0 << 0.5 * sine << "";
    // Every failing row expects rate 0 and no samples, and differs only in its message.
    QTest::newRow("text under a sound's name")
        << "text" << 0 << 0.0 << 0.0 << "keine Tondatei, die das Spiel lesen kann (WAV, OGG, Opus, FLAC)";
    QTest::newRow("an empty file") << "empty" << 0 << 0.0 << 0.0
                                   << "keine Tondatei, die das Spiel lesen kann (WAV, OGG, Opus, FLAC)";
    // A well-formed WAV with zero frames gets its own message, distinct from a file that is not
    // sound at all.
    QTest::newRow("a WAV without samples") << "wav-silent" << 0 << 0.0 << 0.0 << "enthält keinen Ton";
    // A pipe and a link to a device are refused before reading; /dev/zero would never end and a
    // pipe would block.
    QTest::newRow("a pipe") << "fifo" << 0 << 0.0 << 0.0 << "keine gewöhnliche Datei";
    QTest::newRow("a link to a device") << "device" << 0 << 0.0 << 0.0 << "keine gewöhnliche Datei";
    // For a missing file the message carries the system's error text in parentheses.
    QTest::newRow("missing") << "missing" << 0 << 0.0 << 0.0 << "nicht lesbar (No such file or directory)";
}

void TestRecordings::readIntoSamples()
{
    QFETCH(QString, kind);
    QFETCH(int, rate);
    QFETCH(double, seconds);
    QFETCH(double, rms);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The path has no ending, so the reader has to tell the format from the content rather than
    // the name.
    const QString path = dir.filePath("laut-a");
    if (kind == "wav-stereo")
        writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, seconds, {0.5, 0.1});
    else if (kind == "ogg")
        writeSound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, seconds, {0.5});
    else if (kind == "flac")
        writeSound(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, rate, seconds, {0.5});
    else if (kind == "wav-long")
        writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 8, {0.5});
    else if (kind == "wav-silent")
        writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 0, {0.5});
    else if (kind == "text")
        writeFile(path, "Frosch\tFrosch\n");
    else if (kind == "empty")
        writeFile(path, "");
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));

    // `why` stays empty on success; each failing row compares it to the whole message.
    QString why;
    const speech::Samples samples = speech::readRecording(path, &why);
    QCOMPARE(why, error);
    QCOMPARE(samples.rate, rate);
    // Samples are mono 16-bit, two bytes each; lround guards against rate × seconds landing just
    // below a whole number. For example, 22050 × 1.0 gives 44100 bytes, and the error rows give 0.
    QCOMPARE(samples.pcm.size(), qsizetype(std::lround(rate * seconds)) * 2);
    // The 0.01 tolerance allows for Vorbis's loss and 16-bit rounding; on failure the measured RMS
    // is printed.
    QVERIFY2(std::abs(rmsOf(samples.pcm) - rms) < 0.01, qPrintable(QString::number(rmsOf(samples.pcm))));
}

QTEST_GUILESS_MAIN(TestRecordings)
#include "test_recordings.moc"
