/*
 * Turns the program's arguments into one CommandLine: the action to take, its values, and the
 * flags that hold for every action. addOptions declares every option on a QCommandLineParser and
 * returns them as an Options struct, so readCommandLine and helpText share one definition and the
 * help always lists what is parsed. readCommandLine checks values and combinations in a fixed
 * order, stops at the first problem with a German message, and otherwise picks the action.
 * readTempo and readDay each parse a value once to check it and again to store it.
 */
#include "CommandLine.h"

#include "scaling/ScaleRule.h"

#include <QCommandLineParser>

namespace startup {

namespace {

// The order of these fields matters: addOptions builds this struct by aggregate initialisation and
// readCommandLine unpacks it with a structured binding, both by position, so a new option goes in
// at the same place in all three lists.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption check;
    QCommandLineOption mute;
    QCommandLineOption scale;
    QCommandLineOption fullscreen;
    QCommandLineOption tempo;
    QCommandLineOption list;
    QCommandLineOption readAloud;
    QCommandLineOption record;
    QCommandLineOption results;
    QCommandLineOption html;
    QCommandLineOption csv;
    QCommandLineOption child;
    QCommandLineOption since;
    QCommandLineOption deleteResults;
};

// Each call builds new option objects, so helpText can call it on a parser of its own; the order
// of the addOption calls below is the order in which the help text shows the options.
Options addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Plimbaro – ein Rechtschreibspiel für das erste Schuljahr.\n"
                       "Ohne Angaben startet das Spiel."));
    QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Prüft den Bilderordner: welche Bilder gespielt werden und warum andere "
                                                  "nicht. Öffnet kein Fenster; Rückgabewert 0, wenn gespielt werden kann."));
    QCommandLineOption mute(QStringLiteral("mute"),
                            QStringLiteral("Startet das Spiel ohne Ton: die Wörter werden nicht vorgesprochen."));
    QCommandLineOption scale(QStringLiteral("scale"),
                             QStringLiteral("Zeichnet das Spiel N-mal so groß (0,5 bis 4; 1 ist die Grundgröße von "
                                            "800 x 600 Bildpunkten). Ohne diese Angabe füllt das Spielbrett den "
                                            "Bildschirm so weit, wie es ganz darauf passt."),
                             QStringLiteral("N"));
    QCommandLineOption fullscreen(QStringLiteral("fullscreen"),
                                  QStringLiteral("Legt eine dunkle Fläche über den übrigen Bildschirm, solange das "
                                                 "Spiel läuft: ein Klick daneben trifft nicht den Schreibtisch."));
    QCommandLineOption tempo(QStringLiteral("tempo"),
                             QStringLiteral("Spricht N Wörter in der Minute (%1 bis %2; ohne diese Angabe 110).")
                                 .arg(kSlowestTempo)
                                 .arg(kFastestTempo),
                             QStringLiteral("N"));
    QCommandLineOption list(QStringLiteral("liste"),
                            QStringLiteral("Spielt nur die Wortliste NAME (ein Ordner im Bilderordner), auch wenn die "
                                           "Einstellung Liste etwas anderes sagt."),
                            QStringLiteral("NAME"));
    QCommandLineOption readAloud(QStringLiteral("vorlesen"),
                                 QStringLiteral("Nur mit --check: sagt danach jedes Wort mit der Stimme des Spiels, "
                                                "eines nach dem anderen, damit Sie hören, welches Wort einen Eintrag "
                                                "in aussprache.txt braucht."));
    QCommandLineOption record(QStringLiteral("protokoll"),
                              QStringLiteral("Schreibt die Ergebnisse jedes Spiels auf (wie die Einstellung "
                                             "[Protokoll] Aktiv=ja): wer gespielt hat, welche Wörter, welche "
                                             "Plättchen falsch waren."));
    QCommandLineOption results(QStringLiteral("ergebnisse"),
                               QStringLiteral("Zeigt die aufgeschriebenen Ergebnisse: jedes Spiel mit seinen Wörtern "
                                              "und falschen Klicks, je Kind die Verwechslungen. Öffnet kein Fenster."));
    QCommandLineOption html(QStringLiteral("html"),
                            QStringLiteral("Nur mit --ergebnisse: schreibt den Bericht auch als Webseite in DATEI "
                                           "(ohne Skripte, ohne Internet; zum Ansehen und Drucken im Browser)."),
                            QStringLiteral("DATEI"));
    QCommandLineOption csv(QStringLiteral("csv"),
                           QStringLiteral("Nur mit --ergebnisse: schreibt jeden Klick als Zeile in DATEI, für eine "
                                          "Tabellenkalkulation."),
                           QStringLiteral("DATEI"));
    QCommandLineOption child(QStringLiteral("kind"), QStringLiteral("Nur mit --ergebnisse: nur die Spiele von NAME."),
                             QStringLiteral("NAME"));
    QCommandLineOption since(QStringLiteral("seit"),
                             QStringLiteral("Nur mit --ergebnisse: nur Spiele ab DATUM (etwa 1.12.2026)."),
                             QStringLiteral("DATUM"));
    QCommandLineOption deleteResults(QStringLiteral("ergebnisse-loeschen"),
                                     QStringLiteral("Löscht alle Ergebnisse des Kindes NAME, oder mit \"alle\" alle "
                                                    "Ergebnisse, und sagt, wie viele Spiele gelöscht wurden."),
                                     QStringLiteral("NAME"));
    // Qt's own help option brings --help-all for Qt's options, which this
    // command line does not take: only -h, -? and --help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe an."));
    parser.addOption(help);
    // addVersionOption returns the option it creates; it is kept so that readCommandLine can test
    // it with isSet.
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(check);
    parser.addOption(readAloud);
    parser.addOption(mute);
    parser.addOption(tempo);
    parser.addOption(list);
    parser.addOption(scale);
    parser.addOption(fullscreen);
    // The results options come last, in this order.
    for (const QCommandLineOption *option : {&record, &results, &html, &csv, &child, &since, &deleteResults})
        parser.addOption(*option);
    // Same order as the fields of Options.
    return {help, version, check, mute, scale, fullscreen, tempo, list, readAloud,
            record, results, html, csv, child, since, deleteResults};
}

} // namespace

