#pragma once
// German speech from libespeak-ng, synthesised into memory: 16-bit mono
// samples at espeak's own rate. The library keeps global state, so only
// one thread at a time may use it; the game's voice owns it on its worker.
#include <QByteArray>
#include <QString>

#include <optional>

namespace speech {

inline constexpr int kWordsPerMinute = 110; // slow enough for a six-year-old
inline constexpr char kVoice[] = "de";
// libespeak-ng 1.51 crashes on a phoneme word of about 350 characters
// ([[ with 177 x a: ]], or 353 x t): input is kept far below that.
inline constexpr int kMaxInputLength = 100;
// Whatever it is given, one utterance ends after this long; the synthesis
// is stopped there.
inline constexpr int kMaxUtteranceSeconds = 5;

// Whether the library may be given this character: printable Latin script,
// digits and punctuation. Other scripts make libespeak-ng 1.51 switch its
// dictionaries mid-word, and some (Hangul jamo, Indic digits) then read
// freed memory.
bool voiceTakes(QChar c);
// The first character of the input that the voice does not take, if any.
std::optional<QChar> refusedCharacter(const QString &input);

// Starts the library with the German voice. Returns the sample rate, or 0
// with `error` set when there is no speech data or no German voice. Safe
// to call again; only the first call does the work.
int startEspeak(QString *error);

// The speaking rate in words a minute, from now on; before the start it is
// kWordsPerMinute.
void setWordsPerMinute(int wordsPerMinute);

// Ends the library and its own thread, which it starts even for
// synchronous synthesis. Once per process: libespeak-ng 1.51 hangs when it
// is started and ended a second time, so it stays ended.
void stopEspeak();

// The samples for espeak input (a word, or phonemes in [[...]]), at most
// kMaxUtteranceSeconds of them; empty if the library is not started, the
// input is longer than kMaxInputLength, holds a character the voice does
// not take, or synthesis fails.
QByteArray synthesize(const QString &input);

} // namespace speech
