// The German voice: every shipped word gives clear speech of a sensible
// length, and the pronunciation table is read in folder order.
#include "TestSupport.h"
#include "platform/Program.h"
#include "speech/Aussprache.h"
#include "speech/Espeak.h"
#include "words/FileNameWord.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <span>

namespace {

struct Measure {
    double seconds = 0;     // from the first to the last loud sample
    double rms = 0;         // over that stretch, full scale 1
    double longestGap = 0;  // longest quiet stretch inside it, seconds
};

Measure measure(const QByteArray &pcm, int rate)
{
    const std::span<const qint16> s(reinterpret_cast<const qint16 *>(pcm.constData()), size_t(pcm.size()) / 2);
    constexpr int kQuiet = 300; // about -40 dB
    const auto loud = [](qint16 v) { return std::abs(int(v)) > kQuiet; };
    size_t first = 0, last = s.size();
    while (first < s.size() && !loud(s[first]))
        ++first;
    while (last > first && !loud(s[last - 1]))
        --last;
    Measure m;
    if (first >= last)
        return m;
    double sum = 0;
    size_t gap = 0, longest = 0;
    for (size_t i = first; i < last; ++i) {
        sum += double(s[i]) * s[i];
        gap = loud(s[i]) ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    m.seconds = double(last - first) / rate;
    m.rms = std::sqrt(sum / double(last - first)) / 32768.0;
    m.longestGap = double(longest) / rate;
    return m;
}

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(platform::programName()); // ~/.local/share/plimbaro
        QString error;
        m_rate = speech::startEspeak(&error);
        QVERIFY2(m_rate > 0, qPrintable(error));
    }
    void cleanup() { platform::setProgramFolder(QString()); }

    void shippedWordSoundsClear_data();
    void shippedWordSoundsClear();
    void tableEntryReachesTheVoice();
    void tableIsReadInFolderOrder();

private:
    int m_rate = 0;
};

void TestSpeech::shippedWordSoundsClear_data()
{
    QTest::addColumn<QString>("word");
    QStringList words;
    for (const QString &name : QDir(PLIMBARO_SOURCE_DIR "/data/bilder").entryList(QDir::Files, QDir::Name)) {
        const auto word = rules::wordFromFileName(name);
        if (word && !words.contains(*word))
            words << *word;
    }
    QVERIFY(words.size() >= 20);
    for (const QString &w : words)
        QTest::newRow(qPrintable(w)) << w;
}

void TestSpeech::shippedWordSoundsClear()
{
    QFETCH(QString, word);
    platform::setProgramFolder(PLIMBARO_SOURCE_DIR "/data");
    const QString input = speech::espeakInput(word);
    const Measure m = measure(speech::synthesize(input), m_rate);
    const QString what = QStringLiteral("%1 (\"%2\"): %3 s, RMS %4, gap %5 s")
                             .arg(word, input).arg(m.seconds).arg(m.rms).arg(m.longestGap);
    QVERIFY2(m.seconds >= 0.3 && m.seconds <= 2.5, qPrintable(what));
    QVERIFY2(m.rms > 0.03, qPrintable(what));
    QVERIFY2(m.longestGap <= 0.4, qPrintable(what));
}

// An entry in phonemes is spoken as phonemes: the brackets are not read out
// and the sound differs from the plain spelling.
void TestSpeech::tableEntryReachesTheVoice()
{
    platform::setProgramFolder(PLIMBARO_SOURCE_DIR "/data");
    for (const QString &word : {QStringLiteral("Mond"), QStringLiteral("Zebra")}) {
        const QString input = speech::espeakInput(word);
        QVERIFY2(input.startsWith("[[") && input.endsWith("]]"), qPrintable(input));
        const QByteArray fromTable = speech::synthesize(input);
        QVERIFY(fromTable != speech::synthesize(word));
        QVERIFY2(measure(fromTable, m_rate).seconds < 1.5, qPrintable(word)); // not "Klammer auf ..."
    }
    QCOMPARE(speech::espeakInput("Haus"), QString("Haus"));
}

void TestSpeech::tableIsReadInFolderOrder()
{
    QTemporaryDir program, home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    platform::setProgramFolder(program.path());
    writeText(program.path() + "/aussprache.txt",
              "# Kommentar\tnicht gelesen\n"
              "Mond\t[[m'o:nt]]\n"
              "Mond\tMohnd\n"          // a second line for a word is ignored
              "Kaputt ohne Tabulator\n"
              "Leer\t\n");
    writeText(home.path() + "/plimbaro/aussprache.txt", "Mond\tMoond\nIgel\tIhgel\r\nBär\t[[b'E:6]]\n");
    QCOMPARE(speech::espeakInput("Mond"), QString("[[m'o:nt]]")); // the program folder comes first
    QCOMPARE(speech::espeakInput("Igel"), QString("Ihgel"));
    QCOMPARE(speech::espeakInput("Bär"), QString("[[b'E:6]]"));
    QCOMPARE(speech::espeakInput("Leer"), QString("Leer"));
    QCOMPARE(speech::espeakInput("Kaputt"), QString("Kaputt"));
    QCOMPARE(speech::espeakInput("Haus"), QString("Haus"));
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
