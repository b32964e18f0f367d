// The teacher's results report (plimbaro --ergebnisse): the text's lines
// for each game, the filters, the page and the spreadsheet written safely,
// deleting a child's games, and the confusions counted. A small record in a
// SQLite file of the test's own, written as the game writes it.
#include "records/Schema.h"
#include "records/Store.h"
#include "records/Target.h"
#include "report/Results.h"
#include "report/ResultsSummary.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// One click as the game records it: the tile clicked, the tile due, and its time in milliseconds.
struct Click {
    const char *tag;
    const char *expected;
    qint64 ms;
};

// A game to write into the record; `start` is local and converted to UTC when written. Finished
// and BrokenOff both write an end entry, the latter marked as broken off, while CutOff writes
// none.
struct Game {
    QString name;
    QDateTime start; // local
    QString list = QStringLiteral("1 Lauttreu");
    QList<std::pair<QString, QList<Click>>> rounds; // word, its clicks
    enum End { Finished, BrokenOff, CutOff } end = Finished;
};

// A results record in a file of its own.
class Record {
public:
    // Only the path is set here, so the database file does not exist until add is called.
    Record() { m_target.file = m_dir.filePath(QStringLiteral("ergebnisse.sqlite")); }
    const records::Target &target() const { return m_target; }
    QString file() const { return m_target.file; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Opens the record under the connection name "fixture", creates the tables and writes each
    // game's entries. The database handle lives only in the inner block so that no copy of it is
    // held when the connection is closed. An empty list still creates the tables.
    void add(const QList<Game> &games)
    {
        QString error;
        QVERIFY2(records::open(m_target, QStringLiteral("fixture"), &error), qPrintable(error));
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fixture"));
            QVERIFY2(records::prepareSchema(db, &error), qPrintable(error));
            for (const Game &game : games)
                for (const records::Entry &entry : entriesOf(game))
                    QVERIFY2(records::writeEntry(db, entry, &error), qPrintable(error));
        }
        records::close(QStringLiteral("fixture"));
    }

private:
    // Turns a game into a start entry, one round entry per round and, unless cut off, an end entry
    // two minutes after the start. Games are numbered per Record as "spiel-1", "spiel-2" and so
    // on.
    QList<records::Entry> entriesOf(const Game &game)
    {
        const QString id = QStringLiteral("spiel-%1").arg(++m_games);
        QList<records::Entry> entries{records::StartEntry{{id, game.start.toUTC(), game.name, game.list, 1, "pc1"}}};
        int right = 0, wrong = 0;
        for (int r = 0; r < game.rounds.size(); ++r) {
            // Rounds are numbered from 1 and take their picture's file name from the word; each
            // lasts 20000 ms, which the report shows as "20,0 s".
            records::RoundRecord round{r + 1, game.rounds.at(r).first, game.rounds.at(r).first + ".png", 20000, {}};
            for (const Click &click : game.rounds.at(r).second) {
                // A click is right only when tag and expected are equal with case: "B" for "d" is
                // wrong. Lena's first game has 10 clicks of which 3 are wrong, giving "7 Richtige,
                // 3 Fehler".
                const bool correct = QString::fromUtf8(click.tag) == QString::fromUtf8(click.expected);
                round.clicks.append({QString::fromUtf8(click.tag), QString::fromUtf8(click.expected), correct, click.ms});
                (correct ? right : wrong) += 1;
            }
            entries << records::RoundEntry{id, round};
        }
        if (game.end != Game::CutOff)
            entries << records::EndEntry{id, {game.start.toUTC().addSecs(120), game.end == Game::BrokenOff, right, wrong}};
        return entries;
    }

    QTemporaryDir m_dir;
    records::Target m_target;
    int m_games = 0;
};

// Every date falls in 2026, built in local time.
QDateTime local(int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
}

