#include "EspeakSpeaker.h"

#include "Aussprache.h"
#include "Espeak.h"

#include "platform/Log.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>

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
        QString error;
        const int rate = startEspeak(&error);
        if (rate <= 0)
            return fail(error);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return fail(QStringLiteral("kein Tonausgang"));
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return fail(QStringLiteral("der Tonausgang nimmt %1 Hz mono nicht").arg(rate));
        m_device = device;
        m_format = format;
        // The first synthesis reads the dictionaries; done now, not when a
        // child waits for the word.
        synthesize(QStringLiteral("Haus"));
    }

    void speak(const QString &word)
    {
        start();
        if (m_broken)
            return;
        const QByteArray samples = synthesize(espeakInput(word));
        if (samples.isEmpty())
            return fail(QStringLiteral("espeak-ng gibt für \"%1\" nichts aus").arg(word));
        // New speech cuts off the old: a sink of its own for every word, so
        // nothing the old stream still reports can stop the new one.
        dropSink();
        m_sink = new QAudioSink(m_device, m_format, this);
        QObject::connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State state) {
            if (sink != m_sink)
                return;
            if (state == QAudio::IdleState) {
                m_sink->stop(); // the word is over
            } else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError
                       && m_sink->error() != QAudio::UnderrunError) {
                fail(QStringLiteral("Tonausgabe gestört (Fehler %1)").arg(int(m_sink->error())));
            }
        });
        delete m_buffer;
        m_buffer = new WordBuffer(this);
        m_buffer->setData(samples);
        m_buffer->onFirstRead = [owner = m_owner, word] { emit owner->firstFrame(word); };
        m_buffer->open(QIODevice::ReadOnly);
        m_sink->start(m_buffer);
        if (m_sink->error() != QAudio::NoError)
            fail(QStringLiteral("Tonausgabe startet nicht (Fehler %1)").arg(int(m_sink->error())));
    }

    void stop() { dropSink(); }

private:
    void dropSink()
    {
        if (!m_sink)
            return;
        QAudioSink *old = std::exchange(m_sink, nullptr);
        old->disconnect(this);
        old->stop();
        delete old;
    }

    // One warning, then silence for the rest of the game.
    void fail(const QString &why)
    {
        if (m_broken)
            return;
        m_broken = true;
        qCWarning(lcSpeech).noquote() << QStringLiteral("stumm: %1").arg(why);
        if (m_sink)
            m_sink->stop();
    }

    EspeakSpeaker *m_owner;
    bool m_started = false;
    bool m_broken = false;
    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSink *m_sink = nullptr;
    WordBuffer *m_buffer = nullptr;
};

EspeakSpeaker::EspeakSpeaker()
{
    m_thread.setObjectName(QStringLiteral("plimbaro-speech"));
    m_engine = new Engine(this);
    m_engine->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
}

EspeakSpeaker::~EspeakSpeaker()
{
    if (m_thread.isRunning()) {
        QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->stop(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    } else {
        delete m_engine;
    }
}

void EspeakSpeaker::warmUp()
{
    if (m_thread.isRunning())
        return;
    m_thread.start();
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->start(); });
}

void EspeakSpeaker::say(const QString &word)
{
    warmUp();
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, word] { engine->speak(word); });
}

} // namespace speech
