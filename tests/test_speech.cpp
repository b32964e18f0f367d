// The German voice: every shipped word gives clear speech of a sensible
// length; the pronunciation table is read in folder order, and nothing a
// teacher's table holds can crash, stall or drown the voice.
#include "TestSupport.h"
#include "speech/Aussprache.h"
#include "speech/Espeak.h"
#include "speech/Guidance.h"
#include "speech/Loudness.h"
#include "speech/TableFile.h"
#include "speech/TileSounds.h"
#include "speech/UtteranceQueue.h"
#include "startup/Program.h"
#include "words/FileNameWord.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <span>
#include <sys/stat.h>

namespace {

// Result of measure(). All three fields stay zero when no sample is louder than the quiet
// threshold, and the callers' lower bounds then reject such a buffer.
struct Measure {
    double seconds = 0;     // from the first to the last loud sample
    double rms = 0;         // over that stretch, full scale 1
    double longestGap = 0;  // longest quiet stretch inside it, seconds
};

Measure measure(const QByteArray &pcm, int rate)
{
    // Views the bytes as signed 16-bit mono samples. An odd trailing byte is dropped by the
    // division, so 44101 bytes give 22050 samples.
    const std::span<const qint16> s(reinterpret_cast<const qint16 *>(pcm.constData()), size_t(pcm.size()) / 2);
    // 300 of 32768 is about 0.0092 of full scale, and 20·log10(300/32768) is about -40.8 dB.
    constexpr int kQuiet = 300; // about -40 dB
    const auto loud = [](qint16 v) { return std::abs(int(v)) > kQuiet; };
    // The bounds are half-open, so last is one past the last loud sample.
    size_t first = 0, last = s.size();
    while (first < s.size() && !loud(s[first]))
        ++first;
    // This loop stops at first, so an all-quiet buffer ends with first equal to last equal to the
    // size.
    while (last > first && !loud(s[last - 1]))
        --last;
    Measure m;
    // Empty or all-quiet input returns the zero Measure instead of dividing by zero below.
    if (first >= last)
        return m;
    double sum = 0;
    size_t gap = 0, longest = 0;
    // The sum covers the whole trimmed stretch, quiet samples included. The gap counter resets on
    // each loud sample, and the stretch starts and ends loud, so only inner pauses count.
    for (size_t i = first; i < last; ++i) {
        sum += double(s[i]) * s[i];
        gap = loud(s[i]) ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    // For example, 11025 samples at 22050 Hz give 0.5 s.
    m.seconds = double(last - first) / rate;
    // The result is divided by 32768 so that a full-scale square wave measures 1.
    m.rms = std::sqrt(sum / double(last - first)) / 32768.0;
    m.longestGap = double(longest) / rate;
    return m;
}

// The file names of the shipped word pictures, in all their lists, by name.
QStringList shippedPictureNames()
{
    QStringList names;
    // Walks data/bilder and all its subfolders but keeps only bare file names, so one name found
    // in two subfolders is listed twice.
    for (QDirIterator it(PLIMBARO_SOURCE_DIR "/data/bilder", QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        names << QFileInfo(it.next()).fileName();
    // Sorting gives the data rows that use these names a fixed order from run to run.
    names.sort();
    return names;
}

void writeText(const QString &path, const QByteArray &text)
{
    // Creates the missing parent folders first, so callers can write straight into a fresh
    // plimbaro subfolder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // If the open fails, QVERIFY records the failure and returns from this helper only.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Counts the whole buffer, leading and trailing silence included, unlike measure(). For example,
// 44100 bytes at 22050 Hz give 1 s.
double seconds(const QByteArray &pcm, int rate) { return double(pcm.size()) / 2 / rate; }

} // namespace

// Qt Test runs the slots in declaration order. initTestCase starts the voice once and keeps its
// sample rate for every length check. cleanup runs after each test function and clears the program
// folder and XDG_DATA_HOME that a test may have set.
class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tests build their per-user folders as "<XDG_DATA_HOME>/plimbaro", so this name must
        // be set before any data folder is looked up.
        QCoreApplication::setApplicationName(startup::programName()); // ~/.local/share/plimbaro
        QString error;
        // Returns the sample rate, or a value of zero or less with the error filled in. Every
        // length below is divided by this rate.
        m_rate = speech::startEspeak(&error);
        QVERIFY2(m_rate > 0, qPrintable(error));
    }
    void cleanup()
    {
        // Passing an empty string clears the program folder. XDG_DATA_DIRS is not reset here; the
        // tests that set it unset it themselves.
        startup::setProgramFolder(QString());
        qunsetenv("XDG_DATA_HOME");
    }
    void cleanupTestCase() { speech::stopEspeak(); }

    void shippedWordSoundsClear_data();
    void shippedWordSoundsClear();
    void tableEntryReachesTheVoice();
    void tableIsReadInFolderOrder();
    void hostileLineIsLeftOut_data();
    void hostileLineIsLeftOut();
    void onlyPlainSmallFilesAreRead_data();
    void onlyPlainSmallFilesAreRead();
    void voiceSurvivesWhatItIsGiven_data();
    void voiceSurvivesWhatItIsGiven();
    void randomTablesReachTheVoiceSafely();
    void rateChangesTheLength();
    void utterancesWaitTheirTurn_data();
    void utterancesWaitTheirTurn();
    void phrasesTheTeacherCanChange_data();
    void phrasesTheTeacherCanChange();
    void shippedPhrasesAreSaid();
    void everyTileSoundsClearAndEquallyLoud_data();
    void everyTileSoundsClearAndEquallyLoud();
    void tileSoundsTheTeacherCanChange_data();
    void tileSoundsTheTeacherCanChange();
    void levelledWordsNeverClip();

private:
    // Samples per second reported by startEspeak. It stays zero until initTestCase succeeds.
    int m_rate = 0;
};

// Adds one row per distinct word, named after the word. Picture names for which wordFromFileName
// gives nothing are skipped, and a second name yielding the same word adds no row.
void TestSpeech::shippedWordSoundsClear_data()
{
    QTest::addColumn<QString>("word");
    QStringList words;
    for (const QString &name : shippedPictureNames()) {
        const auto word = words::wordFromFileName(name);
        if (word && !words.contains(*word))
            words << *word;
    }
    // At least 20 words are required, so a missing or empty data folder fails here and cannot pass
    // with no rows.
    QVERIFY(words.size() >= 20);
    for (const QString &w : words)
        QTest::newRow(qPrintable(w)) << w;
}

void TestSpeech::shippedWordSoundsClear()
{
    QFETCH(QString, word);
    // The table is read from the source data folder for each row. espeakInput returns the table's
    // entry, or the word itself when there is none (see Haus below).
    const QString input = speech::Pronunciations::read({PLIMBARO_SOURCE_DIR "/data"}).espeakInput(word);
    const Measure m = measure(speech::synthesize(input), m_rate);
    const QString what = QStringLiteral("%1 (\"%2\"): %3 s, RMS %4, gap %5 s")
                             .arg(word, input).arg(m.seconds).arg(m.rms).arg(m.longestGap);
    // The loud stretch must last 0.3 to 2.5 s, its RMS must be above 0.03 of full scale, and no
    // inner quiet stretch may exceed 0.4 s.
    QVERIFY2(m.seconds >= 0.3 && m.seconds <= 2.5, qPrintable(what));
    QVERIFY2(m.rms > 0.03, qPrintable(what));
    QVERIFY2(m.longestGap <= 0.4, qPrintable(what));
}

// An entry in phonemes is spoken as phonemes: the brackets are not read out
// and the sound differs from the plain spelling.
void TestSpeech::tableEntryReachesTheVoice()
{
    // Mond and Zebra must have bracketed phoneme entries in the shipped table. Haus must have
    // none, so it passes through unchanged.
    const speech::Pronunciations table = speech::Pronunciations::read({PLIMBARO_SOURCE_DIR "/data"});
    for (const QString &word : {QStringLiteral("Mond"), QStringLiteral("Zebra")}) {
        const QString input = table.espeakInput(word);
        QVERIFY2(input.startsWith("[[") && input.endsWith("]]"), qPrintable(input));
        const QByteArray fromTable = speech::synthesize(input);
        // Compares the raw samples, so any byte of difference counts as a different sound.
        QVERIFY(fromTable != speech::synthesize(word));
        QVERIFY2(measure(fromTable, m_rate).seconds < 1.5, qPrintable(word)); // not "Klammer auf ..."
    }
    QCOMPARE(table.espeakInput("Haus"), QString("Haus"));
}

void TestSpeech::tableIsReadInFolderOrder()
{
    // The program folder's table comes first. In it the comment line, the second Mond line, the
    // line without a tab and the empty value are all ignored. In the home table, Mond loses to the
    // program folder, the carriage return after Ihgel is stripped, and the UTF-8 key Bär matches.
    QTemporaryDir program, home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    startup::setProgramFolder(program.path());
    writeText(program.path() + "/aussprache.txt",
              "# Kommentar\tnicht gelesen\n"
              "Mond\t[[m'o:nt]]\n"
              "Mond\tMohnd\n"          // a second line for a word is ignored
              "Kaputt ohne Tabulator\n"
              "Leer\t\n");
    writeText(home.path() + "/plimbaro/aussprache.txt", "Mond\tMoond\nIgel\tIhgel\r\nBär\t[[b'E:6]]\n");
    const speech::Pronunciations table = speech::Pronunciations::readDataFolders();
    QCOMPARE(table.espeakInput("Mond"), QString("[[m'o:nt]]")); // the program folder comes first
    QCOMPARE(table.espeakInput("Igel"), QString("Ihgel"));
    QCOMPARE(table.espeakInput("Bär"), QString("[[b'E:6]]"));
    // An empty value falls back to the word itself, just as no line does.
    QCOMPARE(table.espeakInput("Leer"), QString("Leer"));
    QCOMPARE(table.espeakInput("Kaputt"), QString("Kaputt"));
    QCOMPARE(table.espeakInput("Haus"), QString("Haus"));
}

// A line the voice could choke on is left out with one warning naming the
// file and the line; a later good line for the word still counts.
void TestSpeech::hostileLineIsLeftOut_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("warning");
    // The warning text implies a limit of 100. With that limit the phoneme entry holds (100-4)/2 =
    // 48 pairs, which makes 96 + 4 = 100 characters.
    const QByteArray longest(speech::kMaxInputLength, 'a');
    const QByteArray phonemes = "[[" + QByteArray("a:").repeated((speech::kMaxInputLength - 4) / 2) + "]]";
    QTest::newRow("plain, at the limit") << longest << true << QString();
    QTest::newRow("plain, one over") << longest + 'a' << false << QString("Eintrag zu lang (101 Zeichen, höchstens 100)");
    QTest::newRow("phonemes, at the limit") << phonemes << true << QString();
    // Inserting one 'a' after the opening brackets makes the entry one character too long.
    QTest::newRow("phonemes, one over") << QByteArray("[[a") + phonemes.mid(2) << false << QString("Eintrag zu lang");
    // 180 pairs plus the brackets make 364 characters, far over the limit.
    QTest::newRow("phonemes that crash the library")
        << "[[" + QByteArray("a:").repeated(180) + "]]" << false << QString("Eintrag zu lang");
    QTest::newRow("the word 5,000 times") << QByteArray("Ball ").repeated(5000) << false << QString("Eintrag zu lang");
    QTest::newRow("escape") << QByteArray("Ba\x1b[31mll") << false << QString("Steuerzeichen U+001B");
    QTest::newRow("zero byte") << QByteArray("Ba\0ll", 5) << false << QString("Steuerzeichen U+0000");
    QTest::newRow("second tab") << QByteArray("Ba\tll") << false << QString("Steuerzeichen U+0009");
    QTest::newRow("zero-width space") << QByteArray("Ba\u200bll") << false << QString("Steuerzeichen U+200B");
    QTest::newRow("Hangul jamo") << QByteArray("Ba\u11eell") << false << QString("Zeichen U+11EE im Eintrag, das die Stimme nicht spricht");
    QTest::newRow("Cyrillic") << QByteArray("\u0411\u0430\u043b") << false << QString("Zeichen U+0411");
    QTest::newRow("soft hyphen") << QByteArray("Ba\u00adll") << false << QString("Steuerzeichen U+00AD");
    QTest::newRow("not UTF-8") << QByteArray("Ba\xffll") << false << QString("kein gültiges UTF-8");
}

void TestSpeech::hostileLineIsLeftOut()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, taken);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    writeText(folder.path() + "/aussprache.txt", "# Zeile 1\nBall\t" + entry + "\r\nBall\tBahl\n");
    testsupport::clearLog();
    const QString input = speech::Pronunciations::read({folder.path()}).espeakInput("Ball");
    const QStringList warnings = testsupport::logLines();
    if (taken) {
        // Accepted entries are returned exactly as written, decoded from UTF-8.
        QCOMPARE(input, QString::fromUtf8(entry));
        QCOMPARE(warnings, QStringList());
    } else {
        QCOMPARE(input, QString("Bahl"));
        QCOMPARE(warnings.size(), 1);
        // The warning is matched by prefix, "<path>, Zeile 2: <reason>". The text after the
        // reason, such as the character count, may vary. The suffix is checked on the next line.
        QVERIFY2(warnings.first().startsWith(folder.path() + "/aussprache.txt, Zeile 2: " + warning), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().endsWith(", übersprungen"), qPrintable(warnings.first()));
    }
}

