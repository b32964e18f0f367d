/*
 * Runs the teacher's two commands on the results record. writeResults first checks whether there
 * is a record at all: no SQLite file, or a database without one according to hasRecord. It then
 * opens a connection, which Connection holds for the length of the command, reads the games with
 * readResults through a filter, writes the text report and last the optional HTML and CSV files.
 * deleteResults takes the same way to the record and calls records::deleteGamesOf. Both write
 * German lines and return 0 or 1 as the exit status.
 */
#include "Results.h"

#include "ResultsCsv.h"
#include "ResultsData.h"
#include "ResultsFormat.h"
#include "ResultsHtml.h"
#include "ResultsText.h"
#include "records/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QTextStream>

namespace report {

namespace {

// One fixed name, so only one Connection may exist at a time; a second would replace the first and
// later remove it.
const QString kConnection = QStringLiteral("plimbaro-ergebnisse-bericht");

// Where the games come from, after "aus" and "in".
QString sourceOf(const records::Target &target)
{
    if (target.kind == records::Target::Kind::SQLite)
        return QStringLiteral("der Datei ") + QDir::toNativeSeparators(records::fileOf(target));
    return QStringLiteral("der Datenbank %1 auf %2")
        .arg(target.database, target.host.isEmpty() ? QStringLiteral("diesem Rechner") : target.host);
}

// Reading never makes a SQLite file that is not there yet.
bool nothingStored(const records::Target &target)
{
    return target.kind == records::Target::Kind::SQLite && !QFileInfo::exists(records::fileOf(target));
}

// The connection for one command, closed at its end.
class Connection {
public:
    // The destructor closes even after a failed open, which removes the name that records::open
    // registered.
    explicit Connection(const records::Target &target) { m_open = records::open(target, kConnection, &m_error); }
    ~Connection() { records::close(kConnection); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return oneLine(m_error); }
    // false returns the handle without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(kConnection, false); }

private:
    bool m_open = false;
    QString m_error;
};

bool saveFile(const QString &path, const QByteArray &content, QTextStream &err)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    err << "Die Datei " << QDir::toNativeSeparators(path) << " kann nicht geschrieben werden: "
        << oneLine(file.errorString()) << '\n';
    return false;
}

// The page and the spreadsheet, where asked for.
int writeFiles(QTextStream &err, const ResultsRequest &request, const QList<ResultGame> &games,
               const ResultsFilter &filter)
{
    // The page comes before the spreadsheet; if the page fails, no CSV is tried.
    if (!request.htmlFile.isEmpty()
        && !saveFile(request.htmlFile, resultsHtml(games, filter, sourceOf(request.target)).toUtf8(), err))
        return 1;
    if (!request.csvFile.isEmpty() && !saveFile(request.csvFile, resultsCsv(games), err))
        return 1;
    return 0;
}

} // namespace

int writeResults(QTextStream &out, QTextStream &err, const ResultsRequest &request)
{
    // Only the spreadsheet lists the right clicks.
    const ResultsFilter filter{request.child, request.since, !request.csvFile.isEmpty()};
    // The files are still written without games, so a page or spreadsheet asked for exists even
    // when empty.
    if (nothingStored(request.target)) {
        out << "Es gibt noch keine Ergebnisse in " << QDir::toNativeSeparators(records::fileOf(request.target))
            << ".\n";
        // Flushed before writeFiles, so the text is out before any error line on err.
        out.flush();
        return writeFiles(err, request, {}, filter);
    }
    Connection connection(request.target);
    if (!connection.isOpen()) {
        err << "Die Ergebnisse in " << sourceOf(request.target) << " sind nicht erreichbar: " << connection.error()
            << '\n';
        return 1;
    }
    const QSqlDatabase db = connection.db();
    // A reachable database without a record is treated like a missing file: an empty report, and 0
    // unless a file fails.
    if (!hasRecord(db)) {
        out << "Es gibt noch keine Ergebnisse in " << sourceOf(request.target) << ".\n";
        out.flush();
        return writeFiles(err, request, {}, filter);
    }
    QList<ResultGame> games;
    QString error;
    if (!readResults(db, filter, &games, &error)) {
        err << "Die Ergebnisse in " << sourceOf(request.target) << " sind nicht lesbar: " << oneLine(error) << '\n';
        return 1;
    }
    // The text report comes first and the files after, so a file error still follows a complete
    // report.
    writeResultsText(out, games, filter, sourceOf(request.target));
    out.flush();
    return writeFiles(err, request, games, filter);
}

int deleteResults(QTextStream &out, QTextStream &err, const records::Target &target, const QString &nameOrAll)
{
    const QString name = nameOrAll.trimmed();
    // "alle" in any case means every child; it is passed on as an empty name, which deleteGamesOf
    // takes as every child.
    const bool all = name.compare(QStringLiteral("alle"), Qt::CaseInsensitive) == 0;
    if (name.isEmpty()) {
        err << "Bitte den Namen eines Kindes angeben, oder „alle“.\n";
        return 1;
    }
    int deleted = 0;
    // Without a SQLite file or without a record, nothing is opened or deleted; deleted stays 0 and
    // the command still returns 0.
    if (!nothingStored(target)) {
        Connection connection(target);
        if (!connection.isOpen()) {
            err << "Die Ergebnisse in " << sourceOf(target) << " sind nicht erreichbar: " << connection.error() << '\n';
            return 1;
        }
        QSqlDatabase db = connection.db();
        if (hasRecord(db)) {
            QString error;
            deleted = records::deleteGamesOf(db, all ? QString() : name, &error);
            if (deleted < 0) {
                err << "Die Spiele in " << sourceOf(target) << " können nicht gelöscht werden: " << oneLine(error)
                    << '\n';
                return 1;
            }
        }
    }
    // For example, "alle" with 3 deleted prints "Alle 3 Spiele gelöscht."; 0 or 1 uses the counted
    // form instead.
    if (!all)
        out << counted(deleted, "Spiel", "Spiele") << " von " << name << " gelöscht.\n";
    else if (deleted > 1)
        out << "Alle " << deleted << " Spiele gelöscht.\n";
    else
        out << counted(deleted, "Spiel", "Spiele") << " gelöscht.\n";
    return 0;
}

} // namespace report
