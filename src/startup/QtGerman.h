#pragma once
// Qt's own texts in German: the command line's help and errors, the
// buttons of message windows. The game speaks German whatever the locale.
namespace startup {

// Installs Qt's German translation on the application object, which must
// exist. Without the translation installed (qt6-translations-l10n) Qt's
// texts stay English; the game still runs. Returns whether it was found.
bool installQtGerman();

} // namespace startup