// A pipe, a device, a folder or a huge file under the table's name is not
// read, and does not hold the voice up; the next folder's table still counts.
void TestSpeech::onlyPlainSmallFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    // kind picks what sits under the table's name in the first folder. An empty warning means that
    // table must be read like any other.
    QTest::newRow("named pipe") << "fifo" << "keine gewöhnliche Datei, nicht gelesen";
    QTest::newRow("link to /dev/zero") << "zero" << "keine gewöhnliche Datei, nicht gelesen";
    QTest::newRow("folder") << "folder" << "keine gewöhnliche Datei, nicht gelesen";
    QTest::newRow("over 1 MiB") << "huge" << "größer als 1024 KiB, nicht gelesen";
    QTest::newRow("exactly 1 MiB") << "full" << "";
}

void TestSpeech::onlyPlainSmallFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir first, second;
    const QString table = first.path() + "/aussprache.txt";
    const QByteArray entry = "Ball\tBahl\n";
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(table).constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", table));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(table));
    else
        writeText(table, entry + QByteArray(speech::kMaxTableBytes - entry.size() + (kind == "huge" ? 1 : 0), '#'));
    writeText(second.path() + "/aussprache.txt", "Ball\tBaal\nIgel\tIhgel\n");
    testsupport::clearLog();
    // Ball shows whether the first folder was read: Bahl if it was, Baal from the second if not.
    // Igel exists only in the second folder, so it proves that folder is read in every row.
    const speech::Pronunciations read = speech::Pronunciations::read({first.path(), second.path()});
    QCOMPARE(read.espeakInput("Ball"), QString(warning.isEmpty() ? "Bahl" : "Baal"));
    QCOMPARE(read.espeakInput("Igel"), QString("Ihgel"));
    // Exactly one warning, "<path>: <reason>", with no line number because the file is refused as
    // a whole.
    QCOMPARE(testsupport::logLines(), warning.isEmpty() ? QStringList() : QStringList{table + ": " + warning});
}

