#include "Speaker.h"

#include "platform/Log.h"

namespace speech {

namespace {
Speaker *g_speaker = nullptr;
bool g_muted = false;
} // namespace

void setSpeaker(Speaker *speaker) { g_speaker = speaker; }

void setMuted(bool muted) { g_muted = muted; }

void say(const QString &word)
{
    if (g_muted || !g_speaker || word.isEmpty())
        return;
    qCDebug(lcSpeech).noquote() << QStringLiteral("speak \"%1\"").arg(word);
    g_speaker->say(word);
}

void sayAs(const QString &tag, const QString &espeakInput)
{
    if (g_muted || !g_speaker || espeakInput.isEmpty())
        return;
    qCDebug(lcSpeech).noquote() << QStringLiteral("sound \"%1\"").arg(tag);
    g_speaker->say(espeakInput);
}

} // namespace speech
