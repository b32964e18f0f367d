/*
 * Builds a Qt command-line parser with help, version, check and mute options and turns the
 * arguments into a CommandLine record; helpText registers the same options on a fresh parser, so
 * the help shown matches what readCommandLine accepts.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

namespace platform {

namespace {

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption check;
    QCommandLineOption mute;
};

// Shared by both functions: it registers every option on the parser and hands back the option
// objects, which isSet needs to look them up.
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
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(check);
    parser.addOption(mute);
    return {help, version, check, mute};
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const auto [help, version, check, mute] = addOptions(parser);
    CommandLine line;
    // The first matching case wins: a parse error, then any positional argument, then help,
    // version and check in that order, so "--help --check" gives Help and nothing set leaves Play.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Error;
        line.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Unbekannte Angabe: ") + parser.positionalArguments().first();
    } else if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
    } else if (parser.isSet(check)) {
        line.action = CommandLine::Action::Check;
    }
    // Read whatever the action is, even alongside an error or help.
    line.mute = parser.isSet(mute);
    return line;
}

QString helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

} // namespace platform
