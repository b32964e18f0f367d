/*
 * Holds one playing utterance and a short waiting list that never holds the same utterance twice;
 * the player calls finished when playback ends.
 */
#include "UtteranceQueue.h"

namespace speech {

bool UtteranceQueue::add(const Utterance &utterance)
{
    if (m_playing == utterance) {
        m_waiting.removeAll(utterance);
        return true;
    }
    if (!m_playing) {
        m_playing = utterance;
        return true;
    }
    if (!m_waiting.contains(utterance))
        m_waiting.append(utterance);
    // With kMaxWaiting at 3, a fourth waiting utterance pushes out the oldest.
    while (m_waiting.size() > kMaxWaiting)
        m_waiting.removeFirst();
    return false;
}

std::optional<Utterance> UtteranceQueue::finished()
{
    m_playing.reset();
    if (!m_waiting.isEmpty())
        m_playing = m_waiting.takeFirst();
    return m_playing;
}

void UtteranceQueue::clear()
{
    m_playing.reset();
    m_waiting.clear();
}

} // namespace speech
