#pragma once
// Where the results record goes: a SQLite file (the user's data folder
// unless the settings name one) or the school's PostgreSQL server.
#include <QString>

class QSqlDatabase;

namespace records {

struct Target {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString file;          // SQLite: the database file; empty: defaultFile()
    QString host;          // PostgreSQL: a host name, or a folder holding the server's socket
    int port = 5432;
    QString database = QStringLiteral("plimbaro");
    QString user = QStringLiteral("plimbaro");
    QString passwordFile;  // readable by its owner only; empty: no password
    int keepDays = 365;    // games older than this are deleted; 0: kept
};

// ~/.local/share/plimbaro/ergebnisse.sqlite
QString defaultFile();
// The SQLite file in use.
QString fileOf(const Target &target);

// For a teacher: "die Datei /home/…/ergebnisse.sqlite" or
// "die Datenbank plimbaro auf schulserver.example (Benutzer plimbaro)".
QString describe(const Target &target);

// Opens a connection of its own under `connectionName`, for the calling
// thread only. False with a German reason in *error when it cannot: no
// driver, a password file others may read, the server not reachable.
bool open(const Target &target, const QString &connectionName, QString *error);

// Closes and forgets the connection.
void close(const QString &connectionName);

} // namespace records
