/*
 * Writes the teacher's German results report as plain text. writeResultsText prints the source and
 * filter lines, summarises the games once through summarize, then for each child writes every one
 * of its games in full with writeGame, followed by that child's totals from writeChildSummary. It
 * ends with the class's most common confusions. The child summaries refer to games by their place
 * in the list passed in, so summarize and games.at must see the same list. Recorded names, words,
 * lists and tags are printed through shown.
 */
#include "ResultsText.h"

#include "ResultsFormat.h"
#include "ResultsSummary.h"

#include <QStringBuilder>
#include <QStringList>
#include <QTextStream>

namespace report {

namespace {

// Quotes as German print has them.
QString quoted(const QString &text)
{
    return u'„' % shown(text) % u'“';
}

// How many classes of confusion the class overview lists.
constexpr int kClassConfusions = 10;
// Entries of the error rate in one line.
constexpr int kPointsPerLine = 8;

void writeGame(QTextStream &out, const ResultGame &game)
{
    // The header uses the name as typed in this game, not the child's summary name, so a differing
    // spelling stays visible here.
    out << QStringLiteral("Spiel von ") % shown(game.name) % QStringLiteral(" am ") % gameTime(game.start)
               % QStringLiteral(", Liste ") % quoted(game.list) % QStringLiteral(": ") % outcomeText(game) % u'\n';
    // Built in one piece each: a year of a class has hundreds of thousands.
    for (const ResultRound &round : game.rounds) {
        out << QStringLiteral("  Runde ") % QString::number(round.number) % QStringLiteral(": ") % shown(round.word)
                   % QStringLiteral(" (") % seconds(round.durationMs) % QStringLiteral(")\n");
        // Only wrong clicks get a line of their own; correct ones count only in the summary.
        for (const ResultClick &click : round.clicks)
            if (!click.correct)
                out << QStringLiteral("    falsch: ") % quoted(click.tag) % QStringLiteral(" statt ") % quoted(click.expected)
                           % QStringLiteral(" (nach ") % seconds(click.msSinceTiles) % QStringLiteral(")\n");
    }
}

void writeChildSummary(QTextStream &out, const ChildSummary &child)
{
    out << "Zusammenfassung: " << counted(child.games.size(), "Spiel", "Spiele") << ", "
        << counted(child.rounds, "Runde", "Runden") << ", " << child.wrongClicks << " von "
        << counted(child.clicks, "Klick", "Klicks") << " falsch (" << percent(errorRate(child.wrongClicks, child.clicks))
        << ")\n";
    // The points are printed in slices of kPointsPerLine. For example, 19 points give i = 0, 8 and
    // 16, so the lines hold 8, 8 and 3 entries, and only the first carries the label; mid clips
    // the last slice.
    for (qsizetype i = 0; i < child.points.size(); i += kPointsPerLine) {
        QStringList entries;
        for (const GamePoint &point : child.points.mid(i, kPointsPerLine))
            entries << shortDate(point.start) + u' ' + percent(errorRate(point.wrong, point.clicks));
        out << (i == 0 ? "Fehleranteil je Spiel: " : "  ") << entries.join(QStringLiteral(", ")) << '\n';
    }
    // The words and confusions sections are left out entirely when empty, not printed as empty
    // headings.
    if (!child.words.isEmpty()) {
        QStringList entries;
        for (const WordTrouble &word : child.words)
            entries << shown(word.word) + u' ' + QString::number(word.wrongClicks) + QStringLiteral(" ×");
        out << "Wörter mit Fehlern: " << entries.join(QStringLiteral(", ")) << '\n';
    }
    if (!child.confusions.isEmpty()) {
        out << "Verwechslungen:\n";
        for (const Confusion &confusion : child.confusions)
            out << "  " << shown(confusion.tag) << " statt " << shown(confusion.expected) << ": " << confusion.times << " ×\n";
    }
}

} // namespace

QString filterText(const ResultsFilter &filter)
{
    // An empty result means no filter. writeResultsText relies on this both to skip the filter
    // line and to choose between its two messages for no games.
    if (filter.child.isEmpty() && !filter.since)
        return {};
    QString text = QStringLiteral("Nur Spiele");
    if (!filter.child.isEmpty())
        text += QStringLiteral(" von ") + shown(filter.child.trimmed());
    if (filter.since)
        text += QStringLiteral(" seit dem ") + germanDate(*filter.since);
    return text + u'.';
}

void writeResultsText(QTextStream &out, const QList<ResultGame> &games, const ResultsFilter &filter,
                      const QString &source)
{
    out << "Ergebnisse aus " << source << '\n';
    const QString filtered = filterText(filter);
    if (!filtered.isEmpty())
        out << filtered << '\n';
    // Returning here means summarize is never called on an empty list.
    if (games.isEmpty()) {
        out << (filtered.isEmpty() ? "Keine Spiele im Protokoll.\n" : "Keine Spiele für diese Auswahl.\n");
        return;
    }
    const ResultsSummary summary = summarize(games);
    out << counted(games.size(), "Spiel", "Spiele") << " von "
        << counted(summary.children.size(), "Kind", "Kindern") << ".\n";
    for (const ChildSummary &child : summary.children) {
        out << "\n== " << shown(child.name) << " ==\n";
        // Indices into games, oldest first, as summarize recorded them.
        for (qsizetype g : child.games)
            writeGame(out, games.at(g));
        writeChildSummary(out, child);
    }
    if (!summary.classConfusions.isEmpty()) {
        out << "\nHäufigste Verwechslungen der Klasse:\n";
        // summarize has already sorted by children, then times; mid keeps at most kClassConfusions
        // of them, fewer when the class has fewer.
        for (const ClassConfusion &confusion : summary.classConfusions.mid(0, kClassConfusions))
            out << "  " << shown(confusion.tag) << " statt " << shown(confusion.expected) << ": "
                << counted(confusion.children, "Kind", "Kinder") << ", " << confusion.times << " ×\n";
    }
}

} // namespace report
