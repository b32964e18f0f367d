#pragma once
// Empty results records for the tests, on either backend: "sqlite" (a file
// in a folder of the tests' own) or "postgresql" (a database of its own on
// a server of the tests' own, started when first asked for).
#include "PostgresServer.h"
#include "records/Target.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class RecordBackends {
public:
    static QStringList names() { return {QStringLiteral("sqlite"), QStringLiteral("postgresql")}; }

    // None, with the reason in *why, when the backend cannot run here.
    std::optional<records::Target> fresh(const QString &backend, QString *why);
    PostgresServer *server(QString *why); // nullptr when it cannot start
    QString folder() const { return m_files.path(); }

private:
    QTemporaryDir m_files;
    int m_count = 0;
    std::unique_ptr<PostgresServer> m_server;
};

// The record's tables, made as the game makes them (prepareSchema).
bool makeTables(const records::Target &target, QString *why);

// A connection of the calling thread's own, closed again at the end of the
// scope.
class RecordConnection {
public:
    RecordConnection(const records::Target &target, const QString &name);
    ~RecordConnection();
    RecordConnection(const RecordConnection &) = delete;
    RecordConnection &operator=(const RecordConnection &) = delete;
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QSqlDatabase db() const;

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

// Every row of a table in key order, its columns joined by " | ": whole
// records compare as lists. Empty with the reason in *error on an error.
QStringList tableRows(QSqlDatabase db, const QString &table, QString *error = nullptr);
// The number of rows the query counts; -1 on an error.
int countOf(QSqlDatabase db, const QString &query);
