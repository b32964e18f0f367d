// Writes the results record of a made-up class into a SQLite file, through
// the game's own writing, for the guide's picture of the results page:
//
//   results_example ergebnisse.sqlite [--html seite.html] [--csv tabelle.csv]
//
// An existing file is replaced. With --html or --csv the text report goes to
// standard output.
#include "ExampleClass.h"
#include "records/Schema.h"
#include "records/Store.h"
#include "records/Target.h"
#include "report/Results.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeClass(const records::Target &target, QTextStream &err)
{
    const QString connection = QStringLiteral("results-example");
    QString error;
    bool written = records::open(target, connection, &error);
    if (written) {
        QSqlDatabase db = QSqlDatabase::database(connection);
        // A made-up record need not survive a power cut: no sync per game.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=OFF"));
        written = records::prepareSchema(db, &error);
        for (const records::Entry &entry : example::classEntries({}))
            if (written)
                written = records::writeEntry(db, entry, &error);
    }
    records::close(connection);
    if (!written)
        err << "results_example: " << error << '\n';
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the SQLite file to write"));
    const QCommandLineOption html(QStringLiteral("html"), QStringLiteral("also write the results page"),
                                  QStringLiteral("file"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("also write the spreadsheet"),
                                 QStringLiteral("file"));
    parser.addOptions({html, csv});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    QTextStream out(stdout), err(stderr);
    records::Target target;
    target.file = parser.positionalArguments().first();
    QFile::remove(target.file);
    if (!writeClass(target, err))
        return 1;
    if (!parser.isSet(html) && !parser.isSet(csv))
        return 0;
    report::ResultsRequest request;
    request.target = target;
    request.htmlFile = parser.value(html);
    request.csvFile = parser.value(csv);
    return report::writeResults(out, err, request);
}
