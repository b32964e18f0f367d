#include "Target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace records {

namespace {

// The password, read from a file that only its owner may read, as libpq
// asks of its own password file.
bool readPassword(const QString &path, QString *password, QString *error)
{
    // A missing path or a folder is refused before permissions are looked at, so the message names
    // the absent file rather than its rights.
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QStringLiteral("die Passwortdatei %1 fehlt").arg(path);
        return false;
    }
    // Any single group or other bit is enough to refuse the file, even write or execute alone:
    // mode 640 is refused, 600 passes.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    if (info.permissions() & others) {
        *error = QStringLiteral("die Passwortdatei %1 dürfen auch andere lesen; sie wird nicht benutzt "
                                "(chmod 600 macht sie nur für ihren Besitzer lesbar)")
                     .arg(path);
        return false;
    }
    QFile file(path);
    // Files over 4096 bytes are refused with the same "not readable" reason as a file that fails
    // to open.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096) {
        *error = QStringLiteral("die Passwortdatei %1 ist nicht lesbar").arg(path);
        return false;
    }
    *password = QString::fromUtf8(file.readLine()).trimmed();
    return true;
}

bool openSQLite(QSqlDatabase &db, const QString &path, QString *error)
{
    // This is checked before opening, because opening creates the file; only a file this call
    // creates gets its rights narrowed, and an existing file keeps its own.
    const bool fresh = !QFileInfo::exists(path);
    // mkpath also returns true when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("der Ordner %1 kann nicht angelegt werden").arg(QFileInfo(path).absolutePath());
        return false;
    }
    db.setDatabaseName(path);
    // Two games on one computer wait for each other's short writes.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // Children's names: the file is the user's alone.
    if (fresh)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QSqlQuery query(db);
    // WAL: readers never block the game's writes; FULL: a commit survives a
    // power cut.
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"}) {
        if (!query.exec(QString::fromLatin1(pragma))) {
            *error = query.lastError().text();
            db.close();
            return false;
        }
    }
    return true;
}

} // namespace

QString defaultFile()
{
    // The file name is appended to Qt's per-application data folder; that folder is only created
    // when openSQLite runs.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ergebnisse.sqlite");
}

QString fileOf(const Target &target)
{
    // Every user of the path goes through here, so describe(), the report and openSQLite all name
    // the same file.
    return target.file.isEmpty() ? defaultFile() : target.file;
}

QString describe(const Target &target)
{
    if (target.kind == Target::Kind::SQLite)
        return QStringLiteral("die Datei %1").arg(fileOf(target));
    return QStringLiteral("die Datenbank %1 auf %2 (Benutzer %3)")
        .arg(target.database, target.host.isEmpty() ? QStringLiteral("diesem Rechner") : target.host, target.user);
}

bool open(const Target &target, const QString &connectionName, QString *error)
{
    const bool sqlite = target.kind == Target::Kind::SQLite;
    const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *error = QStringLiteral("Qt kann %1 nicht ansprechen (Paket %2 fehlt)")
                     .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"),
                          sqlite ? QStringLiteral("libqt6sql6-sqlite") : QStringLiteral("libqt6sql6-psql"));
        return false;
    }
    // addDatabase registers the name even when the open below fails, so close(connectionName) is
    // needed on every path, the failing ones included.
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName);
    if (sqlite)
        return openSQLite(db, fileOf(target), error);
    QString password;
    // An empty passwordFile skips reading, and the connection is tried with an empty password.
    if (!target.passwordFile.isEmpty() && !readPassword(target.passwordFile, &password, error))
        return false;
    db.setHostName(target.host);
    db.setPort(target.port);
    db.setDatabaseName(target.database);
    db.setUserName(target.user);
    db.setPassword(password);
    // An unreachable server costs seconds on the writer's thread, never the game's.
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!db.open()) {
        *error = db.lastError().text().trimmed();
        return false;
    }
    return true;
}

// The inner block ends the QSqlDatabase handle before removeDatabase, because Qt cannot cleanly
// remove a connection that a live handle still refers to.
void close(const QString &connectionName)
{
    {
        // false keeps this lookup from opening the connection; an unknown name gives an invalid
        // handle, and only the removal happens.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace records
