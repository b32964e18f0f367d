#pragma once
// The teacher's report of `plimbaro --check`: the settings in force, which
// folders the game reads, every word it will play with its tiles, and every
// file it leaves out and why, with a hint where a name looks like a slip.
// Plain text in German; opens no window.
#include "startup/Settings.h"

class QTextStream;

namespace report {

// Writes the report and returns the exit status: 0 when a game can be
// played (at least five usable pictures), 1 otherwise.
int writePictureReport(QTextStream &out, const startup::Settings &settings = {});

} // namespace report
