#pragma once
// The program's command line: --check (with --vorlesen), --mute, --tempo, --liste, --scale,
// --fullscreen, --protokoll, --ergebnisse (with --html, --csv, --kind, --seit),
// --ergebnisse-loeschen, --help and --version, read with Qt's parser before any window system is touched.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace startup {

// The speaking rates a teacher may choose, in words a minute.
constexpr int kSlowestTempo = 80;
constexpr int kFastestTempo = 180;

struct CommandLine {
    enum class Action { Play, Check, Results, DeleteResults, Help, Version, Error };
    Action action = Action::Play;
    QString error; // one line, for Action::Error
    bool mute = false; // play without speech
    std::optional<int> tempo; // words a minute; none: the voice's own
    std::optional<double> scale; // none: fitted to the screen
    bool fullscreen = false; // a dark backdrop over the rest of the screen
    std::optional<QString> list; // the word list's folder name; none: as the settings say
    bool readAloud = false; // --check --vorlesen: every word said after the report
    bool record = false; // --protokoll: keep the results record
    // --ergebnisse: the report, also as HTML or CSV files, for one child, since a day
    QString htmlFile;
    QString csvFile;
    QString child;
    std::optional<QDate> since;
    QString deleteWhom; // --ergebnisse-loeschen: a child's name, or "alle"
};

// A day as a teacher writes it: 13.12.2026, 13.12.26 or 2026-12-13.
std::optional<QDate> readDay(const QString &text);



// A whole number of words a minute within the rates a teacher may choose;
// none for any other text.
std::optional<int> readTempo(const QString &text);

// Needs no application object, so it can choose which one to make.
CommandLine readCommandLine(const QStringList &arguments);
// The text of --help; needs the application object, and Qt's German
// texts installed for the parser's own lines.
QString helpText();

} // namespace startup
