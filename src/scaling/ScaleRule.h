#pragma once
// How large the game is drawn: one scale for all its windows, over the
// window system's own. The layout keeps its 800 x 600 pixels; only the
// drawing grows or shrinks.
#include <QSizeF>
#include <QString>

#include <optional>

namespace scaling {

// The largest window of the game, the board, in layout pixels.
constexpr QSizeF kBoardSize{800, 600};
// Scales a teacher may choose with --scale.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 4;

// The largest scale at which the board fits `available` (layout pixels of
// the screen): in quarter steps from 1 up, so pictures scale by round
// factors, and exactly fitted below 1, so a small screen still shows the
// whole board.
double fittedScale(QSizeF available);

// A teacher's scale where the board fits `available`; else the fitted
// scale, the largest that fits. An unknown screen (empty) keeps it.
double scaleThatFits(double chosen, QSizeF available);

// A scale as a teacher types it: "2", "1.5" or "1,5". None when it is not a
// number from kSmallestScale to kLargestScale.
std::optional<double> readScale(const QString &text);

} // namespace scaling
