#include "ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace scaling {

namespace {

// Qt tells the screen only through an application object, so one is made
// for the look and removed again before the game's own. It costs the start
// about 40 ms.
std::optional<ScreenArea> lookThroughQt(int argc, char *argv[])
{
    // The look must leave the arguments as they are for the game's own
    // application object.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QGuiApplication look(count, arguments.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QSizeF layout = screen->availableGeometry().size();
    return ScreenArea{layout, (layout * screen->devicePixelRatio()).toSize()};
}

} // namespace

std::optional<ScreenArea> usableScreenArea(int argc, char *argv[], double systemScale)
{
    if (auto area = usableScreenAreaFromX(systemScale))
        return area;
    return lookThroughQt(argc, argv);
}

} // namespace scaling
