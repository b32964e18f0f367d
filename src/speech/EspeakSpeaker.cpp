#include "EspeakSpeaker.h"

#include "Aussprache.h"
#include "Espeak.h"
#include "Loudness.h"
#include "RecordingFile.h"
#include "UtteranceQueue.h"

#include "platform/Log.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSet>

#include <functional>
#include <utility>

namespace speech {

namespace {

// The word's samples; tells once when the device takes the first of them.
class WordBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    std::function<void()> onFirstRead;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        if (n > 0 && onFirstRead) {
            onFirstRead();
            onFirstRead = nullptr;
        }
        return n;
    }
};

void warn(const QString &text) { qCWarning(lcSpeech).noquote() << text; }

// The sound server still holds this much of an utterance when the sink has
// taken its last sample and reports it idle; stopping the sink then drops
// it. Each utterance therefore ends in silence longer than that, so only
// silence is dropped, and the rest of it is a short pause before the next.
// Long enough that a busy machine does not run the sink dry mid-word.
constexpr int kSinkBufferMs = 250;
constexpr int kPauseMs = 150;

QByteArray withTrailingSilence(QByteArray samples, int rate)
{
    samples.append(QByteArray(qsizetype(rate) * (kSinkBufferMs + kPauseMs) / 1000 * 2, '\0'));
    return samples;
}

} // namespace

// Lives on the worker thread: every espeak call and the sink stay there.
class Engine : public QObject {
public:
    explicit Engine(EspeakSpeaker *owner) : m_owner(owner) {}

    void start()
    {
        if (m_started)
            return;
        m_started = true;
        // Once per game, here and not on the board's thread: a teacher's
        // table is checked before any of it reaches the library.
        m_table = Pronunciations::readDataFolders();
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
        QString error;
        const int rate = startEspeak(&error);
        if (rate <= 0) {
            m_voiceless = true;
            return warn(QStringLiteral("stumm: %1").arg(error));
        }
        m_voiceRate = rate;
        m_format.setSampleRate(rate);
        // The first synthesis reads the dictionaries; done now, not when a
        // child waits for the word.
        synthesize(QStringLiteral("Haus"));
        openDevice();
    }

    void speak(const Utterance &utterance)
    {
        start();
        if (m_voiceless && utterance.recording.isEmpty())
            return emit m_owner->ended(utterance.text);
        if (m_queue.add(utterance))
            play(utterance);
    }

    // The last step on the worker: no stream, no library thread left.
    void finish()
    {
        m_queue.clear();
        dropSink();
        stopEspeak();
    }

private:
    // Starts `utterance`, cutting whatever plays; where it cannot sound, the next
    // waiting utterance goes on instead.
    void play(Utterance utterance)
    {
        while (!startSound(utterance)) {
            emit m_owner->ended(utterance.text);
            const std::optional<Utterance> next = m_queue.finished();
            if (!next)
                return;
            utterance = *next;
        }
    }

    void playNext()
    {
        if (const std::optional<Utterance> next = m_queue.finished())
            play(*next);
    }

    // The teacher's recording where it can be read, else the voice's.
    Samples soundOf(const Utterance &utterance)
    {
        if (!utterance.recording.isEmpty()) {
            QString error;
            Samples recorded = readRecording(utterance.recording, &error);
            QAudioFormat format = m_format;
            format.setSampleRate(recorded.rate);
            if (!recorded.pcm.isEmpty() && m_deviceReady && !m_device.isFormatSupported(format))
                error = QStringLiteral("der Tonausgang nimmt %1 Hz nicht").arg(recorded.rate);
            else if (!recorded.pcm.isEmpty())
                return recorded;
            if (!m_badRecordings.contains(utterance.recording)) {
                m_badRecordings.insert(utterance.recording);
                warn(QStringLiteral("Aufnahme %1: %2, die Stimme spricht").arg(utterance.recording, error));
            }
        }
        if (m_voiceless || utterance.text.isEmpty())
            return {};
        return {synthesize(m_table.espeakInput(utterance.text)), m_voiceRate};
    }