// Input at the limit, of the kinds that crash the library when longer,
// sounds; longer input is refused; no utterance lasts past its limit.
void TestSpeech::voiceSurvivesWhatItIsGiven_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("sounds");
    // Each accepted row reaches the limit or falls just under it. With n = 100: 48 pairs plus
    // brackets, 96 t's plus brackets, 20 "Ball " repeats, 25 umlaut groups, and 11 groups of 9
    // Latin letters (99 characters).
    const int n = speech::kMaxInputLength;
    QTest::newRow("phonemes a:") << "[[" + QString("a:").repeated((n - 4) / 2) + "]]" << true;
    QTest::newRow("phonemes t") << "[[" + QString("t").repeated(n - 4) + "]]" << true;
    QTest::newRow("letters") << QString("a").repeated(n) << true;
    QTest::newRow("words") << QString("Ball ").repeated(n / 5) << true;
    QTest::newRow("umlauts") << QString("äöüß").repeated(n / 4) << true;
    QTest::newRow("Latin letters of other languages") << QString("ÀçéñøłŒșẞ").repeated(n / 9) << true;
    // A refused input produces an empty sample buffer.
    QTest::newRow("one over") << QString("a").repeated(n + 1) << false;
    QTest::newRow("Hangul jamo, which the library reads after freeing it") << QString("Ball \u11ee") << false;
    QTest::newRow("Bengali digit") << QString("Ball \u09e6") << false;
    QTest::newRow("phonemes that crash the library") << "[[" + QString("a:").repeated(180) + "]]" << false;
}

