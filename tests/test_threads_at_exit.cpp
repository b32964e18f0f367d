// The wait at the process's end: Qt's threads are detached, so a QThread
// that wait() has seen finish may still be ending; after the wait none is,
// and threads that live on idle do not hold it up.
#include "platform/ThreadsAtExit.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>


class TestThreadsAtExit : public QObject {
    Q_OBJECT
private slots:
    void endedThreadsAreGoneAfterTheWait();
};

void TestThreadsAtExit::endedThreadsAreGoneAfterTheWait()
{
    QThread idle; // lives on, as a sound server's connection does
    idle.setObjectName(QStringLiteral("idle"));
    idle.start();
    std::vector<std::unique_ptr<QThread>> ending;
    for (int i = 0; i < 16; ++i) {
        ending.push_back(std::make_unique<QThread>());
        ending.back()->setObjectName(QStringLiteral("ending"));
        ending.back()->start();
    }
    QTRY_COMPARE(testsupport::threadNames().count(QStringLiteral("ending")), 16);
    for (const auto &thread : ending) {
        thread->quit();
        QVERIFY(thread->wait(5000));
    }
    QElapsedTimer clock;
    clock.start();
    platform::waitForEndingThreads(50, 5000);
    QVERIFY(clock.elapsed() < 5000); // the idle thread does not hold it up
    QCOMPARE(testsupport::threadNames().count(QStringLiteral("ending")), 0);
    QCOMPARE(testsupport::threadNames().count(QStringLiteral("idle")), 1);
    idle.quit();
    idle.wait();
}

QTEST_MAIN(TestThreadsAtExit)
#include "test_threads_at_exit.moc"