// Takes a whole number, with spaces around it allowed, from kSlowestTempo to kFastestTempo
// inclusive; anything else, such as "110.5", gives nullopt.
std::optional<int> readTempo(const QString &text)
{
    bool ok = false;
    const int tempo = text.trimmed().toInt(&ok);
    if (!ok || tempo < kSlowestTempo || tempo > kFastestTempo)
        return std::nullopt;
    return tempo;
}

// Tries the formats in turn and returns the first valid date; e.g. "2026-12-01" fails both dotted
// formats and matches the last.
std::optional<QDate> readDay(const QString &text)
{
    const QString day = text.trimmed();
    for (const char *format : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        QDate date = QDate::fromString(day, QLatin1String(format));
        // Two digits are this century's years.
        if (date.isValid() && QLatin1String(format) == QLatin1String("d.M.yy") && date.year() < 2000)
            date = date.addYears(100);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// The checks run in order: parse errors, bad values, help and version, options that need another
// option, and then the action itself. --check comes before --ergebnisse-loeschen, which comes
// before --ergebnisse, so when several are set only the first is done. If none of these matches,
// the action keeps CommandLine's default. Whatever the outcome, the flags after the chain are
// filled in as well.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options o = addOptions(parser);
    const auto &[help, version, check, mute, scale, fullscreen, tempo, list, readAloud, record, results, html, csv,
                 child, since, deleteResults] = o;
    CommandLine line;
    // parse, not process: an error comes back as text in line.error, and the program does not exit
    // here.
    const bool parsed = parser.parse(arguments);
    // Set only after a successful parse; any of these four options given without --ergebnisse is
    // refused further down.
    const bool reportOnly = parsed && (parser.isSet(html) || parser.isSet(csv) || parser.isSet(child) || parser.isSet(since));
    if (!parsed) {
        line.action = CommandLine::Action::Error;
        line.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Unbekannte Angabe: ") + parser.positionalArguments().first();
    } else if (parser.isSet(scale) && !scaling::readScale(parser.value(scale))) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Ungültige Größe bei --scale: ") + parser.value(scale)
                     + QStringLiteral(" (eine Zahl von 0,5 bis 4, etwa 1,5)");
    } else if (parser.isSet(tempo) && !readTempo(parser.value(tempo))) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Ungültiges Tempo bei --tempo: ") + parser.value(tempo)
                     + QStringLiteral(" (eine ganze Zahl von %1 bis %2, etwa 110)").arg(kSlowestTempo).arg(kFastestTempo);
    } else if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
    } else if (parser.isSet(readAloud) && !parser.isSet(check)) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("--vorlesen geht nur zusammen mit --check");
    } else if (reportOnly && !parser.isSet(results)) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("--html, --csv, --kind und --seit gehen nur zusammen mit --ergebnisse");
    } else if (parser.isSet(since) && !readDay(parser.value(since))) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Ungültiges Datum bei --seit: ") + parser.value(since)
                     + QStringLiteral(" (etwa 1.12.2026 oder 2026-12-01)");
    } else if (parser.isSet(deleteResults) && parser.value(deleteResults).trimmed().isEmpty()) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("--ergebnisse-loeschen braucht einen Namen oder \"alle\"");
    } else if (parser.isSet(check)) {
        line.action = CommandLine::Action::Check;
        line.readAloud = parser.isSet(readAloud);
    } else if (parser.isSet(deleteResults)) {
        line.action = CommandLine::Action::DeleteResults;
        line.deleteWhom = parser.value(deleteResults).trimmed();
    } else if (parser.isSet(results)) {
        line.action = CommandLine::Action::Results;
        // --html and --csv are stored as given and stay empty when they are not set; the child's
        // name is trimmed.
        line.htmlFile = parser.value(html);
        line.csvFile = parser.value(csv);
        line.child = parser.value(child).trimmed();
        if (parser.isSet(since))
            line.since = readDay(parser.value(since));
    }
    // These flags are read for every outcome, errors included, so the settings for the whole game
    // sit beside whichever action was chosen.
    line.record = parser.isSet(record);
    line.mute = parser.isSet(mute);
    // Stays unset without --scale; an invalid --scale has already made the action Error.
    if (parser.isSet(scale))
        line.scale = scaling::readScale(parser.value(scale));
    line.fullscreen = parser.isSet(fullscreen);
    if (parser.isSet(tempo))
        line.tempo = readTempo(parser.value(tempo));
    // The list name is trimmed but not checked here.
    if (parser.isSet(list))
        line.list = parser.value(list).trimmed();
    return line;
}

// Builds a separate parser with the same options only to render its help; nothing is parsed.
QString helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

} // namespace startup
