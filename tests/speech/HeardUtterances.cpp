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

Result findInOrder(const QList<Expected> &expected, const QByteArray &recording, int rate, double quiet)
{
    const Loudness heard(recording, rate);
    Result result;
    double cursor = 0; // ms: where the one before fell silent
    for (const Expected &utterance : expected) {
        const Loudness own(utterance.pcm, utterance.rate);
        const std::vector<double> shape = own.shape(0, size_t(own.seconds() * 1000 / kStepMs));
        const double soundFrom = firstSound(own, 0, quiet);
        // It starts right after the one before, or with the first sound
        // after a quiet step.
        double quietAt = cursor;
        while (quietAt + kStepMs <= heard.seconds() * 1000 && heard.step(quietAt) > quiet)
            quietAt += kStepMs;
        const double onset = firstSound(heard, quietAt, quiet);
        if (shape.size() < 2 || soundFrom < 0 || onset < 0) {
            result.missing = utterance.line;
            return result;
        }
        // The earliest place where it matches well, else the best one, to the
        // millisecond.
        double start = -1, best = onset - soundFrom, bestMatch = -1, before = -2;
        double beforeAt = 0;
        for (double s = qMax(0.0, cursor - kSearchBeforeMs); s <= onset - soundFrom + kSearchAfterMs; s += 1) {
            const double c = correlation(heard.shape(s, shape.size()), shape);
            if (c > bestMatch) {
                bestMatch = c;
                best = s;
            }
            if (before >= kGoodMatch && c < before) {
                start = beforeAt;
                break;
            }
            before = c;
            beforeAt = s;
        }
        if (start < 0)
            start = best;

        Found found;
        found.line = utterance.line;
        const std::vector<double> there = heard.shape(start, shape.size());
        found.match = correlation(there, shape);
        found.startMs = int(std::lround(start));
        found.lengthMs = int(shape.size()) * kStepMs;
        found.levelRatio = rmsOf(shape) > 0 ? rmsOf(there) / rmsOf(shape) : 0;
        const qsizetype first = qsizetype(std::llround(start * rate / 1000));
        const qsizetype length = qsizetype(shape.size()) * kStepMs * rate / 1000;
        const speech::Loudness loudness = speech::measureLoudness(recording.mid(first * 2, length * 2), rate);
        found.seconds = loudness.seconds;
        found.rms = loudness.rms;
        result.found << found;

        // The next one starts after this one's last sound.
        for (size_t i = shape.size(); i-- > 0;) {
            if (shape[i] > quiet) {
                cursor = start + double(i + 1) * kStepMs;
                break;
            }
        }
    }
    const double extra = firstSound(heard, cursor + 2 * kStepMs, quiet); // past a ringing last step
    result.extraMs = extra < 0 ? -1 : int(extra);
    return result;
}

} // namespace heard
