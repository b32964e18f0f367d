#pragma once
// One loudness for everything the voice says. espeak-ng gives a held
// consonant a fraction of a vowel's level and a plosive almost nothing, so
// each utterance's samples are scaled to one level before they play.
#include <QByteArray>

namespace speech {

// Samples below this share of full scale count as silence when a sound is
// measured.
inline constexpr double kAudibleFloor = 0.01;
// The level every utterance is brought to: the RMS of its audible part, a
// vowel's own level at the voice's normal volume.
inline constexpr double kTargetRms = 0.08;
// The loudest sample after scaling: headroom, so that nothing clips.
inline constexpr double kMaxPeak = 0.9;

struct Loudness {
    double seconds = 0; // from the first to the last sample above kAudibleFloor
    double rms = 0;     // over that stretch, full scale 1
    double peak = 0;    // full scale 1
};

// 16-bit mono samples at `sampleRate`, measured.
Loudness measureLoudness(const QByteArray &samples, int sampleRate);

// The samples scaled so that their audible part has kTargetRms, or less
// where the peak would pass kMaxPeak. Silence stays as it is.
QByteArray levelled(const QByteArray &samples);

} // namespace speech
