#pragma once
// The error rate of a child's games over time as an inline SVG drawing for
// the results page: wrong clicks per click, one point a game, oldest left.
#include "ResultsSummary.h"

#include <QString>

namespace report {

// The <svg> element; empty without a game with clicks.
QString errorRateChart(const QList<GamePoint> &points);

} // namespace report
