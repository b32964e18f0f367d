#pragma once
// A PulseAudio server of the caller's own with one null sink, for the real
// program's voice to play into: its clients find it through PULSE_SERVER,
// which start() sets, so start it before anything that connects to sound.
#include <QProcess>
#include <QString>

class SoundServer {
public:
    static constexpr const char *kSink = "plimbaro_null";
    static constexpr const char *kMonitor = "plimbaro_null.monitor"; // what the sink plays, to record

    // False when no server can run here; its log is printed then. Starts it
    // again on the same socket after kill().
    bool start(const QString &dir);
    // Ends the server at once, as a crash or a desktop's restart of it does.
    void kill();
    ~SoundServer();

private:
    QProcess m_process;
};
