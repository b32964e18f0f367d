#pragma once
// A teacher's likely slip in a picture's file name, told by plimbaro --check
// beside the file: a camera's name in place of the word, a noun written
// small, a phone's HEIC format. The picture is judged as before; the hint
// only says what to fix.
#include <QString>

#include <optional>

namespace texts {

// The hint for a file name, or none. One hint per file: a format the game
// cannot read comes first, then a camera's name, then a small first letter.
std::optional<QString> fileNameHint(const QString &fileName);

} // namespace texts
