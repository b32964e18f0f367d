#include "CommandLine.h"

#include "scaling/ScaleRule.h"

#include <QCommandLineParser>

namespace startup {

namespace {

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
};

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
    // Qt's own help option brings --help-all for Qt's options, which this
    // command line does not take: only -h, -? and --help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe an."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(check);
    parser.addOption(readAloud);
    parser.addOption(mute);
    parser.addOption(tempo);
    parser.addOption(list);
    parser.addOption(scale);
    parser.addOption(fullscreen);
    return {help, version, check, mute, scale, fullscreen, tempo, list, readAloud};
}

} // namespace

std::optional<int> readTempo(const QString &text)
{
    bool ok = false;
    const int tempo = text.trimmed().toInt(&ok);
    if (!ok || tempo < kSlowestTempo || tempo > kFastestTempo)
        return std::nullopt;
    return tempo;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const auto [help, version, check, mute, scale, fullscreen, tempo, list, readAloud] = addOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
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
    } else if (parser.isSet(check)) {
        line.action = CommandLine::Action::Check;
        line.readAloud = parser.isSet(readAloud);
    }
    line.mute = parser.isSet(mute);
    if (parser.isSet(scale))
        line.scale = scaling::readScale(parser.value(scale));
    line.fullscreen = parser.isSet(fullscreen);
    if (parser.isSet(tempo))
        line.tempo = readTempo(parser.value(tempo));
    if (parser.isSet(list))
        line.list = parser.value(list).trimmed();
    return line;
}

QString helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

} // namespace startup
