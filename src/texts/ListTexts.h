#pragma once
// What the game tells a teacher about the word lists, in German.
#include <QString>

namespace texts {

// The list fixed in the settings cannot be played; the child chooses.
QString fixedListMissing(const QString &name);
QString fixedListTooSmall(const QString &name, int usable, int needed);
// A list shown greyed out on the name entry, for --check.
QString listTooSmall(const QString &name, int usable, int needed);

} // namespace texts
