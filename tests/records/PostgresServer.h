#pragma once
// A PostgreSQL 15 server of the test's own, from Debian's binaries, in a
// temporary folder: a Unix socket there and no TCP port, password login
// (scram-sha-256) for the user plimbaro, who owns the cluster. As root the
// server runs as nobody, since initdb refuses root. It is the test's child
// and dies with it, also when the test crashes; the destructor stops it.
#include "records/Target.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class PostgresServer {
public:
    static constexpr const char *kUser = "plimbaro";

    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // Creates the cluster and starts the server; false with the reason in
    // why() when this machine cannot (no binaries, initdb or the start fails).
    bool start();
    QString why() const { return m_why; }
    bool running() const { return m_server.state() == QProcess::Running; }

    // A database of its own for each call ("plimbaro_1", ...), on this
    // server, logged into with the password file: an empty record. None
    // with the reason in *error.
    std::optional<records::Target> freshDatabase(QString *error);
    // The user's password file, mode 600, as the game reads it.
    QString passwordFile() const;
    QString socketFolder() const { return m_dir.path(); }
    int port() const { return 5432; }

private:
    bool run(const QString &program, const QStringList &arguments, int timeoutMs);
    QStringList asServerUser(const QString &program, const QStringList &arguments) const;
    bool waitUntilReady();
    QString serverLog() const;

    QTemporaryDir m_dir;     // owned by the server's user: data, socket, log
    QTemporaryDir m_client;  // the client's password file
    QProcess m_server;
    QString m_why;
    int m_databases = 0;
};
