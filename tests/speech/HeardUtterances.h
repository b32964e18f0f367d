#pragma once
// Finds what the game said in a recording of its sound output: every
// utterance, in the order of the log, by the shape of its loudness over time
// (10 ms steps). An utterance begins at the first sound after the one before
// it, and the one before ends where its own samples end, so a cut-off or a
// lost utterance, one in the wrong order, and any sound beyond those said
// leave something that does not match.
#include <QByteArray>
#include <QList>
#include <QString>

namespace heard {

constexpr int kStepMs = 10;

struct Expected {
    QString line;              // the log line: speak "…" or sound "…"
    QList<QByteArray> renderings; // 16-bit mono, levelled as the game plays it; the
                               // voice renders the same input a little differently
                               // each time, so it may be any of these
    int rate = 0;
};

struct Found {
    QString line;
    int startMs = 0;        // in the recording
    int lengthMs = 0;       // of its samples
    double match = 0;       // correlation of the loudness shapes, 1 at best
    double levelRatio = 0;  // its loudness in the recording over that of its samples
    double seconds = 0;     // audible in the recording (above 1 % of full scale)
    double rms = 0;         // of that stretch, full scale 1
};

// Each expected utterance found in turn in the recording (16-bit mono at
// `rate`), up to the first that is not there (`missing` then names it);
// `extraMs` is where sound follows the last one found, or -1.
struct Result {
    QList<Found> found;
    QString missing;
    int extraMs = -1;
};
Result findInOrder(const QList<Expected> &expected, const QByteArray &recording, int rate, double quiet);

} // namespace heard
