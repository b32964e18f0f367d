// The board's frame pacing while the results record is written. Rounds are
// played in real time through the real board, its timers running: the pot
// shakes (a frame every 20 ms), the tiles are clicked 120 ms apart, and each
// booked tile glides to the answer row (a frame every 16 ms) while the
// finished round is written. The same rounds are played without the record,
// then with it into a SQLite file (WAL, every commit synced to disk). Prints
// how late each frame came after its interval, and the difference: no frame
// may be more than 5 ms later with the record than without.
//
//   bench_record_frames [rounds]
//
// Headless unless QT_QPA_PLATFORM says otherwise. A second process keeps
// the disk busy with synced writes meanwhile where PLIMBARO_BENCH_DISK_LOAD
// names a folder (as a school computer's other programs may).
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "records/RecordWriter.h"
#include "records/Recording.h"
#include "screens/frmRichtig.h"
#include "session/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Lateness of each frame in ms: the time since the frame before, less the
// timer's interval.
struct Frames {
    std::vector<double> late;
    QElapsedTimer clock;
    qint64 last = -1;
    void watch(platform::Timer *timer)
    {
        QObject::connect(timer, &platform::Timer::tick, timer, [this, timer] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0 && now - last < 200'000'000) // within one run of the timer
                late.push_back((now - last) / 1e6 - timer->interval());
            last = now;
        });
    }
    double quantile(double q) const
    {
        std::vector<double> sorted = late;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[size_t(q * double(sorted.size() - 1))];
    }
};

Frames playRounds(int rounds, const QString &recordFile)
{
    std::unique_ptr<records::RecordWriter> writer;
    if (!recordFile.isEmpty()) {
        records::Target target;
        target.file = recordFile;
        writer = std::make_unique<records::RecordWriter>(target);
        records::setWriter(writer.get());
    }
    Frames frames;
    frames.clock.start();
    Module1::strName = QStringLiteral("Mia");
    QPointer<board::frmOberflaeche> board = platform::Form::load<board::frmOberflaeche>();
    board->showPlain();
    frames.watch(board->tmrBox);
    frames.watch(board->tmrGleiten);
    for (int round = 0; round < rounds; ++round) {
        Module1::intRunde = 0; // stays in the middle of a game
        board->NeueRunde();
        board->picBilder_Click(round % 5);
        if (!QTest::qWaitFor([&] { return !board->tmrBox->isActive() && !board->round().tiles().isEmpty(); }, 10'000))
            qFatal("the tiles were not laid out");
        for (int tile : testsupport::tilesInSpellingOrder()) {
            frames.last = -1;
            board->picLetter_Click(tile);
            QTest::qWait(120);
        }
        if (!QTest::qWaitFor([&] { return !board->cmdWeiter->isHidden(); }, 10'000))
            qFatal("the round did not end");
        testsupport::clearLog();
    }
    delete board.data();
    if (writer) {
        writer->finish(10'000);
        records::setWriter(nullptr);
    }
    return frames;
}

void print(const char *what, const Frames &f)
{
    std::printf("%-22s %6zu frames  late p50 %5.2f ms  p99 %5.2f ms  max %5.2f ms\n", what, f.late.size(),
                f.quantile(0.5), f.quantile(0.99), f.quantile(1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 12;

    testsupport::ProgramFolder folder;
    const QStringList words = {"Schule", "Fischsuppe", "Feuerwehr", "Blumenstrauß", "Eichhörnchen"};
    for (const QString &word : words)
        folder.addWordPicture(word + QStringLiteral(".png"));
    folder.addTilesFor(words);
    folder.addFrames();
    board::seedRandom(3);
    testsupport::answerEveryModal([](QWidget *w) {
        if (auto *richtig = qobject_cast<screens::frmRichtig *>(w))
            QTest::mouseClick(richtig->Label1, Qt::LeftButton);
    });
    QTemporaryDir data;

    // Once to warm up Qt's caches, then each way.
    playRounds(3, {});
    const Frames without = playRounds(rounds, {});
    const Frames with = playRounds(rounds, data.path() + QStringLiteral("/ergebnisse.sqlite"));
    std::printf("%d rounds each way, SQLite in %s\n", rounds, qPrintable(data.path()));
    print("without the record", without);
    print("with the record", with);
    const double extra = with.quantile(1.0) - without.quantile(1.0);
    std::printf("latest frame with the record: %+.2f ms against without (target: at most +5 ms): %s\n", extra,
                extra <= 5 ? "met" : "NOT MET");
    return extra <= 5 ? 0 : 1;
}
