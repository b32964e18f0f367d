/*
 * Turns a screen size into a drawing scale and reads a scale a teacher typed. scaleThatFits keeps
 * a chosen scale whose board fits and otherwise falls back to fittedScale.
 */
#include "ScaleRule.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace scaling {

double fittedScale(QSizeF available)
{
    if (available.isEmpty())
        return 1;
    const double fit = std::min(available.width() / kBoardSize.width(), available.height() / kBoardSize.height());
    if (fit >= 1)
        return std::floor(fit * 4) / 4;
    // Thousandths, rounded down: the board never ends a pixel past the edge.
    return std::max(std::floor(fit * 1000) / 1000, 0.001);
}

double scaleThatFits(double chosen, QSizeF available)
{
    const QSizeF board = kBoardSize * chosen;
    if (available.isEmpty() || (board.width() <= available.width() && board.height() <= available.height()))
        return chosen;
    return fittedScale(available);
}

std::optional<double> readScale(const QString &text)
{
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.')); // German decimal comma
    bool ok = false;
    // The C locale parses the same way whatever the system's locale, once the comma has become a
    // point.
    const double scale = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(scale) || scale < kSmallestScale || scale > kLargestScale)
        return std::nullopt;
    return scale;
}

} // namespace scaling
