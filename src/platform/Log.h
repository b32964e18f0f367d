#pragma once
// The diagnostic log. Off by default; QT_LOGGING_RULES="plimbaro.*=true"
// turns it on, written to standard error. Support and the tests read these
// lines, so their wording is kept stable.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGame)     // rounds, tiles, clicks, the evaluation
Q_DECLARE_LOGGING_CATEGORY(lcWindow)   // windows loaded and unloaded
Q_DECLARE_LOGGING_CATEGORY(lcPictures) // picture files that are left out or missing
Q_DECLARE_LOGGING_CATEGORY(lcLinks)    // web and mail addresses that could not be opened; the gate's number
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)   // what is said, and the gate's links; one warning when the game goes silent
Q_DECLARE_LOGGING_CATEGORY(lcRecords)  // the results record: what was written; one warning while it cannot be

#include <QString>

namespace platform {

// Outside text (a child's name) for a log line: the line stays one line,
// and whatever a terminal would act on or not show is written as \u{...}.
QString printable(const QString &text);

} // namespace platform
