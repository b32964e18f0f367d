// How long one round set-up takes (the listing of the picture folder, the
// draw and the loading of five pictures) with 5, 1,000 and 100,000 pictures
// in the picture folder, and with 1,000, 10,000 and 100,000 unusable files
// (empty, or text named like a picture) beside five good pictures. Prints
// the first set-up of a game and the median of the ones after it.
//
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_round_setup
#include "board/frmOberflaeche.h"
#include "platform/Form.h"
#include "session/Module1.h"
#include "startup/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

QString wordFor(int i)
{
    // Word names of letters only, so every file passes the name rule.
    QString word = QStringLiteral("W");
    for (int n = i; n > 0; n /= 26)
        word += QChar(u'a' + n % 26);
    return word;
}

// A program folder whose picture folder holds `good` word pictures and
// `unusable` files named like pictures that do not open.
void fillFolder(const QString &programFolder, int good, int unusable)
{
    QDir(programFolder).mkpath(QStringLiteral("bilder"));
    QImage picture(98, 98, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString first = programFolder + QStringLiteral("/bilder/Haus.png");
    picture.save(first, "PNG");
    for (int i = 1; i < good; ++i)
        QFile::copy(first, programFolder + QStringLiteral("/bilder/") + wordFor(i) + QStringLiteral(".png"));
    for (int i = 0; i < unusable; ++i) {
        QFile bad(programFolder + QStringLiteral("/bilder/Kaputt") + wordFor(i) + QStringLiteral(".png"));
        if (bad.open(QIODevice::WriteOnly) && i % 2)
            bad.write("kein Bild, nur Text\n");
    }
}

double medianMs(board::frmOberflaeche *board, int runs)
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
    std::printf("%-10s %-10s %14s %14s %8s\n", "pictures", "unusable", "first (ms)", "median (ms)", "runs");
    const struct {
        int good, unusable;
    } folders[] = {{5, 0}, {1000, 0}, {100000, 0}, {5, 1000}, {5, 10000}, {5, 100000}};
    for (const auto &folder : folders) {
        QTemporaryDir dir;
        fillFolder(dir.path(), folder.good, folder.unusable);
        startup::setProgramFolder(dir.path());
        Module1::strName = QStringLiteral("Bench");
        // A new process each time in a real game: nothing is known yet about
        // the folder, so the first set-up looks at the files it draws.
        QElapsedTimer clock;
        clock.start();
        auto *board = platform::Form::load<board::frmOberflaeche>();
        const double first = clock.nsecsElapsed() / 1e6;
        const int runs = folder.good + folder.unusable >= 100000 ? 21 : 101;
        std::printf("%-10d %-10d %14.2f %14.2f %8d\n", folder.good, folder.unusable, first, medianMs(board, runs), runs);
        board->unload();
        delete board;
    }
    return 0;
}
