#pragma once
// Facts about the program itself: where it lies, its title and version.
#include <QString>

namespace platform {

// The folder that holds the program file (symlinks resolved), without a
// closing separator. The picture set lies here.
QString programFolder();
// Tests point the game at a folder of their own.
void setProgramFolder(const QString &folder);

QString title();                    // "Plimbaro"
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 6;

// Application-wide set-up shared by the program and the tests: fonts.
void setUpFonts();

} // namespace platform