    bool startSound(const Utterance &utterance)
    {
        // Words, tile sounds and recordings alike at one level: a held "mmm"
        // as loud as an "a", a teacher's quiet recording as loud as the voice.
        const Samples sound = soundOf(utterance);
        const QByteArray samples = levelled(sound.pcm);
        if (samples.isEmpty()) {
            if (!m_voiceless && !utterance.text.isEmpty())
                warn(QStringLiteral("espeak-ng gibt für \"%1\" nichts aus").arg(utterance.text));
            return false;
        }
        m_format.setSampleRate(sound.rate);
        // A sink of its own for every utterance, so nothing the old stream
        // still reports can stop the new one.
        dropSink();
        if (!m_deviceReady && !openDevice())
            return false; // silent until the device is back; the next utterance tries again
        m_sink = new QAudioSink(m_device, m_format, this);
        m_sink->setBufferSize(qsizetype(sound.rate) * kSinkBufferMs / 1000 * 2);
        QObject::connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State state) {
            if (sink != m_sink)
                return;
            if (state == QAudio::IdleState) {
                // Idle before the last sample is taken is an underrun (the
                // machine was busy): the sink takes up the rest by itself.
                if (!m_buffer->atEnd())
                    return;
                m_sink->stop(); // the utterance is over; the next one starts outside this signal
                if (m_queue.playing())
                    emit m_owner->ended(m_queue.playing()->text);
                QMetaObject::invokeMethod(this, [this, sink] {
                    if (sink == m_sink)
                        playNext();
                }, Qt::QueuedConnection);
            } else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError
                       && m_sink->error() != QAudio::UnderrunError) {
                lost(QStringLiteral("Tonausgabe gestört (Fehler %1)").arg(int(m_sink->error())));
            }
        });
        delete m_buffer;
        m_buffer = new WordBuffer(this);
        m_buffer->setData(withTrailingSilence(samples, sound.rate));
        m_buffer->onFirstRead = [owner = m_owner, text = utterance.text] { emit owner->firstFrame(text); };
        m_buffer->open(QIODevice::ReadOnly);
        m_sink->start(m_buffer);
        if (m_sink->error() != QAudio::NoError)
            return lost(QStringLiteral("Tonausgabe startet nicht (Fehler %1)").arg(int(m_sink->error())));
        return true;
    }

    void dropSink()
    {
        if (!m_sink)
            return;
        QAudioSink *old = std::exchange(m_sink, nullptr);
        old->disconnect(this);
        old->stop();
        delete old;
    }

    // The default output as it is now: after a sound server restarts, its
    // devices are new ones.
    bool openDevice()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return lost(QStringLiteral("kein Tonausgang"));
        if (!device.isFormatSupported(m_format))
            return lost(QStringLiteral("der Tonausgang nimmt %1 Hz mono nicht").arg(m_format.sampleRate()));
        m_device = device;
        m_deviceReady = true;
        if (std::exchange(m_outage, false))
            warn(QStringLiteral("Tonausgang wieder da"));
        return true;
    }

    // One warning for each time the sound goes away; what waits is dropped,
    // and the device is asked again for the next utterance.
    bool lost(const QString &why)
    {
        m_deviceReady = false;
        m_queue.clear();
        if (!std::exchange(m_outage, true))
            warn(QStringLiteral("stumm: %1").arg(why));
        return false;
    }

    EspeakSpeaker *m_owner;
    bool m_started = false;
    bool m_voiceless = false; // no speech data: nothing to try again
    bool m_deviceReady = false;
    bool m_outage = false;
    int m_voiceRate = 0;
    QSet<QString> m_badRecordings; // warned about once
    Pronunciations m_table;
    UtteranceQueue m_queue;
    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSink *m_sink = nullptr;
    WordBuffer *m_buffer = nullptr;
};

EspeakSpeaker::EspeakSpeaker() : m_thread(new QThread), m_engine(new Engine(this))
{
    m_thread->setObjectName(QStringLiteral("plimbaro-speech"));
    m_engine->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
}

EspeakSpeaker::~EspeakSpeaker()
{
    if (shutDown()) {
        delete m_thread;
    } else {
        // Destroying a running thread aborts the process: it is left as it is.
        warn(QStringLiteral("die Stimme hält nicht an"));
    }
}

bool EspeakSpeaker::shutDown()
{
    if (std::exchange(m_shutDown, true))
        return !m_thread->isRunning();
    if (!m_thread->isRunning()) {
        delete m_engine; // never moved off: the worker did not start
        return true;
    }
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] {
        engine->finish();
        QThread::currentThread()->quit();
    });
    return m_thread->wait(QDeadlineTimer(kStopMs));
}

void EspeakSpeaker::warmUp()
{
    if (m_shutDown || m_thread->isRunning())
        return;
    m_thread->start();
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->start(); });
}

void EspeakSpeaker::say(const Utterance &utterance)
{
    warmUp();
    if (!m_shutDown)
        QMetaObject::invokeMethod(m_engine, [engine = m_engine, utterance] { engine->speak(utterance); });
}

} // namespace speech
