// artgen: draws every picture of the game.
//
//   artgen generate REPO BUILD TWEMOJI   draw all pictures (PNG, JPEG, SVG)
//                                        and write BUILD/convert.list
//   artgen sheet REPO BUILD TWEMOJI      draw BUILD/contact-sheet.png and
//                                        BUILD/compare-2x.png from the
//                                        finished files
#include "common.h"
#include "outputs.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace art {

namespace {
// One tab-separated line per queued conversion, kept in call order. Nothing reaches the disk until
// writeConversionList runs.
QStringList g_conversions;
}

void queueConversion(const QString& kind, const QString& png, const QString& target)
{
    g_conversions << kind + "\t" + png + "\t" + target;
}

void writeConversionList(const QString& file)
{
    QFile f(file);
    // Text mode with UTF-8. The program stops with status 1 rather than leave an incomplete list.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& line : g_conversions)
        out << line << "\n";
}

} // namespace art

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments include the program name, so REPO, BUILD and TWEMOJI are args[2] to args[4]. A
    // wrong count or mode returns 2.
    if (args.size() != 5 || (args[1] != "generate" && args[1] != "sheet")) {
        std::fprintf(stderr, "usage: artgen generate|sheet REPO BUILD TWEMOJI\n");
        return 2;
    }
    art::setPaths({args[2], args[3], args[4]});
    // Sheet mode only reads finished files and leaves convert.list untouched.
    if (args[1] == "sheet") {
        art::makeContactSheet(args[3] + "/contact-sheet.png");
        art::makeComparison(args[3] + "/compare-2x.png");
        return 0;
    }
    // Progress is printed and flushed before each step, so the last line shows which step was
    // running if one exits early.
    const auto step = [](const char* what, void (*fn)()) {
        std::printf("drawing %s\n", what);
        std::fflush(stdout);
        fn();
    };
    step("word pictures", art::makeWordPictures);
    step("tiles", art::makeTiles);
    step("pot frames", art::makePotFrames);
    step("board", art::makeBoard);
    step("start scene", art::makeStart);
    step("evaluation scene", art::makeEvaluation);
    step("icons and cursor", art::makeIcons);
    step("logo", art::makeLogo);
    // Written last, so it holds the lines queued by every step above.
    art::writeConversionList(args[3] + "/convert.list");
    return 0;
}
