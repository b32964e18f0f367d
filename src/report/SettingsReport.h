#pragma once
// The settings part of `plimbaro --check`: each setting in force with where
// it comes from, and the settings files in their order.
#include "startup/Settings.h"

class QTextStream;

namespace report {

void writeSettings(QTextStream &out, const startup::Settings &settings);

} // namespace report
