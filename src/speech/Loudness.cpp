/*
 * Measures and evens out 16-bit mono PCM held in a QByteArray, read in place as native-order
 * qint16 through samplesOf. Both entry points first find the audible stretch, from the first to
 * the last sample above kAudibleFloor. measureLoudness turns that stretch's length, RMS and peak
 * into seconds and fractions of full scale. levelled derives one gain from the same stretch and
 * applies it to every sample, the quiet edges included.
 */
#include "Loudness.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <span>

namespace speech {

namespace {

// 32768 is the size of the most negative 16-bit sample, so dividing by it maps any sample to at
// most 1.
constexpr double kFullScale = 32768.0;

// The span views the array's own bytes, so the array must outlive it; an odd trailing byte falls
// out in the division by two.
std::span<const qint16> samplesOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const qint16 *>(bytes.constData()), size_t(bytes.size()) / 2};
}

// The audible stretch [first, last) and its sum of squares.
struct Stretch {
    size_t first = 0;
    size_t last = 0;
    double sumOfSquares = 0;
    int peak = 0;
};

// An all-quiet input ends with first == last == size. Example: the floor is int(0.01 * 32768) =
// 327, so ±327 is still silence and ±328 is audible.
Stretch audibleStretch(std::span<const qint16> s)
{
    const int floor = int(kAudibleFloor * kFullScale);
    const auto audible = [floor](qint16 v) { return std::abs(int(v)) > floor; };
    Stretch st;
    st.last = s.size();
    while (st.first < s.size() && !audible(s[st.first]))
        ++st.first;
    while (st.last > st.first && !audible(s[st.last - 1]))
        --st.last;
    for (size_t i = st.first; i < st.last; ++i) {
        st.sumOfSquares += double(s[i]) * s[i];
        st.peak = qMax(st.peak, std::abs(int(s[i])));
    }
    return st;
}

} // namespace

Loudness measureLoudness(const QByteArray &samples, int sampleRate)
{
    const Stretch st = audibleStretch(samplesOf(samples));
    Loudness l;
    // Nothing audible, or no usable rate, gives the all-zero Loudness.
    if (st.first >= st.last || sampleRate <= 0)
        return l;
    const double n = double(st.last - st.first);
    l.seconds = n / sampleRate;
    l.rms = std::sqrt(st.sumOfSquares / n) / kFullScale;
    l.peak = st.peak / kFullScale;
    return l;
}

QByteArray levelled(const QByteArray &samples)
{
    const std::span<const qint16> in = samplesOf(samples);
    const Stretch st = audibleStretch(in);
    if (st.first >= st.last)
        return samples;
    const double rms = std::sqrt(st.sumOfSquares / double(st.last - st.first));
    // Example: an RMS of 1311 asks for 0.08 * 32768 / 1311 ≈ 2.0, but a peak of 16384 allows only
    // 0.9 * 32768 / 16384 = 1.8, so the smaller value, 1.8, is used.
    const double gain = qMin(kTargetRms * kFullScale / rms, kMaxPeak * kFullScale / st.peak);
    QByteArray out(samples.size(), Qt::Uninitialized);
    auto *o = reinterpret_cast<qint16 *>(out.data());
    for (size_t i = 0; i < in.size(); ++i)
        o[i] = qint16(std::lround(qBound(-32767.0, in[i] * gain, 32767.0)));
    // An odd last byte is no sample; it is copied as it is, so the output keeps the input's size.
    if (samples.size() % 2)
        out[out.size() - 1] = samples.back();
    return out;
}

} // namespace speech
