// The results record's tables and writes, each case on SQLite and on a real
// PostgreSQL server: the tables made once with their version, a later
// version left alone, every entry idempotent, deleting a child's or old
// games whole, the ways a connection to the server is refused, and the
// teacher's report read from either.
#include "RecordBackends.h"

#include "records/GameRecord.h"
#include "records/RecordWriter.h"
#include "records/Schema.h"
#include "records/Store.h"
#include "report/Results.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <sys/stat.h>

using namespace records;

namespace {

// A fixed UTC moment; the spiel rows compare start and end as ISO text ending in Z, five minutes
// apart, so it must stay in UTC.
const QDateTime kMorning(QDate(2026, 12, 14), QTime(8, 15), Qt::UTC);

// Builds one round: `wrongClicks` clicks of tag "x" due the word's first letter, 300 ms apart,
// then one right click per letter at 1000, 1200, … ms; e.g. roundOf(2, "Öl", 1) gives x for Ö at
// 300, Ö at 1000, l at 1200, the klick rows checked in everyEntryWrittenTwiceChangesNothing.
RoundRecord roundOf(int number, const QString &word, int wrongClicks)
{
    RoundRecord round{number, word, word + QStringLiteral(".png"), 4000 + number, {}};
    for (int i = 0; i < wrongClicks; ++i)
        round.clicks << ClickRecord{QStringLiteral("x"), word.left(1), false, 300 * (i + 1)};
    // Letters are split by QChar, so each word here, written with composed umlauts, gives one
    // right click per visible letter.
    for (int i = 0; i < word.size(); ++i)
        round.clicks << ClickRecord{word.mid(i, 1), word.mid(i, 1), true, 1000 + 200 * i};
    return round;
}

// A whole game: its start, five rounds with a wrong click in every other
// one, and its end.
QList<Entry> wholeGame(const QString &id, const QString &name, const QDateTime &start)
{
    QList<Entry> entries = {StartEntry{{id, start, name, QStringLiteral("Tiere"), 1.75, QStringLiteral("raum-12")}}};
    const QStringList words = {QStringLiteral("Maus"), QStringLiteral("Öl"), QStringLiteral("Eis"), QStringLiteral("Schaf"),
                               QStringLiteral("Zebra")};
    // r % 2 puts one wrong click in rounds 2 and 4, two in all; the five words have 4+2+3+5+5 = 19
    // letters, so a game holds 21 clicks, the count twoConnectionsWriteAtOnce expects per game.
    for (int r = 0; r < words.size(); ++r)
        entries << RoundEntry{id, roundOf(r + 1, words.at(r), r % 2)};
    // The end comes five minutes after the start; its 21 and 2 are what the spiel row's later
    // columns and the report's "21 Richtige, 2 Fehler" show.
    entries << EndEntry{id, {start.addSecs(300), false, 21, 2}};
    return entries;
}

// Stops at the first entry that fails, with its reason in *error; the entries before it stay
// written.
bool writeAll(QSqlDatabase db, const QList<Entry> &entries, QString *error)
{
    for (const Entry &entry : entries)
        if (!writeEntry(db, entry, error))
            return false;
    return true;
}

// A snapshot of all four tables, each table's rows after a "name:" line, so that a row moved from
// one table to another also changes the list.
QStringList allRows(QSqlDatabase db)
{
    QStringList rows;
    for (const char *table : {"schema", "spiel", "runde", "klick"})
        rows << QString::fromLatin1(table) + QStringLiteral(":") << tableRows(db, QString::fromLatin1(table));
    return rows;
}

// One data row per backend that RecordBackends names, for tests whose only column is the backend.
void addBackendRows()
{
    QTest::addColumn<QString>("backend");
    for (const QString &backend : RecordBackends::names())
        QTest::newRow(qPrintable(backend)) << backend;
}

} // namespace

