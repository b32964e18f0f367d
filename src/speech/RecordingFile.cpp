/*
 * Reads a sound file through libsndfile into 16-bit mono PCM at the file's own rate. It refuses
 * anything that is not a regular file of at most kMaxRecordingBytes, and any channel count or rate
 * outside fixed bounds. At most kMaxUtteranceSeconds of frames are read, and each frame's channels
 * are then averaged into one sample. Every refusal returns empty Samples and, when a pointer is
 * given, a reason in German.
 */
#include "RecordingFile.h"

#include "Espeak.h"

#include <QFile>

#include <sndfile.h>

#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace speech {

namespace {

// Lets each refusal set the optional reason and return empty Samples in a single statement.
Samples failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return {};
}

} // namespace

Samples readRecording(const QString &path, QString *error)
{
    // Opened without blocking and checked before libsndfile sees it: a pipe
    // or a device under a recording's name must not stall the voice.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(error, QStringLiteral("nicht lesbar (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(error, QStringLiteral("keine gewöhnliche Datei"));
    }
    if (info.st_size > kMaxRecordingBytes) {
        ::close(fd);
        return failed(error, QStringLiteral("größer als %1 MiB").arg(kMaxRecordingBytes / 1024 / 1024));
    }
    // The descriptor stays ours in every case, and is closed once.
    SF_INFO format {};
    // With SF_FALSE, libsndfile leaves fd open, so this function closes it: directly on the early
    // return below, through closeFile afterwards.
    SNDFILE *file = sf_open_fd(fd, SFM_READ, &format, SF_FALSE);
    if (!file) {
        ::close(fd);
        return failed(error, QStringLiteral("keine Tondatei, die das Spiel lesen kann (WAV, OGG, Opus, FLAC)"));
    }
    const auto closeFile = [&] {
        sf_close(file);
        ::close(fd);
    };
    if (format.channels < 1 || format.channels > 8 || format.samplerate < 8000 || format.samplerate > 192000) {
        closeFile();
        return failed(error, QStringLiteral("ungewöhnliches Format (%1 Kanäle, %2 Hz)").arg(format.channels).arg(format.samplerate));
    }
    const sf_count_t maxFrames = sf_count_t(format.samplerate) * kMaxUtteranceSeconds;
    // Sized for the cap, maxFrames × channels shorts, even for a short file; fewer frames may come
    // back, and only `read` of them are used.
    std::vector<short> frames(size_t(maxFrames) * size_t(format.channels));
    const sf_count_t read = sf_readf_short(file, frames.data(), maxFrames);
    closeFile();
    if (read <= 0)
        return failed(error, QStringLiteral("enthält keinen Ton"));

    Samples samples;
    samples.rate = format.samplerate;
    // Two bytes for each mono frame that was read.
    samples.pcm.resize(qsizetype(read) * 2);
    auto *mono = reinterpret_cast<qint16 *>(samples.pcm.data());
    for (sf_count_t i = 0; i < read; ++i) {
        // The sum is kept in a long, so eight channels near ±32767 cannot overflow; dividing by
        // the channel count averages them, e.g. 1000 and -200 give 400.
        long sum = 0;
        for (int c = 0; c < format.channels; ++c)
            sum += frames[size_t(i * format.channels + c)];
        mono[i] = qint16(sum / format.channels);
    }
    return samples;
}

} // namespace speech
