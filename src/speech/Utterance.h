#pragma once
// One thing the voice says: espeak input (a word, a phrase, a tile's sound),
// or a teacher's own recording played in its place.
#include <QString>

namespace speech {

struct Utterance {
    // Implicit, so that plain text is an utterance of the voice.
    Utterance(QString espeakInput = {}, QString recording = {})
        : text(std::move(espeakInput)), recording(std::move(recording))
    {
    }

    QString text;
    QString recording; // a sound file's path; it is played when it can be read
    bool operator==(const Utterance &) const = default;
};

} // namespace speech
