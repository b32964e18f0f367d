/*
 * Draws the error share of a series of games as inline SVG text. The parts are a scale of five
 * grid lines, a filled area, and a line through one point per game. Dots with a tooltip are added
 * when there is room for them, and at most six date labels run along the bottom. Points are spaced
 * evenly by their order, not by date, and an empty list gives an empty string.
 */
#include "ResultsChart.h"

#include "ResultsFormat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// In viewBox units; after the margins the plot is 620 wide and 158 high.
constexpr double kWidth = 680, kHeight = 200;
constexpr double kLeft = 44, kRight = 16, kTop = 12, kBottom = 30;
// Date labels along the bottom at most.
constexpr int kDateLabels = 6;

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString errorRateChart(const QList<GamePoint> &points)
{
    if (points.isEmpty())
        return {};
    double highest = 0;
    for (const GamePoint &point : points)
        highest = std::max(highest, errorRate(point.wrong, point.clicks));
    // The scale in fifths of 100 %, so that the lines stand at round shares.
    const double top = std::clamp(std::ceil(highest * 5 - 1e-9) / 5, 0.2, 1.0);
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    const auto xAt = [&](qsizetype i) {
        // A single game sits in the middle, at x = 44 + 310 = 354.
        return points.size() == 1 ? kLeft + plotWidth / 2 : kLeft + plotWidth * double(i) / double(points.size() - 1);
    };
    // A rate of 0 lies on the bottom edge at y = 170, a rate equal to top on the upper edge at y =
    // 12.
    const auto yAt = [&](double rate) { return kTop + plotHeight * (1 - rate / top); };

    QString svg = QStringLiteral("<svg class=\"verlauf\" viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\" role=\"img\" "
                                 "aria-label=\"Fehleranteil je Spiel\">")
                      .arg(kWidth)
                      .arg(kHeight);
    // Five lines at 0, ¼, ½, ¾ and all of top; with top 0.6 they read 0, 0.15, 0.3, 0.45 and 0.6.
    for (int step = 0; step <= 4; ++step) {
        const double rate = top * step / 4, y = yAt(rate);
        svg += QStringLiteral("<line class=\"gitter\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                              "<text class=\"achse\" x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>")
                   .arg(number(kLeft), number(y), number(kWidth - kRight), number(kLeft - 6), number(y + 4),
                        percent(rate));
    }
    QStringList line;
    for (qsizetype i = 0; i < points.size(); ++i)
        line << number(xAt(i)) + u',' + number(yAt(errorRate(points.at(i).wrong, points.at(i).clicks)));
    const QString baseline = number(yAt(0));
    // The area runs down to the baseline under the first and the last point, so it closes along
    // the bottom.
    svg += QStringLiteral("<polygon class=\"flaeche\" points=\"%1,%2 %3 %4,%2\"/>")
               .arg(number(xAt(0)), baseline, line.join(u' '), number(xAt(points.size() - 1)));
    svg += QStringLiteral("<polyline class=\"linie\" points=\"%1\"/>").arg(line.join(u' '));
    // Dots only where they stay apart.
    if (plotWidth / double(points.size()) >= 6) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            const GamePoint &point = points.at(i);
            svg += QStringLiteral("<circle class=\"punkt\" cx=\"%1\" cy=\"%2\" r=\"3.5\"><title>%3: %4 von %5 Klicks "
                                  "falsch</title></circle>")
                       .arg(number(xAt(i)), number(yAt(errorRate(point.wrong, point.clicks))),
                            gameTime(point.start).toHtmlEscaped(), QString::number(point.wrong),
                            QString::number(point.clicks));
        }
    }
    const qsizetype labels = std::min<qsizetype>(points.size(), kDateLabels);
    for (qsizetype l = 0; l < labels; ++l) {
        // For example, 20 games and 6 labels give indices 0, 3, 7, 11, 15 and 19 by integer
        // division.
        const qsizetype i = labels == 1 ? 0 : l * (points.size() - 1) / (labels - 1);
        // The outer labels are anchored inward, so their text stays inside the width.
        const char *anchor = labels == 1 ? "middle" : l == 0 ? "start" : l == labels - 1 ? "end" : "middle";
        svg += QStringLiteral("<text class=\"achse\" x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>")
                   .arg(number(xAt(i)), number(kHeight - 8), QLatin1String(anchor), shortDate(points.at(i).start));
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace report