void TestSpeech::voiceSurvivesWhatItIsGiven()
{
    QFETCH(QString, input);
    QFETCH(bool, sounds);
    const QByteArray samples = speech::synthesize(input);
    QCOMPARE(!samples.isEmpty(), sounds);
    // Every row, refused or not, must fit within kMaxUtteranceSeconds of samples.
    QVERIFY2(seconds(samples, m_rate) <= speech::kMaxUtteranceSeconds, qPrintable(QString::number(seconds(samples, m_rate))));
    // Twenty words run past the time limit, so the output must be cut within 0.1 s of it rather
    // than dropped or cut short.
    if (QTest::currentDataTag() == QLatin1String("words")) // twenty words: cut at the limit, not before
        QVERIFY(seconds(samples, m_rate) > speech::kMaxUtteranceSeconds - 0.1);
}

// Random tables: lines of random text, phonemes among them, and a few of
// raw bytes. Whatever the parser takes, the voice survives and stops in time.
void TestSpeech::randomTablesReachTheVoiceSafely()
{
    // Three fixed seeds keep each random table the same on every run, so a failure can be
    // repeated.
    constexpr int kLines = 80;
    const QString palette = QStringLiteral("[[]]:'_-,. aeioutnmschäöüßÄÖÜ@?!0123456789\\\"<>&;");
    for (quint32 seed : {1u, 2u, 3u}) {
        QRandomGenerator dice(seed);
        QByteArray text;
        for (int line = 0; line < kLines; ++line) {
            // Keys W0 to W79 let each line be looked up by its number afterwards.
            text += "W" + QByteArray::number(line) + '\t';
            // The upper bound is exclusive, so lengths run from 1 to 129, around the input limit.
            const int length = int(dice.bounded(1, 130));
            // One line in five is raw bytes from 1 to 255, never zero. These may hold tabs,
            // newlines or invalid UTF-8, so they can split or break the line.
            if (dice.bounded(5) == 0) {
                for (int i = 0; i < length; ++i)
                    text += char(dice.bounded(1, 256));
            } else {
                // Half the text lines open with "[[". Each character comes from the palette two
                // times in three; otherwise it comes from U+0020–U+024F 19 times in 20, and from
                // U+0250–U+2FFF the rest of the time.
                QString entry = dice.bounded(2) ? QStringLiteral("[[") : QString();
                for (int i = 0; i < length; ++i)
                    entry += dice.bounded(3) ? palette.at(dice.bounded(int(palette.size())))
                             : dice.bounded(20) ? QChar(char16_t(dice.bounded(0x20, 0x250)))
                                                : QChar(char16_t(dice.bounded(0x250, 0x3000)));
                text += entry.toUtf8();
            }
            text += '\n';
        }
        QTemporaryDir folder;
        writeText(folder.path() + "/aussprache.txt", text);
        const speech::Pronunciations table = speech::Pronunciations::read({folder.path()});
        int spoken = 0;
        for (int line = 0; line < kLines; ++line) {
            const QString word = "W" + QString::number(line);
            const QString input = table.espeakInput(word);
            // Whatever the parser keeps must respect the input limit, and its sound must respect
            // the time limit.
            QVERIFY(input.size() <= speech::kMaxInputLength);
            const QByteArray samples = speech::synthesize(input);
            QVERIFY(seconds(samples, m_rate) <= speech::kMaxUtteranceSeconds);
            // Counts lines the table replaced and the voice actually sounded. At least kLines/8 =
            // 10 are needed per seed.
            spoken += input != word && !samples.isEmpty();
        }
        QVERIFY2(spoken >= kLines / 8, qPrintable(QString::number(spoken))); // the voice was really tried
    }
}

