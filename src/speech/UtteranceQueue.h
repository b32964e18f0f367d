#pragma once
// What the voice says next. Utterances wait their turn, so nothing said is
// cut off by what comes after it; only a repeat of the utterance playing
// cuts it and starts it again (a child clicking the pot twice). A few wait
// at most: when more come, the oldest waiting one is dropped.
#include "Utterance.h"

#include <QList>

#include <optional>

namespace speech {

class UtteranceQueue {
public:
    static constexpr int kMaxWaiting = 3;

    // Takes a new utterance; true when it is to start now (nothing plays,
    // or it repeats the one playing, which it cuts).
    bool add(const Utterance &utterance);
    // The utterance playing has ended: the next one to start, if any.
    std::optional<Utterance> finished();
    // Forgets everything, for when the sound has gone.
    void clear();

    const std::optional<Utterance> &playing() const { return m_playing; }
    const QList<Utterance> &waiting() const { return m_waiting; }

private:
    std::optional<Utterance> m_playing;
    QList<Utterance> m_waiting;
};

} // namespace speech
