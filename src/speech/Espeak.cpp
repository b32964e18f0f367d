/*
 * Drives libespeak-ng behind one mutex: startEspeak initialises it once and keeps the sample rate,
 * synthesize hands checked UTF-8 input to espeak_Synth, whose synchronous callback collect appends
 * samples to the caller's buffer, and stopEspeak ends the library for the rest of the process.
 */
#include "Espeak.h"

#include <espeak-ng/speak_lib.h>

#include <QMutex>

namespace speech {

namespace {

QMutex g_lock;
int g_sampleRate = -1; // -1: not tried yet, 0: failed
bool g_initialized = false; // the library is set up and its thread runs
int g_wordsPerMinute = kWordsPerMinute;
QString g_error;

// Called by espeak inside espeak_Synth while g_lock is held; user_data is the QByteArray passed
// there. At a rate of 22050 the cap is 22050 × 5 × 2 = 220500 bytes, and the chunk that reaches it
// is cut to fit.
int collect(short *samples, int count, espeak_EVENT *events)
{
    if (!samples || count <= 0 || !events)
        return 0;
    auto *out = static_cast<QByteArray *>(events->user_data);
    const qsizetype most = qsizetype(g_sampleRate) * kMaxUtteranceSeconds * qsizetype(sizeof(short));
    out->append(reinterpret_cast<const char *>(samples),
                qMin(qsizetype(count) * qsizetype(sizeof(short)), most - out->size()));
    return out->size() >= most ? 1 : 0; // 1 stops the synthesis
}

} // namespace

bool voiceTakes(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII printable, Latin-1 Supplement with Latin Extended-A and -B, and Latin Extended
    // Additional; format characters such as the soft hyphen U+00AD then fall out on the category
    // check.
    const bool latin = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x250) || (u >= 0x1e00 && u < 0x1f00);
    return latin && c.category() != QChar::Other_Format;
}

std::optional<QChar> refusedCharacter(const QString &input)
{
    for (const QChar c : input) {
        if (!voiceTakes(c))
            return c;
    }
    return std::nullopt;
}

int startEspeak(QString *error)
{
    QMutexLocker lock(&g_lock);
    if (g_sampleRate < 0) {
        // Without DONT_EXIT the library ends the process when its data is missing.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // Set even when the German voice then fails, so stopEspeak still terminates the library.
        g_initialized = rate > 0;
        if (rate <= 0) {
            g_sampleRate = 0;
            g_error = QStringLiteral("espeak-ng startet nicht (Sprachdaten fehlen?)");
        } else if (espeak_SetVoiceByName(kVoice) != EE_OK) {
            g_sampleRate = 0;
            g_error = QStringLiteral("espeak-ng hat keine deutsche Stimme");
        } else {
            espeak_SetParameter(espeakRATE, g_wordsPerMinute, 0);
            espeak_SetSynthCallback(collect);
            g_sampleRate = rate;
        }
    }
    if (g_sampleRate == 0 && error)
        *error = g_error;
    return g_sampleRate;
}

void setWordsPerMinute(int wordsPerMinute)
{
    QMutexLocker lock(&g_lock);
    g_wordsPerMinute = wordsPerMinute;
    // Before initialisation the rate is only stored; startEspeak applies it.
    if (g_initialized)
        espeak_SetParameter(espeakRATE, g_wordsPerMinute, 0);
}

void stopEspeak()
{
    QMutexLocker lock(&g_lock);
    if (g_initialized)
        espeak_Terminate();
    g_initialized = false;
    // For good: libespeak-ng 1.51 hangs when it is ended a second time.
    g_sampleRate = 0;
    g_error = QStringLiteral("espeak-ng ist beendet");
}

QByteArray synthesize(const QString &input)
{
    QMutexLocker lock(&g_lock);
    QByteArray samples;
    // Checked before any library call: refused input gives empty samples, not an error.
    if (g_sampleRate <= 0 || input.size() > kMaxInputLength || refusedCharacter(input))
        return samples;
    const QByteArray text = input.toUtf8();
    // The size counts the closing zero; phonemes in [[...]] come from the table.
    if (espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &samples)
        != EE_OK)
        samples.clear();
    return samples;
}

} // namespace speech