// Lena: a finished game with wrong clicks, then one closed early under
// another spelling of her name; Emil: an earlier finished game and one cut
// off.
QList<Game> smallClass()
{
    // Lena's games fall on either side of midnight (23:59 on 7 Dec, 00:00:30 on 8 Dec) for the
    // date filter, and " lena" carries a leading space and small letters so that the report must
    // group the two names.
    return {
        {"Lena",
         local(12, 7, 23, 59),
         "1 Lauttreu",
         {{"Bad", {{"B", "B", 1200}, {"d", "a", 3200}, {"a", "a", 4000}, {"B", "d", 5050}, {"d", "d", 6000}}},
          {"Mond", {{"M", "M", 900}, {"n", "o", 2049}, {"o", "o", 2500}, {"n", "n", 3000}, {"d", "d", 3500}}}}},
        {" lena", local(12, 8, 0, 0, 30), "2 Laute", {{"Seife", {{"S", "S", 800}, {"e", "ei", 1900}}}}, Game::BrokenOff},
        {"Emil", local(11, 30, 10, 0), "1 Lauttreu", {{"Dose", {{"D", "D", 700}, {"b", "o", 1500}}}}},
        {"Emil", local(12, 9, 10, 30), "1 Lauttreu", {{"Kamin", {{"K", "K", 700}}}}, Game::CutOff},
    };
}

struct Output {
    // Stays -1 unless the call under test sets it.
    int status = -1;
    QString out, err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

Output runReport(const report::ResultsRequest &request)
{
    Output output;
    // Text streams over the two strings; they are flushed before returning so that buffered text
    // reaches the strings.
    QTextStream out(&output.out), err(&output.err);
    output.status = report::writeResults(out, err, request);
    out.flush();
    err.flush();
    return output;
}

Output runDelete(const records::Target &target, const QString &nameOrAll)
{
    Output output;
    QTextStream out(&output.out), err(&output.err);
    // `nameOrAll` is a child's name, or "alle" for the whole record, as the tests use it.
    output.status = report::deleteResults(out, err, target, nameOrAll);
    out.flush();
    err.flush();
    return output;
}

QStringList linesStartingWith(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a test's contains checks fail instead
    // of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResultsReport : public QObject {
    Q_OBJECT
private slots:
    void gamesLineByLine();
    void wrongClickLinesFollowTheRecord();
    void filters_data();
    void filters();
    void noRecordIsNotAnError();
    void unreadableRecordAndUnwritableFile();
    void terminalGetsNoControlCharacters();
    void pageEscapesAndStaysOffline();
    void spreadsheetQuotesAndGuards();
    void deletingOneChildOrAll();
    void confusionsCounted_data();
    void confusionsCounted();
};

void TestResultsReport::gamesLineByLine()
{
    Record record;
    record.add(smallClass());
    report::ResultsRequest request;
    request.target = record.target();
    const Output output = runReport(request);
    QCOMPARE(output.status, 0);
    QCOMPARE(output.err, QString());
    const QStringList lines = output.lines();
    QCOMPARE(lines.first(), "Ergebnisse aus der Datei " + record.file());
    // " lena" and "Lena" count as one child, so there are 4 games from 2 children.
    QVERIFY(lines.contains("4 Spiele von 2 Kindern."));

    // Lena's games together under one heading, her summary after them.
    const qsizetype lena = lines.indexOf("== Lena ==");
    QVERIFY(lena > 0);
    const QStringList expected = {
        "== Lena ==",
        "Spiel von Lena am Mo., 07.12.2026, 23:59 Uhr, Liste „1 Lauttreu“: 7 Richtige, 3 Fehler",
        "  Runde 1: Bad (20,0 s)",
        "    falsch: „d“ statt „a“ (nach 3,2 s)",
        "    falsch: „B“ statt „d“ (nach 5,1 s)",
        "  Runde 2: Mond (20,0 s)",
        "    falsch: „n“ statt „o“ (nach 2,0 s)",
        "Spiel von  lena am Di., 08.12.2026, 00:00 Uhr, Liste „2 Laute“: abgebrochen",
        "  Runde 1: Seife (20,0 s)",
        "    falsch: „e“ statt „ei“ (nach 1,9 s)",
        "Zusammenfassung: 2 Spiele, 3 Runden, 4 von 12 Klicks falsch (33 %)",
        "Fehleranteil je Spiel: 07.12. 30 %, 08.12. 50 %",
        "Wörter mit Fehlern: Bad 2 ×, Mond 1 ×, Seife 1 ×",
        "Verwechslungen:",
        "  d statt a: 1 ×",
        "  b statt d: 1 ×",
        "  e statt ei: 1 ×",
        "  n statt o: 1 ×",
    };
    // The summary counts both of Lena's games: 4 wrong of 12 clicks is 33 %, and each game's share
    // is 3/10 = 30 % and 1/2 = 50 %. Times round to tenths, so 5050 ms shows as "5,1 s" and 2049
    // ms as "2,0 s", and confusions are shown in small letters ("B" for "d" becomes "b statt d").
    QCOMPARE(lines.mid(lena, expected.size()), expected);
    // A game with no end entry is reported as not finished, unlike one broken off ("abgebrochen").
    QVERIFY(lines.contains("Spiel von Emil am Mi., 09.12.2026, 10:30 Uhr, Liste „1 Lauttreu“: nicht beendet"));
    const QStringList classWide = {
        "Häufigste Verwechslungen der Klasse:",
        "  d statt a: 1 Kind, 1 ×",
        "  b statt d: 1 Kind, 1 ×",
        "  e statt ei: 1 Kind, 1 ×",
        "  b statt o: 1 Kind, 1 ×",
        "  n statt o: 1 Kind, 1 ×",
    };
    // The class list closes the report and includes Emil's "b statt o", counting children and
    // times for each confusion.
    QCOMPARE(lines.mid(lines.size() - classWide.size()), classWide);
}

// Every wrong click of a game, in order, with its due tile: the lines match
// what the game recorded, one for one.
void TestResultsReport::wrongClickLinesFollowTheRecord()
{
    QList<Click> clicks;
    const char *tiles[] = {"sch", "H", "ei", "B", "d"};
    // Each click takes one of five tiles while the next one is due, so all 12 are wrong; times run
    // 1000, 1750, … up to 9250 ms.
    for (int i = 0; i < 12; ++i)
        clicks.append({tiles[i % 5], tiles[(i + 1) % 5], 1000 + 750 * i});
    Record record;
    record.add({{"Mia", local(12, 1, 9, 0), "Tiere", {{"Schiff", clicks}}}});
    report::ResultsRequest request;
    request.target = record.target();
    QStringList expected;
    // Tenths are rounded half up by adding 50 ms: 1750 gives 1800, shown as "1,8", and 9250 gives
    // "9,3".
    for (const Click &click : clicks)
        expected << QStringLiteral("    falsch: „%1“ statt „%2“ (nach %3,%4 s)")
                        .arg(QString::fromUtf8(click.tag), QString::fromUtf8(click.expected),
                             QString::number((click.ms + 50) / 1000), QString::number((click.ms + 50) / 100 % 10));
    QCOMPARE(linesStartingWith(runReport(request).lines(), "    falsch: "), expected);
}

void TestResultsReport::filters_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QDate>("since"); // invalid: none
    QTest::addColumn<QStringList>("games"); // the game lines' starts
    QTest::addColumn<QString>("filterLine");

