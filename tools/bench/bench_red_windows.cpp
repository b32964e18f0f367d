// Resident memory over many red windows: in one round a wrong tile is
// clicked and its red window closed with Enter, 300 times, as a child who
// clicks at random does. Memory must stay flat: nothing of a closed window
// may be kept until the end of the game.
//
//   bench_red_windows [count]
//
// Headless unless QT_QPA_PLATFORM says otherwise; on an X server
// (QT_QPA_PLATFORM=xcb with DISPLAY set) it measures what the game keeps of
// each window's icon and native window there.
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "screens/frmFehler.h"
#include "session/Module1.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <malloc.h>

namespace {

// Resident memory in KiB, from /proc.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long heapKiB() { return long(mallinfo2().uordblks / 1024); }

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 300;

    testsupport::ProgramFolder folder;
    for (int i = 1; i <= 5; ++i)
        folder.addWordPicture(QStringLiteral("Schule%1.png").arg(i));
    folder.addTilesFor({QStringLiteral("Schule")});
    folder.addFrames();
    board::seedRandom(1);
    Module1::strName = QStringLiteral("Mia");
    testsupport::answerEveryModal([](QWidget *w) {
        if (auto *fehler = qobject_cast<screens::frmFehler *>(w))
            QTest::keyClick(fehler, Qt::Key_Return);
    });

    QPointer<board::frmOberflaeche> board = platform::Form::load<board::frmOberflaeche>();
    board->showPlain();
    board->picBilder_Click(0);
    while (board->Timer1->isActive())
        board->Timer1_Timer();
    while (board->tmrBox->isActive())
        board->tmrBox_Timer();
    const QList<int> order = testsupport::tilesInSpellingOrder();
    if (order.size() < 2) {
        std::printf("no tiles laid out\n");
        return 1;
    }

    std::printf("red windows  resident KiB  heap KiB\n");
    long firstResident = 0, firstHeap = 0;
    for (int shown = 0; shown <= count; ++shown) {
        if (shown > 0)
            board->picLetter_Click(order[1]); // the second tile where the first is due
        QCoreApplication::processEvents();
        testsupport::clearLog(); // the bench's own copy of the log is not the game's memory
        if (shown == 20) { // after the first few, which fill Qt's caches
            firstResident = residentKiB();
            firstHeap = heapKiB();
        }
        if (shown % 50 == 0)
            std::printf("%11d  %12ld  %8ld\n", shown, residentKiB(), heapKiB());
    }
    std::printf("growth from window 20 to %d: resident %+ld KiB, heap %+ld KiB (%.1f KiB per window)\n", count,
                residentKiB() - firstResident, heapKiB() - firstHeap,
                double(heapKiB() - firstHeap) / qMax(1, count - 20));
    testsupport::stopAnswering();
    delete board.data();
    return 0;
}
