#pragma once
// The child's name as the name entry screen takes it. A person counts the
// characters they see, so the length is counted in grapheme clusters of the
// NFC form ("Zoë" is three, however it was typed or pasted; a family emoji
// is one). Control and format characters never enter the name: pasted line
// breaks and tabs become a space, the rest goes, all but the joiner that
// binds an emoji sequence.
#include <QString>

#include <optional>

namespace welcome {

inline constexpr int kMaxNameLength = 15;

// The text with what may not be in a name taken out.
QString cleanedName(const QString &text);
// Characters as a person sees them.
int visibleLength(const QString &text);
// The name the game keeps (NFC), or nothing when it is empty or longer
// than kMaxNameLength visible characters.
std::optional<QString> acceptedName(const QString &typed);

} // namespace welcome