    // Each game line is cut after its date, at the second comma.
    const QString lena1 = "Spiel von Lena am Mo., 07.12.2026", lena2 = "Spiel von  lena am Di., 08.12.2026",
                  emil1 = "Spiel von Emil am Mo., 30.11.2026", emil2 = "Spiel von Emil am Mi., 09.12.2026";
    QTest::newRow("none") << "" << QDate() << QStringList{emil1, lena1, lena2, emil2} << "";
    // The child's name matches regardless of letter case and surrounding spaces, so "LENA " takes
    // both of Lena's spellings, and the filter line echoes the name as typed.
    QTest::newRow("a child, letter case and spaces aside")
        << "LENA " << QDate() << QStringList{lena1, lena2} << "Nur Spiele von LENA.";
    // The date counts from local midnight: Lena's game at 00:00:30 on 8 Dec is in and her 23:59
    // game the day before is out.
    QTest::newRow("from local midnight on") << "" << QDate(2026, 12, 8) << QStringList{lena2, emil2}
                                            << "Nur Spiele seit dem 08.12.2026.";
    // Emil's 30 Nov game falls before the date; his cut-off game on 9 Dec is still listed.
    QTest::newRow("both") << "emil" << QDate(2026, 12, 1) << QStringList{emil2}
                          << "Nur Spiele von emil seit dem 01.12.2026.";
    QTest::newRow("nobody") << "Niemand" << QDate() << QStringList{} << "Nur Spiele von Niemand.";
}

