#pragma once
// The teacher's report of `plimbaro --check`: which folders the game reads,
// every word it will play with its tiles, and every file it leaves out and
// why. Plain text in German; opens no window.
class QTextStream;

namespace report {

// Writes the report and returns the exit status: 0 when a game can be
// played (at least five usable pictures), 1 otherwise.
int writePictureReport(QTextStream &out);

} // namespace report
