#pragma once
// The word list a teacher fixed (the setting Liste, or --liste): the rounds
// draw from it and the name entry offers no choice.
#include <QString>

namespace welcome {

// Fixes the list of that name in the picture folder. A list that is not
// there, or too small to play, gives one German warning, and the child
// chooses as without the setting. Returns whether the list is fixed.
bool fixList(const QString &name);

} // namespace welcome
