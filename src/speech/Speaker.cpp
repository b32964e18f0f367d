/*
 * Routes the game's speech through one global Speaker pointer and a mute flag. Each entry point
 * drops its call when muted, when no speaker is set, or when there is nothing to say. Otherwise it
 * logs a line and hands an Utterance on through hand.
 */
#include "Speaker.h"

#include "TeacherRecordings.h"

#include "platform/Log.h"

namespace speech {

namespace {
Speaker *g_speaker = nullptr;
bool g_muted = false;

// Relies on its callers having checked that g_speaker is set.
void hand(const QString &logLine, const Utterance &utterance)
{
    qCDebug(lcSpeech).noquote() << logLine;
    g_speaker->say(utterance);
}
} // namespace

void setSpeaker(Speaker *speaker) { g_speaker = speaker; }

void setMuted(bool muted) { g_muted = muted; }

void say(const QString &word)
{
    if (g_muted || !g_speaker || word.isEmpty())
        return;
    hand(QStringLiteral("speak \"%1\"").arg(word), Utterance(word, recordingOf(Recorded::Word, word)));
}

void sayPhrase(const QString &phrase)
{
    if (g_muted || !g_speaker || phrase.isEmpty())
        return;
    hand(QStringLiteral("speak \"%1\"").arg(phrase), Utterance(phrase));
}

void sayAs(const QString &tag, const QString &espeakInput)
{
    if (g_muted || !g_speaker)
        return;
    const QString recording = recordingOf(Recorded::Sound, tag);
    // A tile without espeak input is still played when a recording exists for it.
    if (espeakInput.isEmpty() && recording.isEmpty())
        return;
    hand(QStringLiteral("sound \"%1\"").arg(tag), Utterance(espeakInput, recording));
}

} // namespace speech