class TestRecordsStore : public QObject {
    Q_OBJECT
private slots:
    void tablesAreMadeOnceWithTheirVersion_data() { addBackendRows(); }
    void tablesAreMadeOnceWithTheirVersion();
    void laterVersionIsLeftAlone_data() { addBackendRows(); }
    void laterVersionIsLeftAlone();
    void everyEntryWrittenTwiceChangesNothing_data() { addBackendRows(); }
    void everyEntryWrittenTwiceChangesNothing();
    void deletingAChildsGames_data();
    void deletingAChildsGames();
    void deletingOldGames_data() { addBackendRows(); }
    void deletingOldGames();
    void twoConnectionsWriteAtOnce_data() { addBackendRows(); }
    void twoConnectionsWriteAtOnce();
    void passwordFileOfItsOwnerOnly_data();
    void passwordFileOfItsOwnerOnly();
    void serverRefusesOrIsNotThere_data();
    void serverRefusesOrIsNotThere();
    void theTeachersReportReadsEitherRecord_data() { addBackendRows(); }
    void theTeachersReportReadsEitherRecord();

private:
    // A fresh, empty record for the row's backend; none, with the reason,
    // when the backend cannot run here.
    std::optional<records::Target> freshTarget(QString *why);
    RecordBackends m_backends;
};

// Reads the row's "backend" column, so it may only be called from a test function whose data has
// that column; on a backend that cannot run here it warns and gives no target.
std::optional<records::Target> TestRecordsStore::freshTarget(QString *why)
{
    QFETCH(QString, backend);
    const auto target = m_backends.fresh(backend, why);
    if (!target)
        qWarning().noquote() << "NOT TESTED ON THIS MACHINE:" << *why;
    return target;
}

