// The voice leaves no thread behind: its worker, the sound output and the
// speech library's own thread all end when it shuts down, so nothing of it
// is left running when the program returns. A program of its own: the
// library can be ended only once in a process.
#include "platform/ThreadsAtExit.h"
#include "speech/EspeakSpeaker.h"

#include "TestSupport.h"

#include <QTest>

class TestVoiceShutdown : public QObject {
    Q_OBJECT
private slots:
    void voiceLeavesNoThreadBehind();
};

// Counted by name: the sound library's connection to a running sound server
// (PulseAudio's "threaded-ml") is Qt's and lives on, idle.
void TestVoiceShutdown::voiceLeavesNoThreadBehind()
{
    const QString voiceThread = QStringLiteral("plimbaro-speech");
    QCOMPARE(testsupport::threadNames().count(voiceThread), 0);
    speech::EspeakSpeaker voice;
    voice.say(QStringLiteral("Haus"));
    // The worker, and the library's thread, which takes the worker's name.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::threadNames().count(voiceThread), 2, 5000);
    QVERIFY(voice.shutDown());
    // Qt's threads are detached: one that has finished may still be ending.
    platform::waitForEndingThreads(50, 5000);
    QCOMPARE(testsupport::threadNames().count(voiceThread), 0);
    voice.say(QStringLiteral("Maus")); // too late: nothing starts again
    QTest::qWait(100);
    QCOMPARE(testsupport::threadNames().count(voiceThread), 0);
}

QTEST_MAIN(TestVoiceShutdown)
#include "test_voice_shutdown.moc"
