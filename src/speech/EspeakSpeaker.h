#pragma once
// The game's voice: espeak-ng synthesis and Qt Multimedia playback on a
// worker thread of their own, so the board never waits for either. With no
// sound device, no speech data or a failing engine the game goes on silent
// after one warning.
#include "Speaker.h"

#include <QObject>
#include <QThread>

namespace speech {

class Engine;

class EspeakSpeaker : public QObject, public Speaker {
    Q_OBJECT
public:
    EspeakSpeaker();
    ~EspeakSpeaker() override;

    // Starts the worker, which loads the voice and opens the sound device,
    // so the first word sounds at once. say() does it too if still needed.
    void warmUp();
    void say(const QString &word) override;

signals:
    // Emitted from the worker when the first samples of a word go to the
    // device (for measurements; connect directly).
    void firstFrame(const QString &word);

private:
    QThread m_thread;
    Engine *m_engine = nullptr;
};

} // namespace speech
