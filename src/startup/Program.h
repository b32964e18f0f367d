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

// Where the game looks for its files, in order: the program folder (a
// portable copy), then the application data folders of the desktop: the
// user's own (~/.local/share/plimbaro), the machine's
// (/usr/local/share/plimbaro) and the shipped set (/usr/share/plimbaro).
QStringList dataFolders();

QString title();                    // "Plimbaro", as the windows show it
QString programName();              // "plimbaro": the command and the data folders' name
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 6;

} // namespace startup
