/*
 * Builds the results page as one HTML string. resultsHtml writes the head with the embedded style
 * and the header. If there are games, it summarizes them once and passes that summary to
 * classOverview and to childSection for each child in the summary's order. Children refer to their
 * games by index into games, so the same list is passed throughout. Record text goes through esc
 * before it is placed in markup; the helpers that return markup (tile, confusionCell, bar,
 * gameWords) are inserted as they are.
 */
#include "ResultsHtml.h"

#include "ResultsChart.h"
#include "ResultsFormat.h"
#include "ResultsSummary.h"
#include "ResultsText.h"

#include <QDate>
#include <QStringList>

namespace report {

namespace {

// How many confusions the class overview shows.
constexpr int kClassConfusions = 12;
// How many words and confusions a child's part shows; the text report has all.
constexpr int kChildRows = 10;

// The style is inside the page, so it fetches nothing. In print each child's section starts a new
// page, and the grey background and the borders are dropped.
const char *const kStyle = R"css(
:root { --tinte: #23303f; --blau: #2f6fb0; --rot: #c2413a; --linie: #d9dee5; --papier: #fbfaf6; }
* { box-sizing: border-box; }
body { margin: 0; background: #eef1f4; color: var(--tinte);
  font: 15px/1.45 "Andika", "Liberation Sans", "DejaVu Sans", sans-serif; }
main { max-width: 980px; margin: 24px auto; }
header, section { background: var(--papier); border: 1px solid var(--linie); border-radius: 10px;
  padding: 20px 28px; margin-bottom: 18px; }
header { border-top: 6px solid var(--blau); }
h1 { margin: 0 0 4px; font-size: 26px; }
h2 { margin: 0 0 6px; font-size: 21px; color: var(--blau); }
h3 { margin: 18px 0 6px; font-size: 15px; text-transform: uppercase; letter-spacing: .04em; color: #5b6877; }
p { margin: 4px 0; }
.klein { color: #5b6877; font-size: 13px; }
.kennzahlen { display: flex; flex-wrap: wrap; gap: 10px; margin: 10px 0 4px; }
.kennzahl { background: #fff; border: 1px solid var(--linie); border-radius: 8px; padding: 6px 14px; min-width: 110px; }
.kennzahl b { display: block; font-size: 20px; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: 4px 8px; border-bottom: 1px solid var(--linie); vertical-align: top; }
th { font-size: 13px; color: #5b6877; font-weight: normal; }
td.zahl, th.zahl { text-align: right; white-space: nowrap; }
.spalten { display: flex; gap: 28px; flex-wrap: wrap; }
.spalten > div { flex: 1 1 300px; }
.kachel { display: inline-block; min-width: 1.6em; padding: 0 .35em; border: 1px solid #b9c2cc; border-radius: 5px;
  background: #fff; text-align: center; font-weight: bold; }
.kachel.falsch { color: var(--rot); border-color: #e3b1ad; background: #fdf1f0; }
.balken { display: inline-block; height: 10px; background: var(--blau); border-radius: 5px; vertical-align: middle;
  margin-right: 6px; opacity: .7; }
.fehlerwort { color: var(--rot); }
.ergebnis-offen { color: #8a5a00; }
svg.verlauf { width: 100%; height: auto; max-width: 680px; }
svg .gitter { stroke: var(--linie); stroke-width: 1; }
svg .achse { font-size: 11px; fill: #5b6877; }
svg .linie { fill: none; stroke: var(--blau); stroke-width: 2.5; stroke-linejoin: round; }
svg .flaeche { fill: var(--blau); opacity: .12; }
svg .punkt { fill: #fff; stroke: var(--blau); stroke-width: 2; }
@media print {
  body { background: #fff; font-size: 12px; }
  main { margin: 0; max-width: none; }
  header, section { border: none; border-radius: 0; padding: 0 0 12px; }
  section.kind { break-before: page; }
  .kennzahl { border-color: #999; }
}
)css";

// Replaces <, >, & and " with entities, so record text can neither open a tag nor end a
// double-quoted attribute.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// The letters are escaped here, so callers pass plain text; wrong adds the falsch class that
// colours the tile red.
QString tile(const QString &letters, bool wrong = false)
{
    return QStringLiteral("<span class=\"kachel%1\">%2</span>").arg(wrong ? QStringLiteral(" falsch") : QString(), esc(letters));
}

// "b statt d", the clicked tile red.
QString confusionCell(const QString &tag, const QString &expected)
{
    return tile(tag, true) + QStringLiteral(" statt ") + tile(expected);
}

QString bar(int value, int highest)
{
    // Scales to 120 px for the highest value, with integer division and at least 4 px so a small
    // count still shows. Value 3 of highest 7 gives 360 / 7 = 51 px, value 1 of 100 gives 4 px,
    // and a highest of 0 gives an empty bar.
    const int width = highest > 0 ? qMax(4, 120 * value / highest) : 0;
    return QStringLiteral("<span class=\"balken\" style=\"width:%1px\"></span>").arg(width);
}

QString keyFigure(const QString &value, const QString &label)
{
    // Both parts are escaped, so callers pass plain text, not markup.
    return QStringLiteral("<div class=\"kennzahl\"><b>%1</b>%2</div>").arg(esc(value), esc(label));
}

QString classOverview(const QList<ResultGame> &games, const ResultsSummary &summary)
{
    QString html = QStringLiteral("<section class=\"klasse\"><h2>Die Klasse</h2>");
    // Needs a non-empty games list sorted by start, as readResults returns it. First and last are
    // then the earliest and the latest game, as local dates.
    const QDate first = games.first().start.toLocalTime().date(), last = games.last().start.toLocalTime().date();
    html += QStringLiteral("<div class=\"kennzahlen\">")
            + keyFigure(QString::number(summary.children.size()), QStringLiteral("Kinder"))
            + keyFigure(QString::number(games.size()), QStringLiteral("Spiele"))
            + keyFigure(germanDate(first), QStringLiteral("erstes Spiel"))
            + keyFigure(germanDate(last), QStringLiteral("letztes Spiel")) + QStringLiteral("</div>");
    html += QStringLiteral("<div class=\"spalten\"><div><h3>Kinder</h3><table><tr><th>Kind</th><th class=\"zahl\">Spiele</th>"
                           "<th class=\"zahl\">Runden</th><th class=\"zahl\">Fehleranteil</th><th>zuletzt</th></tr>");
    // Every child has at least one game, so child.games.last() exists; since the indices ascend,
    // it is the child's latest game.
    for (const ChildSummary &child : summary.children)
        html += QStringLiteral("<tr><td>%1</td><td class=\"zahl\">%2</td><td class=\"zahl\">%3</td><td class=\"zahl\">%4</td>"
                               "<td>%5</td></tr>")
                    .arg(esc(child.name), QString::number(child.games.size()), QString::number(child.rounds),
                         esc(percent(errorRate(child.wrongClicks, child.clicks))),
                         esc(germanDate(games.at(child.games.last()).start.toLocalTime().date())));
    html += QStringLiteral("</table></div><div><h3>Was die meisten Kinder verwechseln</h3>");
    if (summary.classConfusions.isEmpty()) {
        html += QStringLiteral("<p>Keine Verwechslungen.</p>");
    } else {
        html += QStringLiteral("<table><tr><th>geklickt statt richtig</th><th class=\"zahl\">Kinder</th>"
                               "<th class=\"zahl\">wie oft</th></tr>");
        // The list is sorted by children first, so its first entry holds the largest count and
        // sets the scale of every bar.
        const int most = summary.classConfusions.first().children;
        // mid caps the rows at kClassConfusions and takes fewer when the list is shorter.
        for (const ClassConfusion &confusion : summary.classConfusions.mid(0, kClassConfusions))
            html += QStringLiteral("<tr><td>%1</td><td class=\"zahl\">%2%3</td><td class=\"zahl\">%4 ×</td></tr>")
                        .arg(confusionCell(confusion.tag, confusion.expected), bar(confusion.children, most),
                             QString::number(confusion.children), QString::number(confusion.times));
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</div></div></section>");
}

// The words of a game, those with wrong clicks marked and counted.
QString gameWords(const ResultGame &game)
{
    QStringList words;
    for (const ResultRound &round : game.rounds) {
        int wrong = 0;
        // With everyClick the rounds also hold right clicks, so each click's correct flag is
        // checked instead of counting the list.
        for (const ResultClick &click : round.clicks)
            wrong += click.correct ? 0 : 1;
        // The word is escaped before it goes into the span; the joined result is markup and is
        // inserted without further escaping.
        words << (wrong == 0 ? esc(round.word)
                             : QStringLiteral("<span class=\"fehlerwort\">%1 (%2)</span>").arg(esc(round.word), QString::number(wrong)));
    }
    return words.join(QStringLiteral(", "));
}

// "und 4 weitere Wörter" below a table cut short.
QString moreRows(qsizetype rows, const char *one, const char *many)
{
    // For example 14 words give "und 4 weitere Wörter (alle im Textbericht)"; 10 or fewer give
    // nothing.
    if (rows <= kChildRows)
        return {};
    return QStringLiteral("<p class=\"klein\">und %1 (alle im Textbericht)</p>").arg(counted(rows - kChildRows, one, many));
}

QString childSection(const QList<ResultGame> &games, const ChildSummary &child)
{
    // The heading shows the summary's name, the spelling the child typed most often.
    QString html = QStringLiteral("<section class=\"kind\"><h2>%1</h2>").arg(esc(child.name));
    html += QStringLiteral("<div class=\"kennzahlen\">") + keyFigure(QString::number(child.games.size()), QStringLiteral("Spiele"))
            + keyFigure(QString::number(child.rounds), QStringLiteral("Wörter geschrieben"))
            + keyFigure(QString::number(child.wrongClicks), QStringLiteral("falsche Klicks"))
            + keyFigure(percent(errorRate(child.wrongClicks, child.clicks)), QStringLiteral("Fehleranteil"))
            + QStringLiteral("</div>");
    // An empty chart means none of the child's games had clicks, and then the heading and caption
    // are left out as well.
    const QString chart = errorRateChart(child.points);
    if (!chart.isEmpty())
        html += QStringLiteral("<h3>Fehleranteil je Spiel</h3><p class=\"klein\">falsche Klicks je Klick, ein Punkt je "
                               "Spiel, das älteste links</p>")
                + chart;
    html += QStringLiteral("<div class=\"spalten\"><div><h3>Wörter mit Fehlern</h3>");
    if (child.words.isEmpty()) {
        html += QStringLiteral("<p>Alle Wörter ohne Fehler.</p>");
    } else {
        html += QStringLiteral("<table><tr><th>Wort</th><th class=\"zahl\">falsche Klicks</th></tr>");
        for (const WordTrouble &word : child.words.mid(0, kChildRows))
            html += QStringLiteral("<tr><td>%1</td><td class=\"zahl\">%2</td></tr>").arg(esc(word.word), QString::number(word.wrongClicks));
        // moreRows gets the full count, not the cut list, so it can tell how many rows were left
        // out.
        html += QStringLiteral("</table>") + moreRows(child.words.size(), "weiteres Wort", "weitere Wörter");
    }
    html += QStringLiteral("</div><div><h3>Verwechslungen</h3>");
    if (child.confusions.isEmpty()) {
        html += QStringLiteral("<p>Keine Verwechslungen.</p>");
    } else {
        html += QStringLiteral("<table><tr><th>geklickt statt richtig</th><th class=\"zahl\">wie oft</th></tr>");
        for (const Confusion &confusion : child.confusions.mid(0, kChildRows))
            html += QStringLiteral("<tr><td>%1</td><td class=\"zahl\">%2 ×</td></tr>")
                        .arg(confusionCell(confusion.tag, confusion.expected), QString::number(confusion.times));
        html += QStringLiteral("</table>") + moreRows(child.confusions.size(), "weitere Verwechslung", "weitere Verwechslungen");
    }
    html += QStringLiteral("</div></div><h3>Spiele</h3><table><tr><th>Beginn</th><th>Liste</th><th>Ergebnis</th>"
                           "<th>Wörter (falsche Klicks)</th></tr>");
    // child.games holds indices into games in ascending order, so the games appear oldest first.
    for (qsizetype g : child.games) {
        const ResultGame &game = games.at(g);
        // Any outcome other than Finished, whether broken off or cut off, gets the ergebnis-offen
        // colour.
        const bool open = game.outcome != ResultGame::Outcome::Finished;
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td%3>%4</td><td>%5</td></tr>")
                    .arg(esc(gameTime(game.start)), esc(game.list),
                         open ? QStringLiteral(" class=\"ergebnis-offen\"") : QString(), esc(outcomeText(game)),
                         gameWords(game));
    }
    return html + QStringLiteral("</table></section>");
}

} // namespace

QString resultsHtml(const QList<ResultGame> &games, const ResultsFilter &filter, const QString &source)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                  "<title>Plimbaro – Ergebnisse</title><style>")
                   + QString::fromUtf8(kStyle) + QStringLiteral("</style></head><body><main>");
    // source is escaped like record text; the date is today's local date.
    html += QStringLiteral("<header><h1>Ergebnisse</h1><p class=\"klein\">aus %1, erstellt am %2</p>")
                .arg(esc(source), esc(germanDate(QDate::currentDate())));
    const QString filtered = filterText(filter);
    // An empty filterText leaves this line out, and below it also picks the message for an empty
    // record.
    if (!filtered.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(esc(filtered));
    // With no games the page ends inside the header, so classOverview, which needs at least one
    // game, is never given an empty list.
    if (games.isEmpty())
        return html + QStringLiteral("<p>%1</p></header></main></body></html>\n")
                          .arg(filtered.isEmpty() ? QStringLiteral("Keine Spiele im Protokoll.")
                                                  : QStringLiteral("Keine Spiele für diese Auswahl."));
    html += QStringLiteral("</header>");
    // summarize runs once, and both the class part and the children's parts read from its result.
    const ResultsSummary summary = summarize(games);
    html += classOverview(games, summary);
    for (const ChildSummary &child : summary.children)
        html += childSection(games, child);
    return html + QStringLiteral("</main></body></html>\n");
}

} // namespace report
