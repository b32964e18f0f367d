#pragma once
// Facts about the program itself: where it lies, its title and version.
#include <QString>
#include <QStringList>

namespace startup {

// The folder that holds the program file (symlinks resolved), without a
// closing separator. The picture set lies here.
QString programFolder();
// Tests point the game at a folder of their own.
void setProgramFolder(const QString &folder);

// Whether the program folder is a copy of the game with its files beside
// it: any folder but an installed program's bin folder (/usr/bin), which
// counts only when it holds a folder "bilder".
bool isPortableCopy(const QString &folder);

// Where the game looks for its files, in order: the program folder (when
// a portable copy), then the application data folders of the desktop: the
// user's own (~/.local/share/plimbaro), the machine's
// (/usr/local/share/plimbaro) and the shipped set (/usr/share/plimbaro).
QStringList dataFolders();

QString title();                    // "Plimbaro", as the windows show it
QString programName();              // "plimbaro": the command and the data folders' name
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 0;

} // namespace startup
