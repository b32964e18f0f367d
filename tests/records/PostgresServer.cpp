/*
 * Runs a PostgreSQL cluster private to the test. start() checks for the binaries, writes the two
 * password files and, as root, hands the server folder to the server user. It then runs initdb
 * through run(), deletes the server's copy of the password, launches postgres as a child process
 * and polls pg_isready until it answers. Every failure returns false and leaves its reason in
 * m_why. freshDatabase logs into the maintenance database and creates one numbered database per
 * call; the destructor stops the server.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// start() looks for initdb and postgres here, and pg_isready is run from this folder as well.
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");
// Written to both password files: initdb sets it for kUser, and the client reads it from
// passwordFile().
const QByteArray kPassword = "Ranzen-4711-Tafel";
// As root the server runs as this user and group.
const char *const kServerUser = "nobody";
const char *const kServerGroup = "nogroup";

// Fails on an open error or a short write; on success the file is left readable and writable by
// its owner only.
bool writePrivate(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

PostgresServer::PostgresServer() = default;

PostgresServer::~PostgresServer()
{
    // Nothing to stop when the server never started or has already ended.
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Immediate shutdown: a test's cluster needs no checkpoint.
    ::kill(pid_t(m_server.processId()), SIGQUIT);
    // If SIGQUIT has not ended the server within 10 s, SIGKILL follows with another 5 s wait.
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString PostgresServer::passwordFile() const
{
    // This file sits in m_client, which is never handed to the server user, so it stays owned by
    // the test's user.
    return m_client.path() + QStringLiteral("/passwort");
}

QStringList PostgresServer::asServerUser(const QString &program, const QStringList &arguments) const
{
    // The parent-death signal makes the server end with the test, however
    // the test ends; setpriv sets it after changing the user, which would
    // otherwise clear it.
    QStringList command = {QStringLiteral("--pdeathsig=KILL")};
    // Only as root does setpriv switch user and group and drop supplementary groups; otherwise the
    // command is "--pdeathsig=KILL -- program args".
    if (geteuid() == 0)
        command << QStringLiteral("--reuid=%1").arg(QLatin1String(kServerUser))
                << QStringLiteral("--regid=%1").arg(QLatin1String(kServerGroup)) << QStringLiteral("--clear-groups");
    // The "--" ends setpriv's options, so the program's own arguments are not read as setpriv's.
    return command << QStringLiteral("--") << program << arguments;
}

bool PostgresServer::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    // With the channels merged, the output quoted in m_why holds stderr as well as stdout.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"), asServerUser(program, arguments));
    // On a timeout the process is killed and waited for before the reason is stored.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        m_why = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return false;
    }
    // A crash and a nonzero exit code both count as failure.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_why = QStringLiteral("%1 failed (exit %2):\n%3")
                    .arg(program)
                    .arg(process.exitCode())
                    .arg(QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool PostgresServer::start()
{
    if (!QFileInfo(kBin + QStringLiteral("initdb")).isExecutable()
        || !QFileInfo(kBin + QStringLiteral("postgres")).isExecutable()) {
        m_why = QStringLiteral("no PostgreSQL 15 server in %1 (tools/setup-debian.sh --tests installs postgresql)").arg(kBin);
        return false;
    }
    if (!m_dir.isValid() || !m_client.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return false;
    }
    // The server's copy sits in m_dir so the server user can read it after the chown; it is
    // removed again once initdb has used it.
    const QString serverPassword = m_dir.path() + QStringLiteral("/passwort");
    if (!writePrivate(serverPassword, kPassword + '\n') || !writePrivate(passwordFile(), kPassword + '\n')) {
        m_why = QStringLiteral("cannot write the password files");
        return false;
    }
    if (geteuid() == 0) {
        const passwd *user = getpwnam(kServerUser);
        if (!user) {
            m_why = QStringLiteral("running as root and there is no user %1 to run the server").arg(QLatin1String(kServerUser));
            return false;
        }
        // Only m_dir and the server's password file are handed over; initdb, running as that user,
        // then creates the data folder inside m_dir.
        for (const QString &path : {m_dir.path(), serverPassword}) {
            if (::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0) {
                m_why = QStringLiteral("cannot hand %1 to %2").arg(path, QLatin1String(kServerUser));
                return false;
            }
        }
    }
    const QString data = m_dir.path() + QStringLiteral("/data");
    // The superuser is kUser with scram-sha-256 password login and UTF8 encoding; --no-sync skips
    // waiting for the disk, and initdb gets up to 120 s.
    if (!run(kBin + QStringLiteral("initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QLatin1String(kUser), QStringLiteral("--auth=scram-sha-256"),
              QStringLiteral("--pwfile=") + serverPassword, QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
             120000))
        return false;
    QFile::remove(serverPassword);

    m_server.setWorkingDirectory(m_dir.path());
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir.path() + QStringLiteral("/server.log"));
    // An empty listen_addresses leaves out TCP; clients reach the server through the socket in
    // m_dir, and the port only names that socket.
    m_server.start(QStringLiteral("setpriv"),
                   asServerUser(kBin + QStringLiteral("postgres"),
                                {QStringLiteral("-D"), data, QStringLiteral("-p"), QString::number(port()),
                                 QStringLiteral("-c"), QStringLiteral("listen_addresses="), QStringLiteral("-c"),
                                 QStringLiteral("unix_socket_directories=") + m_dir.path()}));
    // This only confirms that setpriv started, not that the server takes connections, so
    // waitUntilReady follows.
    if (!m_server.waitForStarted(10000)) {
        m_why = QStringLiteral("the server does not start: %1").arg(m_server.errorString());
        return false;
    }
    return waitUntilReady();
}

bool PostgresServer::waitUntilReady()
{
    // 600 tries with a 50 ms sleep give the 30 s in the message; each pg_isready call may add up
    // to 5 s of its own.
    for (int tries = 0; tries < 600; ++tries) {
        // A server that has already exited will not become ready, so its log is returned at once.
        if (m_server.state() == QProcess::NotRunning) {
            m_why = QStringLiteral("the server ended at its start:\n") + serverLog();
            return false;
        }
        QProcess ready;
        // -h given a folder points pg_isready at the socket there; with -q it prints nothing, and
        // exit code 0 means the server accepts connections.
        ready.start(kBin + QStringLiteral("pg_isready"),
                    {QStringLiteral("-q"), QStringLiteral("-h"), m_dir.path(), QStringLiteral("-p"), QString::number(port())});
        if (ready.waitForFinished(5000) && ready.exitStatus() == QProcess::NormalExit && ready.exitCode() == 0)
            return true;
        QThread::msleep(50);
    }
    m_why = QStringLiteral("the server is not ready after 30 s:\n") + serverLog();
    return false;
}

QString PostgresServer::serverLog() const
{
    QFile log(m_dir.path() + QStringLiteral("/server.log"));
    // Empty when the log cannot be opened.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

std::optional<records::Target> PostgresServer::freshDatabase(QString *error)
{
    records::Target target;
    target.kind = records::Target::Kind::PostgreSQL;
    target.host = m_dir.path();
    target.port = port();
    target.user = QLatin1String(kUser);
    target.passwordFile = passwordFile();
    // The maintenance database is opened first, since the new database does not exist yet.
    target.database = QStringLiteral("postgres");
    const QString connection = QStringLiteral("postgres-server-admin");
    bool made = false;
    if (records::open(target, connection, error)) {
        // The counter rises even when CREATE fails, so names stay unique on this server:
        // plimbaro_1, plimbaro_2 and so on.
        target.database = QStringLiteral("plimbaro_%1").arg(++m_databases);
        QSqlQuery query(QSqlDatabase::database(connection, false));
        made = query.exec(QStringLiteral("CREATE DATABASE ") + target.database);
        if (!made)
            *error = query.lastError().text();
    }
    // The admin connection is closed whether or not it opened; the returned target names the new
    // database instead.
    records::close(connection);
    if (!made)
        return std::nullopt;
    return target;
}