void TestResultsReport::filters()
{
    QFETCH(QString, child);
    QFETCH(QDate, since);
    QFETCH(QStringList, games);
    QFETCH(QString, filterLine);
    Record record;
    record.add(smallClass());
    report::ResultsRequest request;
    request.target = record.target();
    request.child = child;
    if (since.isValid())
        request.since = since;
    const QStringList lines = runReport(request).lines();
    QStringList starts;
    for (const QString &line : linesStartingWith(lines, "Spiel von "))
        starts << line.left(line.indexOf(u',', line.indexOf(u',') + 1));
    // By child (Emil before Lena), each child's games oldest first.
    QStringList sorted = games;
    // A stable sort moves Emil's rows ahead and keeps the rows' own date order within each child,
    // which is the order the report is expected to use.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.contains("Emil") && !b.contains("Emil");
    });
    QCOMPARE(starts, sorted);
    // The second line starts with "Nur " exactly when a filter is set.
    QCOMPARE(lines.value(1).startsWith("Nur "), !filterLine.isEmpty());
    if (!filterLine.isEmpty())
        QCOMPARE(lines.value(1), filterLine);
    if (games.isEmpty())
        QCOMPARE(lines.last(), "Keine Spiele für diese Auswahl.");
}

void TestResultsReport::noRecordIsNotAnError()
{
    // No games are added, so the database file does not exist.
    Record record;
    report::ResultsRequest request;
    request.target = record.target();
    request.htmlFile = record.path("seite.html");
    const Output output = runReport(request);
    QCOMPARE(output.status, 0);
    QCOMPARE(output.out, "Es gibt noch keine Ergebnisse in " + record.file() + ".\n");
    QCOMPARE(runDelete(record.target(), "alle").out, "0 Spiele gelöscht.\n");
    // Neither reading nor deleting may create the database file.
    QVERIFY2(!QFile::exists(record.file()), "reading made a database");
    // The page is still written when there is no record.
    QVERIFY(readAll(request.htmlFile).contains("Keine Spiele im Protokoll."));

    // Tables without a game.
    record.add({});
    request.htmlFile.clear();
    QCOMPARE(runReport(request).lines().last(), "Keine Spiele im Protokoll.");
}

void TestResultsReport::unreadableRecordAndUnwritableFile()
{
    Record record;
    {
        // 4096 bytes that are not a database, at the record's path.
        QFile notADatabase(record.file());
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray(4096, 'x'));
    }
    report::ResultsRequest request;
    request.target = record.target();
    Output output = runReport(request);
    // Failure is status 1 with nothing on standard output and one line on the error stream.
    QCOMPARE(output.status, 1);
    QCOMPARE(output.out, QString());
    QVERIFY2(output.err.startsWith("Die Ergebnisse in der Datei " + record.file() + " sind nicht erreichbar: "),
             qPrintable(output.err));
    QCOMPARE(output.err.count(u'\n'), 1);
    QCOMPARE(runDelete(record.target(), "Lena").status, 1);

    Record good;
    good.add(smallClass());
    request.target = good.target();
    // The folder "fehlt" does not exist, so the page cannot be created even though the record is
    // readable.
    request.htmlFile = good.path("fehlt/seite.html");
    output = runReport(request);
    QCOMPARE(output.status, 1);
    QVERIFY2(output.err.startsWith("Die Datei " + request.htmlFile + " kann nicht geschrieben werden: "),
             qPrintable(output.err));
    QCOMPARE(output.err.count(u'\n'), 1);
}

// A record another program wrote may hold anything: no entry breaks a line
// or reaches the terminal as an escape sequence.
void TestResultsReport::terminalGetsNoControlCharacters()
{
    Record record;
    // Escape, bell, newline and carriage return placed in the name, the list, the word and a tile.
    record.add({{"Lena\x1b]0;x\x07", local(12, 1, 9, 0), "a\nb", {{"Igel\r", {{"\x1b[2J", "I", 1000}}}}}});
    report::ResultsRequest request;
    request.target = record.target();
    const QString text = runReport(request).out;
    // Apart from the newlines between lines, no character in the text may be a control character.
    for (const QChar c : text)
        QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control, qPrintable(QString::number(c.unicode(), 16)));
    QVERIFY(text.contains("Spiel von Lena\uFFFD]0;x\uFFFD am Di., 01.12.2026, 09:00 Uhr, Liste „a\uFFFDb“: 0 Richtige, 1 Fehler\n"));
    QVERIFY(text.contains("  Runde 1: Igel\uFFFD (20,0 s)\n    falsch: „\uFFFD[2J“ statt „I“ (nach 1,0 s)\n"));
}

