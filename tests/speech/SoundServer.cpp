/*
 * Runs a PulseAudio daemon of its own in the given folder, with one null sink and a Unix socket,
 * and points this process's sound clients at it. start() writes a client config that turns off
 * autospawn and gives the daemon its own home, runtime and state folders. It then polls pactl
 * until the null sink is the default, and prints the daemon's appended log when that never
 * happens. kill() ends the daemon at once, and the destructor stops it.
 */
#include "SoundServer.h"

#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <cstdio>

using namespace xsession;

bool SoundServer::start(const QString &dir)
{
    QDir(dir).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(dir + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No client may start a server of its own when this one is gone.
    QFile conf(dir + QStringLiteral("/client.conf"));
    if (!conf.open(QIODevice::WriteOnly) || conf.write("autospawn = no\n") < 0)
        return false;
    conf.close();
    const QString socket = dir + QStringLiteral("/native");
    // These are set in this process's own environment, so pactl here and every process started
    // later inherit them and reach this socket.
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", conf.fileName().toLocal8Bit());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(dir + QStringLiteral("/pulseaudio.log"), QIODevice::Append);
    dieWithParent(m_process);
    // -n: no default script, only the two modules named here.
    m_process.start(QStringLiteral("pulseaudio"),
                    {"--daemonize=no", "-n", "--system=false", "--exit-idle-time=-1", "--disallow-exit",
                     "--use-pid-file=no", "--log-target=stderr",
                     QStringLiteral("--load=module-null-sink sink_name=") + QLatin1String(kSink),
                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    const QDeadlineTimer deadline(remainingMs(10'000));
    // Polls every 100 ms and gives up early if the daemon has already exited.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        int status = 1;
        const QString info = run(QStringLiteral("pactl"), {"info"}, &status);
        // The check passes only when pactl connects and names the null sink as default, which
        // shows that both modules loaded.
        if (status == 0 && info.contains(QStringLiteral("Default Sink: ") + QLatin1String(kSink)))
            return true;
        pause(100);
    }
    QFile log(dir + QStringLiteral("/pulseaudio.log"));
    if (log.open(QIODevice::ReadOnly))
        std::printf("%s", log.readAll().constData());
    return false;
}

void SoundServer::kill()
{
    m_process.kill();
    // Waiting for the process to finish lets start() run the same QProcess again.
    m_process.waitForFinished(5000);
}

SoundServer::~SoundServer() { stop(m_process); }