// The row's fresh record as `name`, or the row is skipped with the reason.
#define FRESH_TARGET(name)                                                                                             \
    QString why##name;                                                                                                 \
    const std::optional<records::Target> optional##name = freshTarget(&why##name);                                     \
    if (!optional##name)                                                                                               \
        QSKIP(qPrintable(why##name));                                                                                  \
    const records::Target &name = *optional##name;

void TestRecordsStore::tablesAreMadeOnceWithTheirVersion()
{
    FRESH_TARGET(target);
    RecordConnection first(target, QStringLiteral("first"));
    QVERIFY2(first.isOpen(), qPrintable(first.error()));
    QSqlDatabase db = first.db();
    QString error;
    // On a fresh record the first prepareSchema makes the tables: the schema table holds the one
    // version row "1" and the others are empty.
    QVERIFY2(prepareSchema(db, &error), qPrintable(error));
    QCOMPARE(tableRows(db, "schema"), QStringList{"1"});
    for (const char *table : {"spiel", "runde", "klick"})
        QCOMPARE(countOf(db, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0);
    // A whole game is written first, so that the second prepareSchema has rows it could disturb.
    QVERIFY2(writeAll(db, wholeGame("g1", "Lena", kMorning), &error), qPrintable(error));
    const QStringList before = allRows(db);

    // The next game's start, on a connection of its own, finds the tables.
    RecordConnection second(target, QStringLiteral("second"));
    QVERIFY2(second.isOpen(), qPrintable(second.error()));
    QSqlDatabase db2 = second.db();
    QVERIFY2(prepareSchema(db2, &error), qPrintable(error));
    // Making the tables again must be a no-op: every row of every table is as before.
    QCOMPARE(allRows(db2), before);
}

void TestRecordsStore::laterVersionIsLeftAlone()
{
    FRESH_TARGET(target);
    QString error;
    {
        QVERIFY2(makeTables(target, &error), qPrintable(error));
        RecordConnection newer(target, QStringLiteral("newer"));
        QSqlDatabase db = newer.db();
        QVERIFY2(writeAll(db, wholeGame("g1", "Lena", kMorning), &error), qPrintable(error));
        QSqlQuery(db).exec(QStringLiteral("UPDATE schema SET version = 2"));
    }
    RecordConnection older(target, QStringLiteral("older"));
    QSqlDatabase db = older.db();
    const QStringList before = allRows(db);
    // prepareSchema refuses tables of a later version, and its German error both names the two
    // versions and asks for an update.
    QVERIFY(!prepareSchema(db, &error));
    QVERIFY2(error.contains("die Tabellen haben die Version 2, dieses Plimbaro kennt nur bis 1"), qPrintable(error));
    QVERIFY2(error.contains("aktualisieren"), qPrintable(error));
    QCOMPARE(allRows(db), before);

    // The game's writer keeps its entry waiting and writes nothing.
    records::RecordWriter writer(target);
    writer.submit(StartEntry{{"g2", kMorning, "Jörg", "Tiere", 1, "raum-12"}});
    // finish's result counts the entries still unwritten after its wait, here the one start entry.
    QCOMPARE(writer.finish(300), 1);
    QCOMPARE(allRows(db), before);
}

void TestRecordsStore::everyEntryWrittenTwiceChangesNothing()
{
    FRESH_TARGET(target);
    QString error;
    QVERIFY2(makeTables(target, &error), qPrintable(error));
    RecordConnection connection(target, QStringLiteral("twice"));
    QSqlDatabase db = connection.db();
    // Names as children and teachers type them: umlauts, quotes, a
    // backslash, SQL's own characters.
    const QString name = QStringLiteral("Jörg \"Jo\" O'Neil; --\\");
    const QList<Entry> game = wholeGame("g-1", name, kMorning);
    // Each entry is written twice in a row, and the second write must leave every row exactly as
    // the first left it.
    for (const Entry &entry : game) {
        QVERIFY2(writeEntry(db, entry, &error), qPrintable(error));
        const QStringList once = allRows(db);
        // Tried again after a failure whose commit went through.
        QVERIFY2(writeEntry(db, entry, &error), qPrintable(error));
        QCOMPARE(allRows(db), once);
    }
    const QStringList games = tableRows(db, "spiel");
    QCOMPARE(games.size(), 1);
    // Columns 0 to 3 of the spiel row are id, start, end and the name, which must come back
    // unchanged with its quotes, semicolon, dashes and backslash.
    QCOMPARE(games.first().split(" | ").mid(0, 4),
             (QStringList{"g-1", "2026-12-14T08:15:00.000Z", "2026-12-14T08:20:00.000Z", name}));
    QCOMPARE(games.first().split(" | ").mid(7), (QStringList{"21", "2", "0"}));
    QCOMPARE(tableRows(db, "runde").size(), 5);
    // The clicks of a round in the order made: wrong before right.
    QCOMPARE(tableRows(db, "klick").filter(QRegularExpression("^g-1 \\| 2 \\|")),
             (QStringList{"g-1 | 2 | 1 | x | Ö | 0 | 300", "g-1 | 2 | 2 | Ö | Ö | 1 | 1000", "g-1 | 2 | 3 | l | l | 1 | 1200"}));
}

void TestRecordsStore::deletingAChildsGames_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("kept"); // the ids left

    // Stored: a "Lena", b "lena " (typed so), c "Le\u0301na" (decomposed é),
    // d "Léna", e "Jo\u0308rg" (decomposed ö), f "Jörgen".
    for (const QString &backend : RecordBackends::names()) {
        // Adds a row named "backend, label" with the backend already streamed, so the child and
        // kept ids follow on the returned QTestData.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s, %s", qPrintable(backend), name) << backend; };
        // By the kept ids, "LENA" matches a and b only: case and the trailing space don't count,
        // while the accented c and d are another name.
        row("LENA") << QStringLiteral("LENA") << QStringList{"c", "d", "e", "f"};
        // Leading spaces are dropped and the composed é must match the decomposed one of c as well
        // as d.
        row("léna, composed") << QStringLiteral("  léna") << QStringList{"a", "b", "e", "f"};
        // The decomposed ö of e matches; "Jörgen" is kept, as only the whole name matches.
        row("JÖRG") << QStringLiteral("JÖRG") << QStringList{"a", "b", "c", "d", "f"};
        row("nobody of that name") << QStringLiteral("Lenaa") << QStringList{"a", "b", "c", "d", "e", "f"};
        // An empty name deletes every game.
        row("every child") << QString() << QStringList{};
    }
}

void TestRecordsStore::deletingAChildsGames()
{
    QFETCH(QString, child);
    QFETCH(QStringList, kept);
    FRESH_TARGET(target);
    QString error;
    QVERIFY2(makeTables(target, &error), qPrintable(error));
    RecordConnection connection(target, QStringLiteral("children"));
    QSqlDatabase db = connection.db();
    const QList<std::pair<QString, QString>> games = {{"a", "Lena"},  {"b", "lena "},   {"c", "Le\u0301na"},
                                                      {"d", "Léna"},  {"e", "Jo\u0308rg"}, {"f", "Jörgen"}};
    // Rows start with "id | ", so "^id " picks only that game's rounds and clicks, even with
    // one-letter ids.
    QHash<QString, QStringList> rowsOf; // each game's rounds and clicks
    for (const auto &[id, name] : games) {
        QVERIFY2(writeAll(db, wholeGame(id, name, kMorning), &error), qPrintable(error));
        rowsOf[id] = tableRows(db, "runde").filter(QRegularExpression("^" + id + " ")) + tableRows(db, "klick").filter(QRegularExpression("^" + id + " "));
    }

    // deleteGamesOf returns the number of games deleted.
    QCOMPARE(deleteGamesOf(db, child, &error), int(games.size() - kept.size()));
    QStringList ids;
    for (const QString &row : tableRows(db, "spiel"))
        ids << row.section(" | ", 0, 0);
    QCOMPARE(ids, kept);
    // Both lists are sorted, so only the sets of rows are compared: a deleted game leaves no round
    // or click behind, and the kept ones lose none.
    QStringList left, expected;
    for (const QString &id : kept)
        expected << rowsOf.value(id);
    left = tableRows(db, "runde") + tableRows(db, "klick");
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

void TestRecordsStore::deletingOldGames()
{
    FRESH_TARGET(target);
    QString error;
    QVERIFY2(makeTables(target, &error), qPrintable(error));
    RecordConnection connection(target, QStringLiteral("old"));
    QSqlDatabase db = connection.db();
    const QDateTime border(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);
    // Four games: a year before the border, 1 ms before it, exactly on it, and a day after it.
    QVERIFY(writeAll(db, wholeGame("last-year", "Lena", border.addYears(-1)), &error));
    QVERIFY(writeAll(db, wholeGame("just-before", "Lena", border.addMSecs(-1)), &error));
    QVERIFY(writeAll(db, wholeGame("on-the-border", "Lena", border), &error));
    QVERIFY(writeAll(db, wholeGame("later", "Jörg", border.addDays(1)), &error));
    const int roundsKept = countOf(db, "SELECT count(*) FROM runde WHERE spiel IN ('on-the-border', 'later')");
    const int clicksKept = countOf(db, "SELECT count(*) FROM klick WHERE spiel IN ('on-the-border', 'later')");

    // The same moment in Berlin's summer time.
    QCOMPARE(deleteGamesBefore(db, border.toOffsetFromUtc(2 * 3600), &error), 2);
    QCOMPARE(tableRows(db, "spiel").size(), 2);
    QCOMPARE(countOf(db, "SELECT count(*) FROM spiel WHERE id IN ('on-the-border', 'later')"), 2);
    QCOMPARE(countOf(db, "SELECT count(*) FROM runde"), roundsKept);
    QCOMPARE(countOf(db, "SELECT count(*) FROM klick"), clicksKept);
    // Nothing older is left, so a second deletion finds 0 games.
    QCOMPARE(deleteGamesBefore(db, border, &error), 0);
}

// Two games on one record, each on its own thread and connection, both
// starting on an empty record at the same moment.
void TestRecordsStore::twoConnectionsWriteAtOnce()
{
    FRESH_TARGET(target);
    constexpr int kGames = 12;
    // Each thread counts itself in here and then spins until both have opened their connection, so
    // both prepareSchema calls meet on the empty record at about the same time.
    std::atomic<int> ready = 0;
    QString errors[2];
    QList<QThread *> threads;
    for (int t = 0; t < 2; ++t) {
        threads << QThread::create([&, t] {
            const QString name = QStringLiteral("writer-%1").arg(t);
            RecordConnection connection(target, name);
            QString &error = errors[t];
            if (!connection.isOpen()) {
                error = connection.error();
                return;
            }
            QSqlDatabase db = connection.db();
            for (++ready; ready < 2;)
                QThread::yieldCurrentThread();
            if (!prepareSchema(db, &error))
                return;
            // A thread stops at its first failing entry; its error is checked on the main thread
            // after the join.
            for (int g = 0; g < kGames && error.isEmpty(); ++g)
                writeAll(db, wholeGame(QStringLiteral("%1-%2").arg(t).arg(g), name, kMorning.addSecs(g)), &error);
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(120000));
        delete thread;
    }
    QVERIFY2(errors[0].isEmpty(), qPrintable(errors[0]));
    QVERIFY2(errors[1].isEmpty(), qPrintable(errors[1]));
    RecordConnection connection(target, QStringLiteral("reader"));
    QSqlDatabase db = connection.db();
    QCOMPARE(tableRows(db, "schema"), QStringList{"1"});
    // Each game's end stores 2 errors, so all 24 games of both threads must be there.
    QCOMPARE(countOf(db, "SELECT count(*) FROM spiel WHERE fehler = 2"), 2 * kGames);
    QCOMPARE(countOf(db, "SELECT count(*) FROM runde"), 2 * kGames * 5);
    QCOMPARE(countOf(db, "SELECT count(*) FROM klick"), 2 * kGames * 21); // 19 letters, 2 wrong
}

void TestRecordsStore::passwordFileOfItsOwnerOnly_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("used");

    // Only modes without any group or other bit lead to a connection; 0400 shows that owner
    // read-only is enough.
    QTest::newRow("600") << "postgresql" << 0600 << true;
    QTest::newRow("400") << "postgresql" << 0400 << true;
    QTest::newRow("640: the group may read it") << "postgresql" << 0640 << false;
    QTest::newRow("604: everyone may read it") << "postgresql" << 0604 << false;
    QTest::newRow("620: the group may write it") << "postgresql" << 0620 << false;
}

void TestRecordsStore::passwordFileOfItsOwnerOnly()
{
    QFETCH(int, mode);
    QFETCH(bool, used);
    FRESH_TARGET(fresh);
    records::Target target = fresh;
    // The copy is named by its mode in octal, e.g. passwort-640.
    target.passwordFile = m_backends.folder() + "/passwort-" + QString::number(mode, 8);
    // QFile::copy does not overwrite an existing file, so a leftover copy from an earlier row is
    // removed first.
    QFile::remove(target.passwordFile);
    QVERIFY(QFile::copy(fresh.passwordFile, target.passwordFile));
    // chmod sets the exact mode, unaffected by the process umask, so the file has exactly the
    // row's bits.
    QVERIFY(::chmod(QFile::encodeName(target.passwordFile).constData(), mode_t(mode)) == 0);
    RecordConnection connection(target, QStringLiteral("password"));
    QCOMPARE(connection.isOpen(), used);
    if (!used)
        QCOMPARE(connection.error(), QStringLiteral("die Passwortdatei %1 dürfen auch andere lesen; sie wird nicht benutzt "
                                                    "(chmod 600 macht sie nur für ihren Besitzer lesbar)")
                                         .arg(target.passwordFile));
}

void TestRecordsStore::serverRefusesOrIsNotThere_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("what");

    QTest::newRow("wrong password") << "postgresql" << "password";
    QTest::newRow("no password file") << "postgresql" << "no password file";
    QTest::newRow("no such database") << "postgresql" << "database";
    QTest::newRow("no server in the socket folder") << "postgresql" << "socket";
    QTest::newRow("no server on the port") << "postgresql" << "port";
}

// Open returns false with the server's or the game's reason, and soon.
void TestRecordsStore::serverRefusesOrIsNotThere()
{
    QFETCH(QString, what);
    FRESH_TARGET(fresh);
    records::Target target = fresh;
    if (what == "password") {
        // The wrong password goes into an owner-only file, so the connection is refused by the
        // server for the password and not by the game for the file's mode.
        target.passwordFile = m_backends.folder() + "/falsches-passwort";
        QFile file(target.passwordFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Tafel-0000\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    } else if (what == "no password file") {
        target.passwordFile = m_backends.folder() + "/gibt-es-nicht";
    } else if (what == "database") {
        target.database = "plimbaro_nirgends";
    } else if (what == "socket") {
        // A host that is a folder path makes PostgreSQL look for its socket in that folder, where
        // no server listens.
        target.host = m_backends.folder();
    } else if (what == "port") {
        // The next port is expected to have no server listening.
        target.port = fresh.port + 1;
    }
    RecordConnection connection(target, QStringLiteral("refused"));
    QVERIFY(!connection.isOpen());
    QVERIFY(!connection.error().isEmpty());
    // The reason of each case goes into the test output for reading.
    qInfo().noquote() << what << "->" << connection.error();
}

// plimbaro --ergebnisse and --ergebnisse-loeschen on the school's server as
// on the computer's own file.
void TestRecordsStore::theTeachersReportReadsEitherRecord()
{
    FRESH_TARGET(target);
    {
        RecordConnection connection(target, QStringLiteral("fill"));
        QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
        QSqlDatabase db = connection.db();
        QString error;
        QVERIFY2(prepareSchema(db, &error), qPrintable(error));
        QVERIFY2(writeAll(db, wholeGame("g1", "Lena", kMorning), &error), qPrintable(error));
        QVERIFY2(writeAll(db, wholeGame("g2", "Ömer", kMorning.addDays(1)), &error), qPrintable(error));
    }
    QString text, problems;
    {
        QTextStream out(&text), err(&problems);
        // The lower-case child "lena" selects Lena's game; 0 is the success result.
        QCOMPARE(report::writeResults(out, err, {target, QStringLiteral("lena"), std::nullopt, {}, {}}), 0);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QVERIFY2(text.contains(QRegularExpression("Spiel von Lena am .*, Liste „Tiere“: 21 Richtige, 2 Fehler")),
             qPrintable(text));
    // Round 2's wrong click, due at 300 ms, shows as 0,3 s with a German decimal comma.
    QVERIFY2(text.contains("  Runde 2: Öl (") && text.contains("    falsch: „x“ statt „Ö“ (nach 0,3 s)"), qPrintable(text));
    QVERIFY2(!text.contains("Ömer"), qPrintable(text));

    text.clear();
    {
        QTextStream out(&text), err(&problems);
        // Deleting "ÖMER" in capitals removes the game stored as "Ömer", g2.
        QCOMPARE(report::deleteResults(out, err, target, QStringLiteral("ÖMER")), 0);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QVERIFY2(text.startsWith("1 Spiel von "), qPrintable(text));
    RecordConnection check(target, QStringLiteral("check"));
    QSqlDatabase db = check.db();
    QCOMPARE(tableRows(db, "spiel").size(), 1);
    // Deleting the game also removed its clicks.
    QCOMPARE(countOf(db, QStringLiteral("SELECT count(*) FROM klick WHERE spiel = 'g2'")), 0);
}

QTEST_MAIN(TestRecordsStore)
#include "test_records_store.moc"