void TestSpeech::rateChangesTheLength()
{
    QList<double> lengths;
    // The default rate comes first and is compared with 80 and 180 words per minute.
    for (int rate : {speech::kWordsPerMinute, 80, 180}) {
        speech::setWordsPerMinute(rate);
        lengths << seconds(speech::synthesize(QStringLiteral("Schmetterling")), m_rate);
    }
    // Restores the default so later tests measure lengths at the usual speed.
    speech::setWordsPerMinute(speech::kWordsPerMinute);
    // At 80 the word must be over 15% longer than at the default, and at the default over 30%
    // longer than at 180.
    QVERIFY2(lengths[1] > lengths[0] * 1.15 && lengths[0] > lengths[2] * 1.3,
             qPrintable(QStringLiteral("110: %1 s, 80: %2 s, 180: %3 s").arg(lengths[0]).arg(lengths[1]).arg(lengths[2])));
}

void TestSpeech::utterancesWaitTheirTurn_data()
{
    // Steps: "+text" says it, "-" ends what plays. Each step notes what
    // starts then ("" for nothing); at the end, what plays and waits.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<QString>("left"); // "playing | waiting ..."
    // Rows that show the rules: the word already playing restarts when added again; a word already
    // waiting is not queued twice; in "+a … +e", b is dropped and c, d, e stay waiting; ending
    // with nothing playing starts nothing.
    QTest::newRow("one after the other") << QStringList{"+Such dir ein Bild aus.", "+Haus", "-", "-"}
                                         << QStringList{"Such dir ein Bild aus.", "", "Haus", ""} << " | ";
    QTest::newRow("the same word again cuts it") << QStringList{"+Haus", "+Haus", "-"}
                                                 << QStringList{"Haus", "Haus", ""} << " | ";
    QTest::newRow("a repeat that waits is not doubled")
        << QStringList{"+Richtig!", "+Haus", "+Haus", "-", "-"} << QStringList{"Richtig!", "", "", "Haus", ""} << " | ";
    QTest::newRow("the word again while others wait")
        << QStringList{"+Haus", "+Versuch es noch einmal.", "+Haus"} << QStringList{"Haus", "", "Haus"}
        << "Haus | Versuch es noch einmal.";
    QTest::newRow("a few wait, the oldest go")
        << QStringList{"+a", "+b", "+c", "+d", "+e"} << QStringList{"a", "", "", "", ""} << "a | c d e";
    QTest::newRow("the end of nothing") << QStringList{"-"} << QStringList{""} << " | ";
}

