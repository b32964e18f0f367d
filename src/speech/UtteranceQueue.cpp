#include "UtteranceQueue.h"

namespace speech {

bool UtteranceQueue::add(const QString &text)
{
    if (m_playing == text) {
        m_waiting.removeAll(text);
        return true;
    }
    if (!m_playing) {
        m_playing = text;
        return true;
    }
    if (!m_waiting.contains(text))
        m_waiting.append(text);
    while (m_waiting.size() > kMaxWaiting)
        m_waiting.removeFirst();
    return false;
}

std::optional<QString> UtteranceQueue::finished()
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
