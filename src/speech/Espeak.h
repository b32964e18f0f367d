#pragma once
// German speech from libespeak-ng, synthesised into memory: 16-bit mono
// samples at espeak's own rate. The library keeps global state, so only
// one thread at a time may use it; the game's voice owns it on its worker.
#include <QByteArray>
#include <QString>

namespace speech {

inline constexpr int kWordsPerMinute = 130; // slow enough for a six-year-old
inline constexpr char kVoice[] = "de";

// Starts the library with the German voice. Returns the sample rate, or 0
// with `error` set when there is no speech data or no German voice. Safe
// to call again; only the first call does the work.
int startEspeak(QString *error);

// The samples for espeak input (a word, or phonemes in [[...]]); empty if
// the library is not started or synthesis fails.
QByteArray synthesize(const QString &input);

} // namespace speech
