// The voice leaves no thread behind: its worker, the sound output and the
// speech library's own thread all end when it shuts down, so nothing of it
// is left running when the program returns. A program of its own: the
// library can be ended only once in a process.
#include "speech/EspeakSpeaker.h"

#include "TestSupport.h"

#include <QTest>

class TestVoiceShutdown : public QObject {
    Q_OBJECT
private slots:
    void voiceLeavesNoThreadBehind();
};

void TestVoiceShutdown::voiceLeavesNoThreadBehind()
{
    const QStringList before = testsupport::threadNames();
    speech::EspeakSpeaker voice;
    voice.say(QStringLiteral("Haus"));
    // The worker, and the library's thread, which takes the worker's name.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::threadNames().count(QStringLiteral("plimbaro-speech")), 2, 5000);
    QVERIFY(voice.shutDown());
    QCOMPARE(testsupport::threadNames(), before);
    voice.say(QStringLiteral("Maus")); // too late: nothing starts again
    QTest::qWait(100);
    QCOMPARE(testsupport::threadNames(), before);
}

QTEST_MAIN(TestVoiceShutdown)
#include "test_voice_shutdown.moc"
