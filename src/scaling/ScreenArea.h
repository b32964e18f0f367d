#pragma once
// The screen the game opens on, measured before the application object
// exists: its usable area (a panel left free) in layout pixels at the
// window system's scale, and in screen pixels.
#include <QSize>
#include <QSizeF>

#include <optional>

namespace scaling {

struct ScreenArea {
    QSizeF layout; // what the board is fitted to
    QSize pixels;  // for the teacher and the log
};

// `systemScale` is QT_SCALE_FACTOR's value (1 without it). None without a
// screen.
std::optional<ScreenArea> usableScreenArea(int argc, char *argv[], double systemScale);

// Asked of the X server directly, where it alone tells the area: an X
// session whose desktop keeps Qt's basic scale. None elsewhere.
std::optional<ScreenArea> usableScreenAreaFromX(double systemScale);

} // namespace scaling
