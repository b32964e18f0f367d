#pragma once
// A teacher's recording read into what the voice plays: 16-bit mono samples
// at the file's own rate. libsndfile reads WAV, Ogg Vorbis, Opus and FLAC.
#include <QByteArray>
#include <QString>

namespace speech {

// A spoken word is a few hundred KiB at most; a file far larger is a mistake.
inline constexpr qint64 kMaxRecordingBytes = 16 * 1024 * 1024;

struct Samples {
    QByteArray pcm; // 16-bit mono
    int rate = 0;
};

// The file's first kMaxUtteranceSeconds, its channels mixed into one; empty
// with `error` set (in German) when it is no plain, readable sound file.
Samples readRecording(const QString &path, QString *error);

} // namespace speech