void TestResultsReport::pageEscapesAndStaysOffline()
{
    Record record;
    QList<Game> games = smallClass();
    // Markup in a name and a list, and a click with "<i>" for "&" added to Emil's first game, must
    // all come out as entities.
    games[0].name = "<b>Lena</b>";
    games[0].list = "\"><script>alert(1)</script>";
    games[2].rounds[0].second.append({"<i>", "&", 1800});
    record.add(games);
    report::ResultsRequest request;
    request.target = record.target();
    request.htmlFile = record.path("seite.html");
    QCOMPARE(runReport(request).status, 0);
    const QString page = QString::fromUtf8(readAll(request.htmlFile));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QVERIFY(page.contains("&lt;b&gt;Lena&lt;/b&gt;"));
    QVERIFY(page.contains("&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(page.contains("&lt;i&gt;</span> statt <span class=\"kachel\">&amp;"));
    QVERIFY(!page.contains("<b>Lena"));
    QVERIFY(!page.contains("<i>"));
    // None of these may appear anywhere in the page, with case ignored, so it loads nothing from
    // outside.
    for (const char *outside : {"<script", "http:", "https:", "//", "src=", "href=", "<link", "url(", "@import"})
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    // A drawing for each child (Lena's games now under two names), with a
    // point for each game that has clicks.
    QCOMPARE(page.count("<svg"), 3);
    QCOMPARE(page.count("<circle"), 4);
}

void TestResultsReport::spreadsheetQuotesAndGuards()
{
    Record record;
    // A name starting with "=", a list holding ";" and quotes, tiles "+" and "@", and a word
    // starting with "-".
    record.add({{"=HYPERLINK(\"x\")", local(12, 2, 8, 5, 9), "Tiere; \"wild\"",
                 {{"Igel", {{"I", "I", 1000}, {"+", "g", 1500}}}, {"-Eis", {{"@", "ei", 700}}}}}});
    report::ResultsRequest request;
    request.target = record.target();
    request.csvFile = record.path("tabelle.csv");
    QCOMPARE(runReport(request).status, 0);
    const QByteArray bytes = readAll(request.csvFile);
    // The file starts with the UTF-8 byte order mark; it is skipped before splitting.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Rows end in CRLF, and the final empty piece shows that the last row ends with one too.
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    // Fields beginning with = + - or @ get a leading apostrophe; fields holding ";" or a quote are
    // quoted with inner quotes doubled. The start is local time down to the second, and the
    // guarded word's file name "'-Eis.png" is guarded too.
    QCOMPARE(rows, (QStringList{
                       "Beginn;Kind;Liste;Runde;Wort;Datei;Klick;Plättchen;erwartet;richtig;ms seit Plättchen",
                       "02.12.2026 08:05:09;\"'=HYPERLINK(\"\"x\"\")\";\"Tiere; \"\"wild\"\"\";1;Igel;Igel.png;1;I;I;richtig;1000",
                       "02.12.2026 08:05:09;\"'=HYPERLINK(\"\"x\"\")\";\"Tiere; \"\"wild\"\"\";1;Igel;Igel.png;2;'+;g;falsch;1500",
                       "02.12.2026 08:05:09;\"'=HYPERLINK(\"\"x\"\")\";\"Tiere; \"\"wild\"\"\";2;'-Eis;'-Eis.png;1;'@;ei;falsch;700",
                       "",
                   }));
}

void TestResultsReport::deletingOneChildOrAll()
{
    Record record;
    record.add(smallClass());
    // "LENA" removes both "Lena" and " lena", 2 games, and the message echoes the name as given.
    Output output = runDelete(record.target(), "LENA");
    QCOMPARE(output.status, 0);
    QCOMPARE(output.out, "2 Spiele von LENA gelöscht.\n");
    report::ResultsRequest request;
    request.target = record.target();
    QStringList lines = runReport(request).lines();
    QVERIFY(lines.contains("2 Spiele von 1 Kind."));
    QVERIFY(!lines.contains("== Lena =="));
    // Deleting a child who has no games left reports 0 with status 0.
    QCOMPARE(runDelete(record.target(), "Lena").out, "0 Spiele von Lena gelöscht.\n");

    // Adds Lena's first game again beside Emil's two, making 3 in all.
    record.add({smallClass().first()});
    QCOMPARE(runDelete(record.target(), "alle").out, "Alle 3 Spiele gelöscht.\n");
    QCOMPARE(runReport(request).lines().last(), "Keine Spiele im Protokoll.");
}

