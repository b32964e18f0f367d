#pragma once
// Sets the scale Qt draws every window of the game at, and tells the
// pictures which resolution the screen needs.
#include <QString>

#include <optional>

namespace scaling {

struct WindowScale {
    double scale = 1; // over the window system's own scale
    bool fitted = false; // chosen by the game, not by --scale
};

// Before the application object exists, which is when Qt reads its scale.
// Without a chosen scale the game takes a short look at the screen it opens
// on and fits the board to it.
WindowScale setUpWindowScale(int argc, char *argv[], std::optional<double> chosen);

// Once the application object exists: programs the game starts (a browser
// for a link) get the window system's scale back.
void windowScaleApplied();

// For the log: the scale, and the board's size on the screen in its pixels
// ("scale 1.75 fitted: board 1400 x 1050 on screen 1920 x 1080").
QString scaleReport(const WindowScale &scale);

// Screen pixels per layout pixel: the game's scale times the system's.
double screenRatio();
// The resolution shipped pictures are loaded at: 2 (the @2x files) where
// the screen has more pixels than the layout, else 1.
int pictureRatio();

} // namespace scaling