void TestSpeech::utterancesWaitTheirTurn()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, starts);
    QFETCH(QString, left);
    speech::UtteranceQueue queue;
    QStringList started;
    for (const QString &step : steps) {
        // add() reports whether the text starts at once. finished() gives the utterance that
        // starts next, if there is one.
        if (step.startsWith(u'+'))
            started << (queue.add(step.mid(1)) ? step.mid(1) : QString());
        else
            started << queue.finished().value_or(speech::Utterance()).text;
    }
    QCOMPARE(started, starts);
    QStringList waiting;
    for (const speech::Utterance &utterance : queue.waiting())
        waiting << utterance.text;
    // An empty optional yields an empty text, so an idle queue prints as " | ".
    QCOMPARE(queue.playing().value_or(speech::Utterance()).text + " | " + waiting.join(u' '), left);
}

void TestSpeech::phrasesTheTeacherCanChange_data()
{
    // The teacher's file goes in XDG_DATA_HOME/plimbaro and the shipped one in
    // XDG_DATA_DIRS/plimbaro; the teacher's lines win key by key.
    QTest::addColumn<QByteArray>("teacher"); // the teacher's ansagen.txt; empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<QString>("tryAgain");
    QTest::newRow("shipped") << QByteArray() << "Mia" << "Du hast es geschafft, Mia!" << "Versuch es noch einmal.";
    QTest::newRow("the teacher's own, first")
        << QByteArray("auswertung\tSuper, {name}, bis morgen!\n") << "Mia" << "Super, Mia, bis morgen!"
        << "Versuch es noch einmal.";
    // In the phrase file an empty value silences the key. This differs from laute.txt, where an
    // empty value keeps the shipped sound.
    QTest::newRow("a key left silent") << QByteArray("nochmal\t\n") << "Mia" << "Du hast es geschafft, Mia!" << "";
    // A lone 0xE4 byte is invalid UTF-8, so the whole line is dropped and the shipped phrase
    // stays.
    QTest::newRow("a broken line: the shipped one")
        << QByteArray("nochmal\tNoch \xe4 mal\n") << "Mia" << "Du hast es geschafft, Mia!" << "Versuch es noch einmal.";
    // Brackets and angle brackets are removed from the name, while letters and the colon stay, so
    // "[[a:]]<b>Tom" becomes "a:bTom".
    QTest::newRow("a name is text, never phonemes or markup")
        << QByteArray() << "[[a:]]<b>Tom" << "Du hast es geschafft, a:bTom!" << "Versuch es noch einmal.";
    QTest::newRow("a name the voice cannot say") << QByteArray() << QString::fromUtf8("李") << "Du hast es geschafft, !"
                                                 << "Versuch es noch einmal.";
    // The name is inserted once. A placeholder inside it is not expanded again.
    QTest::newRow("a name like a placeholder") << QByteArray() << "{name}" << "Du hast es geschafft, {name}!"
                                               << "Versuch es noch einmal.";
}

