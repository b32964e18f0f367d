#pragma once
// The settings a school keeps for the game, in the desktop's INI files: the
// machine's /etc/xdg/plimbaro/plimbaro.conf (one in each folder of
// XDG_CONFIG_DIRS) and the user's ~/.config/plimbaro/plimbaro.conf. The
// command line wins over the user's file, which wins over the machine's,
// which wins over the defaults. The game only reads these files.
#include "CommandLine.h"
#include "records/Target.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace startup {

// Where a value in force comes from.
struct Origin {
    enum class Kind { Default, MachineFile, UserFile, CommandLine };
    Kind kind = Kind::Default;
    QString file; // the file's path, for MachineFile and UserFile
    bool operator==(const Origin &) const = default;
};

template <typename T>
struct Setting {
    T value;
    Origin origin;
};

struct Settings {
    Setting<QString> list;                // [Spiel] Liste: a word list's folder name; empty: none fixed
    Setting<int> tempo{110, {}};          // [Spiel] Sprechtempo: words a minute
    Setting<bool> mute{false, {}};        // [Spiel] Stumm
    Setting<bool> fullscreen{false, {}};  // [Spiel] Vollbild
    Setting<bool> record{false, {}};      // [Protokoll] Aktiv: keep a record of the results
    // [Protokoll] Datenbank, Datei, Host, Port, Name, Benutzer, Passwortdatei,
    // LoeschenNachTagen: where the record goes, and for how long it is kept.
    records::Target recordTarget;
    QStringList warnings; // one German line for each value or file not used
};

struct SettingsFile {
    QString path;
    Origin::Kind kind; // MachineFile or UserFile
};

// The files that may hold settings, the strongest first: the user's, then
// the machine's in the order of XDG_CONFIG_DIRS.
QList<SettingsFile> settingsFiles();

// The settings in force: the files read, then the command line on top. A
// value that is not allowed is passed over with a warning, as if its line
// were not there.
Settings readSettings(const CommandLine &line);

// Writes each warning once to the log, for whoever started the game.
void logWarnings(const Settings &settings);

} // namespace startup
