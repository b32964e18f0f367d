#include "HeardUtterances.h"

#include "speech/Loudness.h"

#include <cmath>
#include <vector>

namespace heard {

namespace {

// Where two shapes agree this well, the first such place is taken: the
// same word said twice in a row is found twice.
constexpr double kGoodMatch = 0.95;
// How far before the end of the one before, and after the first sound, a
// start is looked for.
constexpr int kSearchBeforeMs = 50;
constexpr int kSearchAfterMs = 100;

// The loudness of any stretch of samples, from running sums of squares.
class Loudness {
public:
    Loudness(const QByteArray &pcm, int rate) : m_rate(rate)
    {
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        m_sums.resize(size_t(pcm.size() / 2) + 1);
        for (size_t i = 0; i + 1 < m_sums.size(); ++i)
            m_sums[i + 1] = m_sums[i] + double(samples[i]) * samples[i];
    }

    double seconds() const { return double(m_sums.size() - 1) / m_rate; }

    // RMS from `fromMs` on for one step; 0 outside the samples.
    double step(double fromMs) const
    {
        const auto at = [&](double ms) {
            return qBound<qsizetype>(0, qsizetype(std::llround(ms * m_rate / 1000)), qsizetype(m_sums.size()) - 1);
        };
        const qsizetype a = at(fromMs), b = at(fromMs + kStepMs);
        return b > a ? std::sqrt((m_sums[size_t(b)] - m_sums[size_t(a)]) / double(b - a)) : 0;
    }

    // The shape: one RMS per 10 ms from `fromMs` on, `count` steps.
    std::vector<double> shape(double fromMs, size_t count) const
    {
        std::vector<double> steps(count);
        for (size_t k = 0; k < count; ++k)
            steps[k] = step(fromMs + double(k) * kStepMs);
        return steps;
    }

private:
    int m_rate;
    std::vector<double> m_sums;
};

double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    const size_t n = b.size();
    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < n; ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= double(n);
    meanB /= double(n);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = a[i] - meanA, y = b[i] - meanB;
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : -1;
}

double rmsOf(const std::vector<double> &steps)
{
    double sum = 0;
    for (double v : steps)
        sum += v * v;
    return steps.empty() ? 0 : std::sqrt(sum / double(steps.size()));
}

// The first 10 ms step at or after `fromMs` louder than `quiet`, in ms.
double firstSound(const Loudness &l, double fromMs, double quiet)
{
    for (double ms = qMax(0.0, fromMs); ms + kStepMs <= l.seconds() * 1000; ms += kStepMs) {
        if (l.step(ms) > quiet)
            return ms;
    }
    return -1;
}

} // namespace

namespace {

// One rendering found after `cursor`: where it starts and how well it matches.
struct Placed {
    double start = -1;
    double match = -1;
    std::vector<double> shape;
};

Placed place(const Loudness &heard, const std::vector<double> &shape, double soundFrom, double cursor, double quiet)
{
    Placed placed{-1, -1, shape};
    // It starts right after the one before, or with the first sound after
    // a quiet step.
    double quietAt = cursor;
    while (quietAt + kStepMs <= heard.seconds() * 1000 && heard.step(quietAt) > quiet)
        quietAt += kStepMs;
    const double onset = firstSound(heard, quietAt, quiet);
    if (onset < 0)
        return placed;
    // The earliest place where it matches well, else the best one, to the
    // millisecond.
    double best = onset - soundFrom, bestMatch = -1, before = -2, beforeAt = 0;
    for (double s = qMax(0.0, cursor - kSearchBeforeMs); s <= onset - soundFrom + kSearchAfterMs; s += 1) {
        const double c = correlation(heard.shape(s, shape.size()), shape);
        if (c > bestMatch) {
            bestMatch = c;
            best = s;
        }
        if (before >= kGoodMatch && c < before) {
            best = beforeAt;
            break;
        }
        before = c;
        beforeAt = s;
    }
    placed.start = best;
    placed.match = correlation(heard.shape(best, shape.size()), shape);
    return placed;
}

} // namespace

Result findInOrder(const QList<Expected> &expected, const QByteArray &recording, int rate, double quiet)
{
    const Loudness heard(recording, rate);
    Result result;
    double cursor = 0; // ms: where the one before fell silent
    for (const Expected &utterance : expected) {
        // The rendering that matches best where the utterance is heard.
        Placed found;
        for (const QByteArray &pcm : utterance.renderings) {
            const Loudness own(pcm, utterance.rate);
            const std::vector<double> shape = own.shape(0, size_t(own.seconds() * 1000 / kStepMs));
            const double soundFrom = firstSound(own, 0, quiet);
            if (shape.size() < 2 || soundFrom < 0)
                continue;
            const Placed placed = place(heard, shape, soundFrom, cursor, quiet);
            if (placed.start >= 0 && placed.match > found.match)
                found = placed;
        }
        if (found.start < 0) {
            result.missing = utterance.line;
            return result;
        }
        Found f;
        f.line = utterance.line;
        const std::vector<double> there = heard.shape(found.start, found.shape.size());
        f.match = found.match;
        f.startMs = int(std::lround(found.start));
        f.lengthMs = int(found.shape.size()) * kStepMs;
        f.levelRatio = rmsOf(found.shape) > 0 ? rmsOf(there) / rmsOf(found.shape) : 0;
        const qsizetype first = qsizetype(std::llround(found.start * rate / 1000));
        const qsizetype length = qsizetype(found.shape.size()) * kStepMs * rate / 1000;
        const speech::Loudness loudness = speech::measureLoudness(recording.mid(first * 2, length * 2), rate);
        f.seconds = loudness.seconds;
        f.rms = loudness.rms;
        result.found << f;

        // The next one starts after this one's last sound.
        for (size_t i = found.shape.size(); i-- > 0;) {
            if (found.shape[i] > quiet) {
                cursor = found.start + double(i + 1) * kStepMs;
                break;
            }
        }
    }
    const double extra = firstSound(heard, cursor + 2 * kStepMs, quiet); // past a ringing last step
    result.extraMs = extra < 0 ? -1 : int(extra);
    return result;
}

} // namespace heard