void TestSpeech::phrasesTheTeacherCanChange()
{
    QFETCH(QByteArray, teacher);
    QFETCH(QString, name);
    QFETCH(QString, evaluation);
    QFETCH(QString, tryAgain);
    testsupport::ProgramFolder folder; // the installed game: no table beside the program
    QTemporaryDir home, system;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    QDir(system.path()).mkpath("plimbaro");
    writeText(system.path() + "/plimbaro/ansagen.txt",
              "nochmal\tVersuch es noch einmal.\nauswertung\tDu hast es geschafft, {name}!\n");
    if (!teacher.isEmpty()) {
        QDir(home.path()).mkpath("plimbaro");
        writeText(home.path() + "/plimbaro/ansagen.txt", teacher);
    }
    // Drops any phrases already held, so the folders set up above are the ones used.
    speech::forgetPhrases();
    QCOMPARE(speech::phrase(speech::Cue::Evaluation, name), evaluation);
    QCOMPARE(speech::phrase(speech::Cue::TryAgain), tryAgain);
    // Neither file has a Splash line, so phrase() returns an empty string.
    QCOMPARE(speech::phrase(speech::Cue::Splash), QString()); // no line: nothing said
    // Unset here because cleanup resets only XDG_DATA_HOME.
    qunsetenv("XDG_DATA_DIRS");
}

void TestSpeech::shippedPhrasesAreSaid()
{
    // Every occasion has its phrase, and the voice says each clearly.
    startup::setProgramFolder(QStringLiteral(PLIMBARO_SOURCE_DIR "/data"));
    speech::forgetPhrases();
    // Nine cues are checked. Each phrase's whole buffer must last more than 0.3 s and less than
    // the utterance limit.
    const QList<speech::Cue> cues = {speech::Cue::Splash,        speech::Cue::NameEntry, speech::Cue::NameMissing,
                                     speech::Cue::ChoosePicture, speech::Cue::TryAgain,  speech::Cue::WordRight,
                                     speech::Cue::NextRound,     speech::Cue::LastRound, speech::Cue::Evaluation};
    for (speech::Cue cue : cues) {
        const QString text = speech::phrase(cue, QStringLiteral("Jörg"));
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(int(cue))));
        const double length = seconds(speech::synthesize(text), m_rate);
        QVERIFY2(length > 0.3 && length < speech::kMaxUtteranceSeconds, qPrintable(text + QString(": %1 s").arg(length)));
    }
    // Forgets the phrases from the source data folder so later tests read their own folders.
    speech::forgetPhrases();
}

void TestSpeech::everyTileSoundsClearAndEquallyLoud_data()
{
    // Every tile the game ships, capitals too: the letters of data/c*.gif.
    QTest::addColumn<QString>("letters");
    // Captures everything between the leading 'c' and ".gif". Names containing '@' are skipped.
    const QRegularExpression tile(QStringLiteral("^c(.+)\\.gif$"));
    int count = 0;
    for (const QString &name : QDir(PLIMBARO_SOURCE_DIR "/data").entryList({"c*.gif"}, QDir::Files, QDir::Name)) {
        if (const QRegularExpressionMatch m = tile.match(name); m.hasMatch() && !name.contains(u'@')) {
            QTest::newRow(qPrintable(m.captured(1))) << m.captured(1);
            ++count;
        }
    }
    // The minimum is 2·26 + 2·3 + 1 + 2·6 = 71 tiles.
    QVERIFY(count >= 2 * 26 + 2 * 3 + 1 + 2 * 6);
}

void TestSpeech::everyTileSoundsClearAndEquallyLoud()
{
    QFETCH(QString, letters);
    startup::setProgramFolder(QStringLiteral(PLIMBARO_SOURCE_DIR "/data"));
    // Forgotten before and after, so this lookup reads the source data folder and leaves nothing
    // behind for the next row.
    speech::forgetSounds();
    const QString input = speech::soundInput(letters);
    speech::forgetSounds();
    QVERIFY2(!input.isEmpty(), qPrintable(letters));
    const QByteArray raw = speech::synthesize(input);
    // Only the levelled measure is asserted. The RMS before levelling is printed for comparison.
    const speech::Loudness before = speech::measureLoudness(raw, m_rate);
    const speech::Loudness after = speech::measureLoudness(speech::levelled(raw), m_rate);
    const QString what = QStringLiteral("%1 \"%2\": %3 s, RMS %4 -> %5, peak %6")
                             .arg(letters, input)
                             .arg(after.seconds, 0, 'f', 3)
                             .arg(before.rms, 0, 'f', 3)
                             .arg(after.rms, 0, 'f', 3)
                             .arg(after.peak, 0, 'f', 3);
    qInfo().noquote() << what;
    QVERIFY2(after.seconds >= 0.15 && after.seconds <= 1.0, qPrintable(what));
    // One loudness for all: within 3 dB below the target (where the peak
    // holds the gain back), never above it, never clipped.
    QVERIFY2(after.rms >= speech::kTargetRms * 0.7 && after.rms <= speech::kTargetRms * 1.02, qPrintable(what));
    QVERIFY2(after.peak <= speech::kMaxPeak + 0.001, qPrintable(what));
}

