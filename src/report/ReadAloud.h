#pragma once
// plimbaro --check --vorlesen: every word of the picture folder's lists said
// in the game's voice, one after the other, each named on the terminal as it
// is said, so a teacher hears which word needs a line in aussprache.txt.
class QTextStream;

namespace report {

// Says the words and returns 0; 1 when there is no voice or no sound output.
int readWordsAloud(QTextStream &out);

} // namespace report
