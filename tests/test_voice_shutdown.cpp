// The voice leaves no thread behind: its worker, the sound output and the
// speech library's own thread all end when it shuts down, so nothing of it
// is left running when the program returns. A program of its own: the
// library can be ended only once in a process.
#include "speech/EspeakSpeaker.h"

#include <QDir>
#include <QTest>

namespace {

QStringList threads()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    names.sort();
    return names;
}

} // namespace

class TestVoiceShutdown : public QObject {
    Q_OBJECT
private slots:
    void voiceLeavesNoThreadBehind();
};

void TestVoiceShutdown::voiceLeavesNoThreadBehind()
{
    const QStringList before = threads();
    speech::EspeakSpeaker voice;
    voice.say(QStringLiteral("Haus"));
    // The worker, and the library's thread, which takes the worker's name.
    QTRY_COMPARE_WITH_TIMEOUT(threads().count(QStringLiteral("plimbaro-speech")), 2, 5000);
    QVERIFY(voice.shutDown());
    QCOMPARE(threads(), before);
    voice.say(QStringLiteral("Maus")); // too late: nothing starts again
    QTest::qWait(100);
    QCOMPARE(threads(), before);
}

QTEST_MAIN(TestVoiceShutdown)
#include "test_voice_shutdown.moc"