void TestSpeech::tileSoundsTheTeacherCanChange_data()
{
    QTest::addColumn<QByteArray>("teacher"); // the teacher's laute.txt; empty: none
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("input");
    // The shipped file defines m, sch and ä. A capital tile uses its small letter's sound unless
    // the teacher defines the capital itself. A teacher's small letter also covers the capital. qu
    // has no sound anywhere, so its result is empty.
    QTest::newRow("shipped") << QByteArray() << "m" << "[[mmm]]";
    QTest::newRow("a capital is its small letter") << QByteArray() << "M" << "[[mmm]]";
    QTest::newRow("a capital group") << QByteArray() << "Sch" << "[[SSS]]";
    QTest::newRow("a capital umlaut") << QByteArray() << QString::fromUtf8("Ä") << "[[E:]]";
    QTest::newRow("the teacher's own, first") << QByteArray("m\t[[mmmm]]\n") << "M" << "[[mmmm]]";
    QTest::newRow("a capital of the teacher's own") << QByteArray("M\t[[Em]]\n") << "M" << "[[Em]]";
    QTest::newRow("... which leaves the small one") << QByteArray("M\t[[Em]]\n") << "m" << "[[mmm]]";
    QTest::newRow("a new tile") << QByteArray("qu\t[[kvvv]]\n") << "Qu" << "[[kvvv]]";
    QTest::newRow("an empty line keeps the shipped sound") << QByteArray("m\t\n") << "m" << "[[mmm]]";
    QTest::newRow("a broken line: the shipped one") << QByteArray("m\t[[m\xe4]]\n") << "m" << "[[mmm]]";
    QTest::newRow("no sound") << QByteArray() << "qu" << "";
}

void TestSpeech::tileSoundsTheTeacherCanChange()
{
    QFETCH(QByteArray, teacher);
    QFETCH(QString, letters);
    QFETCH(QString, input);
    testsupport::ProgramFolder folder; // the installed game: no table beside the program
    QTemporaryDir home, system;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    // "\xc3\xa4" is ä in UTF-8, which the capital Ä row relies on. writeText creates the plimbaro
    // folder, so no mkpath is needed here.
    writeText(system.path() + "/plimbaro/laute.txt", "m\t[[mmm]]\nsch\t[[SSS]]\n\xc3\xa4\t[[E:]]\n");
    if (!teacher.isEmpty())
        writeText(home.path() + "/plimbaro/laute.txt", teacher);
    speech::forgetSounds();
    QCOMPARE(speech::soundInput(letters), input);
    speech::forgetSounds();
    qunsetenv("XDG_DATA_DIRS");
}

void TestSpeech::levelledWordsNeverClip()
{
    // Words are levelled too: the loudest shipped word and phrase keep their
    // headroom, and silence stays silent.
    startup::setProgramFolder(QStringLiteral(PLIMBARO_SOURCE_DIR "/data"));
    speech::forgetPhrases();
    // Collects the two longest-style phrases plus each shipped word's voice input. The table is
    // read again for every picture name.
    QStringList texts = {speech::phrase(speech::Cue::Evaluation, QStringLiteral("Jörg")),
                         speech::phrase(speech::Cue::TryAgain)};
    for (const QString &name : shippedPictureNames()) {
        if (const auto word = words::wordFromFileName(name))
            texts << speech::Pronunciations::read({PLIMBARO_SOURCE_DIR "/data"}).espeakInput(*word);
    }
    speech::forgetPhrases();
    for (const QString &text : texts) {
        // After levelling, the peak must stay within kMaxPeak and the RMS must stay above half the
        // target, about -6 dB.
        const speech::Loudness l = speech::measureLoudness(speech::levelled(speech::synthesize(text)), m_rate);
        QVERIFY2(l.peak <= speech::kMaxPeak + 0.001 && l.rms > speech::kTargetRms * 0.5,
                 qPrintable(text + QStringLiteral(": RMS %1, peak %2").arg(l.rms).arg(l.peak)));
    }
    // 2000 zero bytes are 1000 silent samples. Levelling must return them unchanged, adding no
    // gain and no noise.
    const QByteArray silence(2000, '\0');
    QCOMPARE(speech::levelled(silence), silence);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
