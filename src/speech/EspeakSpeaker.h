#pragma once
// The game's voice: espeak-ng synthesis and Qt Multimedia playback on a
// worker thread of their own, so the board never waits for either. Without
// speech data the game goes on silent after one warning; without a sound
// device it warns once and tries the device again with the next word, so the
// voice comes back when the desktop's sound server does.
#include "Speaker.h"

#include <QObject>
#include <QThread>

namespace speech {

class Engine;

class EspeakSpeaker : public QObject, public Speaker {
    Q_OBJECT
public:
    // How long shutDown() waits for the worker.
    static constexpr int kStopMs = 3000;

    EspeakSpeaker();
    // Shuts down; a worker that does not stop in time is left to the
    // process's end.
    ~EspeakSpeaker() override;

    // Starts the worker, which reads the pronunciation table, loads the voice
    // and opens the sound device, so the first word sounds at once. say()
    // does it too if still needed.
    void warmUp();
    void say(const Utterance &utterance) override;

    // Cuts off the word playing, ends the sound output and the library's
    // thread and joins the worker, so no thread of the voice outlives it.
    // False when the worker did not end within kStopMs.
    bool shutDown();

signals:
    // Emitted from the worker when the first samples of a word go to the
    // device (for measurements; connect directly).
    void firstFrame(const QString &word);
    // Emitted from the worker when an utterance has been heard to its end,
    // or could not sound at all.
    void ended(const QString &text);

private:
    QThread *m_thread;
    Engine *m_engine;
    bool m_shutDown = false;
};

} // namespace speech
