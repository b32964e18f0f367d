#include "Espeak.h"

#include <espeak-ng/speak_lib.h>

#include <QMutex>

namespace speech {

namespace {

QMutex g_lock;
int g_sampleRate = -1; // -1: not tried yet, 0: failed
QString g_error;

int collect(short *samples, int count, espeak_EVENT *events)
{
    if (samples && count > 0 && events)
        static_cast<QByteArray *>(events->user_data)->append(reinterpret_cast<const char *>(samples),
                                                             qsizetype(count) * qsizetype(sizeof(short)));
    return 0; // go on
}

} // namespace

int startEspeak(QString *error)
{
    QMutexLocker lock(&g_lock);
    if (g_sampleRate < 0) {
        // Without DONT_EXIT the library ends the process when its data is missing.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            g_sampleRate = 0;
            g_error = QStringLiteral("espeak-ng startet nicht (Sprachdaten fehlen?)");
        } else if (espeak_SetVoiceByName(kVoice) != EE_OK) {
            g_sampleRate = 0;
            g_error = QStringLiteral("espeak-ng hat keine deutsche Stimme");
        } else {
            espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
            espeak_SetSynthCallback(collect);
            g_sampleRate = rate;
        }
    }
    if (g_sampleRate == 0 && error)
        *error = g_error;
    return g_sampleRate;
}

QByteArray synthesize(const QString &input)
{
    QMutexLocker lock(&g_lock);
    QByteArray samples;
    if (g_sampleRate <= 0)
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
