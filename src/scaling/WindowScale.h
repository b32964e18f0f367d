#pragma once
// Sets the scale Qt draws every window of the game at, and tells the
// pictures which resolution the screen needs.
#include <QSize>
#include <QString>

#include <optional>

namespace scaling {

struct WindowScale {
    double scale = 1; // over the window system's own scale
    bool fitted = false; // chosen by the game, not by --scale
    std::optional<double> tooLarge; // --scale's value where the board did not fit
    QSize screen; // the usable area in screen pixels; empty when unknown
};

// Before the application object exists, which is when Qt reads its scale.
// The game looks at the screen it opens on and fits the board to it; a
// chosen scale too large for the screen is lowered to the fitted one.
WindowScale setUpWindowScale(int argc, char *argv[], std::optional<double> chosen);

// Once the application object exists: programs the game starts (a browser
// for a link) get the window system's scale back.
void windowScaleApplied();

// Once the application object exists: a lowered scale is told in one German
// line, in the log where it is on, else on standard error.
void tellLoweredScale(const WindowScale &scale);

// For the log: the scale, and the board's size on the screen in its pixels
// ("scale 1.75 fitted: board 1400 x 1050 on screen 1920 x 1080").
QString scaleReport(const WindowScale &scale);

// Screen pixels per layout pixel: the game's scale times the system's.
double screenRatio();
// The resolution shipped pictures are loaded at: 2 (the @2x files) where
// the screen has more pixels than the layout, else 1.
int pictureRatio();

} // namespace scaling