void TestResultsReport::confusionsCounted_data()
{
    // Clicks as "child: tag>expected" (wrong) or "child: tag=tag" (right),
    // each child's one game.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("children"); // "child: tag statt expected N"
    QTest::addColumn<QStringList>("classWide"); // "tag statt expected: children, times"

    QTest::newRow("right clicks are none") << QStringList{"Lena: d=d", "Lena: b=b"} << QStringList{} << QStringList{};
    QTest::newRow("one child, twice") << QStringList{"Lena: b>d", "Lena: d=d", "Lena: b>d"}
                                      << QStringList{"Lena: b statt d 2"} << QStringList{"b statt d: 1, 2"};
    // Letter case is folded, so "B>d", "b>d" and "b>D" count as one confusion, three times.
    QTest::newRow("letter case set aside") << QStringList{"Lena: B>d", "Lena: b>d", "Lena: b>D"}
                                           << QStringList{"Lena: b statt d 3"} << QStringList{"b statt d: 1, 3"};
    // When letter case is the only difference, the confusion is kept and shown as written.
    QTest::newRow("letter case all that differs") << QStringList{"Lena: h>H", "Lena: h=h"}
                                                  << QStringList{"Lena: h statt H 1"} << QStringList{"h statt H: 1, 1"};
    // "b for d" and "d for b" are two confusions, not one.
    QTest::newRow("one way round only") << QStringList{"Lena: b>d", "Lena: d>b"}
                                        << QStringList{"Lena: d statt b 1", "Lena: b statt d 1"}
                                        << QStringList{"d statt b: 1, 1", "b statt d: 1, 1"};
    // "LENA " starts a second game but joins Lena as one child, and the child is shown as "Lena".
    QTest::newRow("names as one child") << QStringList{"Lena: m>n", "LENA : m>n"} << QStringList{"Lena: m statt n 2"}
                                        << QStringList{"m statt n: 1, 2"};
    // Class-wide, "b statt d" (3 children) ranks above "ie statt ei" (1 child, also 3 times).
    QTest::newRow("most children first")
        << QStringList{"Emil: ie>ei", "Emil: ie>ei", "Emil: ie>ei", "Lena: b>d", "Emil: b>d", "Mia: b>d"}
        << QStringList{"Emil: ie statt ei 3", "Emil: b statt d 1", "Lena: b statt d 1", "Mia: b statt d 1"}
        << QStringList{"b statt d: 3, 3", "ie statt ei: 1, 3"};
}

void TestResultsReport::confusionsCounted()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, children);
    QFETCH(QStringList, classWide);
    QList<report::ResultGame> games;
    // Each entry is "name: tag>expected" or "name: tag=tag"; consecutive entries with the same
    // name share one game with one round.
    for (const QString &entry : clicks) {
        const QString name = entry.section(": ", 0, 0), click = entry.section(": ", 1);
        const bool right = click.contains(u'=');
        const QStringList tiles = click.split(right ? u'=' : u'>');
        if (games.isEmpty() || games.last().name != name) {
            games.append(report::ResultGame());
            games.last().name = name;
            games.last().rounds.append(report::ResultRound());
        }
        // Rightness is set from the entry's sign, not by comparing the tiles, and the summary is
        // built from these games in memory without a database.
        games.last().rounds.last().clicks.append({1, tiles.at(0), tiles.at(1), right, 0});
    }
    const report::ResultsSummary summary = report::summarize(games);
    QStringList found;
    for (const report::ChildSummary &child : summary.children)
        for (const report::Confusion &confusion : child.confusions)
            found << QStringLiteral("%1: %2 statt %3 %4").arg(child.name, confusion.tag, confusion.expected,
                                                               QString::number(confusion.times));
    QCOMPARE(found, children);
    QStringList across;
    for (const report::ClassConfusion &confusion : summary.classConfusions)
        across << QStringLiteral("%1 statt %2: %3, %4").arg(confusion.tag, confusion.expected,
                                                           QString::number(confusion.children),
                                                           QString::number(confusion.times));
    QCOMPARE(across, classWide);
}

QTEST_GUILESS_MAIN(TestResultsReport)
#include "test_results_report.moc"
