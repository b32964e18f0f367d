// How long one round set-up takes (the listing of the picture folder, the
// draw and the loading of five pictures) with 5, 1,000 and 100,000 files in
// the picture folder. Prints the median of repeated runs as a table.
//
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_round_setup
#include "board/Module1.h"
#include "board/frmOberflaeche.h"
#include "platform/Form.h"
#include "platform/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// A program folder whose picture folder holds `count` word pictures.
void fillFolder(const QString &programFolder, int count)
{
    QDir(programFolder).mkpath(QStringLiteral("bilder"));
    QImage picture(98, 98, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString first = programFolder + QStringLiteral("/bilder/Haus.png");
    picture.save(first, "PNG");
    for (int i = 1; i < count; ++i) {
        // Word names of letters only, so every file is a usable word picture.
        QString word = QStringLiteral("W");
        for (int n = i; n > 0; n /= 26)
            word += QChar(u'a' + n % 26);
        QFile::copy(first, programFolder + QStringLiteral("/bilder/") + word + QStringLiteral(".png"));
    }
}

double medianMs(frmOberflaeche *board, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Module1::intRunde = 0; // stay in the middle of a game
        QElapsedTimer clock;
        clock.start();
        board->NeueRunde();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::setUpFonts();
    platform::Form::setQuitWhenLastUnloaded(false);
    std::printf("%-16s %14s %8s\n", "files in folder", "median (ms)", "runs");
    for (const int count : {5, 1000, 100000}) {
        QTemporaryDir dir;
        fillFolder(dir.path(), count);
        platform::setProgramFolder(dir.path());
        Module1::strName = QStringLiteral("Bench");
        auto *board = platform::Form::load<frmOberflaeche>();
        const int runs = count >= 100000 ? 21 : 101;
        std::printf("%-16d %14.2f %8d\n", count, medianMs(board, runs), runs);
        board->unload();
        delete board;
    }
    return 0;
}
