// The results record of a game played through the board: every round with
// every click as the log shows it, the evaluation's counts, a game broken
// off, and a database that is away for a while and then catches up.
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "records/RecordWriter.h"
#include "records/Recording.h"
#include "records/Schema.h"
#include "records/Store.h"
#include "session/Module1.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows of a query, each row's columns joined by '|'.
QStringList rows(const QString &file, const QString &statement)
{
    // Opens its own connection named "check", so the rows are read from the file as it stands on
    // disk and not through the program's connection.
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("cannot open ") + file};
        QSqlQuery query(db);
        if (!query.exec(statement))
            return {QStringLiteral("cannot query: ") + statement};
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            result << columns.join(u'|');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

// A Target with only its file set; every other field keeps the value that records::Target gives
// it.
records::Target fileTarget(const QString &file)
{
    records::Target target;
    target.file = file;
    return target;
}

} // namespace

class TestRecording : public QObject {
    Q_OBJECT
private slots:
    void wholeGameMatchesTheLog();
    void gameClosedEarlyIsBrokenOff();
    void databaseAwayThenBackCatchesUpWithinTheGame();
    void oldGamesGoWhenAGameStarts_data();
    void oldGamesGoWhenAGameStarts();
};

void TestRecording::wholeGameMatchesTheLog()
{
    QTemporaryDir data;
    const QString file = data.path() + "/ergebnisse.sqlite";
    testsupport::ProgramFolder folder;
    const QStringList words = {"Seife", "Ball", "Eis", "Schule", "Fisch", "Feuer"};
    for (const QString &w : words)
        folder.addWordPicture(w + ".png");
    folder.addTilesFor(words);
    folder.addFrames();
    // Seed 7 fixes which words the five rounds take and where the tiles lie.
    board::seedRandom(7);
    testsupport::clearLog();
    // Quotes, an umlaut and markup in the name check that both the database and the log keep it as
    // it is.
    Module1::strName = QStringLiteral("Jo \"Ö\" <b>");

    records::RecordWriter writer(fileTarget(file));
    // The 1.75 given here is what the skala column of the game row must hold.
    records::setWriter(&writer, 1.75);
    testsupport::answerLikeAChild();
    QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
    // What the log says was played: per round the word, then each click's
    // tag, verdict and the tag that was due.
    QStringList played;
    for (int round = 1; round <= 5; ++round) {
        testsupport::playUntilTilesAreLaidOut(b, round - 1);
        const QList<int> order = testsupport::tilesInSpellingOrder();
        const QString word = b->round().strWort();
        // One line per round, round|word|file, matching the runde row's nummer|wort|datei; the
        // file is the one offered for this round.
        played << QString("%1|%2|%3").arg(round).arg(word, b->round().offered().at(round - 1));
        // The due letters are read before the click because a correct click moves them on, and the
        // klick row stores what was due at the moment of the click.
        auto click = [&](int tile) {
            const QString due = b->round().expectedLetters();
            b->picLetter_Click(tile);
            const QString line = testsupport::logLinesStartingWith("click ").last();
            const QRegularExpression parts("^click \\d+ \"(.+)\" (correct|wrong): ");
            const auto m = parts.match(line);
            // tag|due|1 or 0, the shape of a klick row's tag|erwartet|richtig.
            played << QString("%1|%2|%3").arg(m.captured(1), due, m.captured(2) == "correct" ? "1" : "0");
        };
        // A wrong click in rounds 1 and 3, twice in round 3.
        for (int mistake = 0; mistake < (round == 1 ? 1 : round == 3 ? 2 : 0); ++mistake)
            click(order.last());
        // Clicking the last tile first counts as wrong; one mistake in round 1 and two in round 3
        // give the 3 errors checked below.
        for (int tile : order)
            click(tile);
        // cmdWeiter appears only once the word is spelt; the wait allows up to 10 s for that
        // before moving to the next round.
        QTRY_VERIFY_WITH_TIMEOUT(!b->cmdWeiter->isHidden(), 10000);
        b->cmdWeiter_Click();
    }
    testsupport::stopAnswering();
    // finish waits up to 5000 ms for the pending entries, and 0 is what the test requires of it.
    QCOMPARE(writer.finish(5000), 0);
    records::setWriter(nullptr);

    // "ende IS NOT NULL" turns the end time into 1 or 0, so the row checks that the end was
    // recorded without depending on the time itself.
    const QStringList game = rows(file, "SELECT name, liste, skala, richtige, fehler, abgebrochen, ende IS NOT NULL FROM spiel");
    QCOMPARE(game, QStringList{QString("Jo \"Ö\" <b>|bilder|1.75|%1|%2|0|1").arg(Module1::bytPunkte).arg(Module1::bytFehler)});
    QCOMPARE(Module1::bytFehler, quint8(3));
    QStringList recorded;
    // spiel || '/' || nummer gives each round a key that picks out its own clicks below.
    const QStringList rounds = rows(file, "SELECT nummer, wort, datei, spiel || '/' || nummer FROM runde ORDER BY nummer");
    for (const QString &round : rounds) {
        recorded << round.section('|', 0, 2);
        const QString key = round.section('|', 3);
        recorded << rows(file, QString("SELECT tag, erwartet, richtig FROM klick WHERE spiel || '/' || runde = '%1' "
                                       "ORDER BY folge").arg(key));
    }
    // Both lists interleave each round's line with its clicks in order, so any click missing,
    // extra or out of order breaks the comparison.
    QCOMPARE(recorded, played);
    // Click times run on within each round and are at most the round's time.
    for (const QString &round : rounds) {
        const QString key = round.section('|', 3);
        const QStringList times = rows(file, QString("SELECT k.ms_seit_plaettchen, r.dauer_ms FROM klick k JOIN runde r "
                                                     "ON r.spiel = k.spiel AND r.nummer = k.runde WHERE k.spiel || '/' || "
                                                     "k.runde = '%1' ORDER BY folge").arg(key));
        // Times start at 0, may repeat but never go back within a round, and none may pass the
        // round's dauer_ms.
        qint64 before = 0;
        for (const QString &t : times) {
            QVERIFY(t.section('|', 0, 0).toLongLong() >= before);
            before = t.section('|', 0, 0).toLongLong();
            QVERIFY(before <= t.section('|', 1, 1).toLongLong());
        }
    }
    QCOMPARE(testsupport::logLinesStartingWith("recorded round ").size(), 5);
    QCOMPARE(testsupport::logLinesStartingWith("recorded game ").size(), 1);
    QVERIFY(testsupport::logLinesStartingWith("recorded game ").first().endsWith("\"Jo \"Ö\" <b>\""));
    QCOMPARE(testsupport::logLinesStartingWith("recorded end of game ").size(), 1);
    QVERIFY(testsupport::logLinesStartingWith("recorded end of game ").first().endsWith(
        QString(": Richtige %1, Fehler 3").arg(Module1::bytPunkte)));
    delete b.data();
}

// The game ends through programEnds in the middle of round 2, with no evaluation, so richtige and
// fehler stay NULL and abgebrochen is 1.
void TestRecording::gameClosedEarlyIsBrokenOff()
{
    QTemporaryDir data;
    const QString file = data.path() + "/ergebnisse.sqlite";
    {
        records::RecordWriter writer(fileTarget(file));
        records::setWriter(&writer);
        records::gameStarted("Mia", "Tiere");
        records::roundStarted(1);
        records::tilesShown("Eis", "Eis.png");
        records::tileClicked("s", "Ei", false);
        records::tileClicked("Ei", "Ei", true);
        records::tileClicked("s", "s", true);
        records::wordSpelt();
        records::roundStarted(2);
        records::tilesShown("Hut", "Hut.png");
        records::tileClicked("H", "H", true);
        records::programEnds();
        QCOMPARE(writer.finish(5000), 0);
        records::setWriter(nullptr);
    }
    QCOMPARE(rows(file, "SELECT name, liste, richtige, fehler, abgebrochen FROM spiel"), QStringList{"Mia|Tiere|NULL|NULL|1"});
    // Only the finished round; the one in progress is not in the record.
    QCOMPARE(rows(file, "SELECT nummer, wort FROM runde"), QStringList{"1|Eis"});
    QCOMPARE(rows(file, "SELECT tag, erwartet, richtig FROM klick ORDER BY folge"),
             (QStringList{"s|Ei|0", "Ei|Ei|1", "s|s|1"}));
    // The children's results are the user's alone.
    QCOMPARE(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QCOMPARE(rows(file, "PRAGMA journal_mode"), QStringList{"wal"});
}

void TestRecording::databaseAwayThenBackCatchesUpWithinTheGame()
{
    QTemporaryDir data;
    // A file where the database's folder should be: nothing can be written
    // until it is gone (as root too, whom folder rights do not stop).
    const QString blocked = data.path() + "/blocked";
    QFile(blocked).open(QIODevice::WriteOnly);
    const QString file = blocked + "/ergebnisse.sqlite";
    testsupport::clearLog();

    records::RecordWriter writer(fileTarget(file));
    records::setWriter(&writer);
    records::gameStarted("Ben", "Tiere");
    for (int round = 1; round <= 2; ++round) {
        records::roundStarted(round);
        records::tilesShown("Ei", "Ei.png");
        records::tileClicked("Ei", "Ei", true);
        records::wordSpelt();
    }
    // QTRY_COMPARE keeps polling, giving the writer time to fail in the background and log its
    // warning.
    QTRY_COMPARE(testsupport::logLinesStartingWith("Ergebnisse können gerade nicht gespeichert werden").size(), 1);
    records::roundStarted(3);
    records::tilesShown("Ei", "Ei.png");
    records::tileClicked("E", "Ei", false);
    records::tileClicked("Ei", "Ei", true);
    records::wordSpelt();
    // Still away: no second warning for the same trouble.
    QTest::qWait(2500);
    QCOMPARE(testsupport::logLinesStartingWith("Ergebnisse können gerade nicht gespeichert werden").size(), 1);
    QVERIFY(testsupport::logLinesStartingWith("recorded ").isEmpty());

    // With the file gone the folder can be created, and the writer must then store all three
    // held-back rounds within 10 s.
    QVERIFY(QFile::remove(blocked));
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::logLinesStartingWith("recorded round ").size(), 3, 10000);
    QCOMPARE(testsupport::logLinesStartingWith("Ergebnisse werden wieder gespeichert").size(), 1);
    records::gameEvaluated(4, 1);
    QCOMPARE(writer.finish(5000), 0);
    records::setWriter(nullptr);
    QCOMPARE(rows(file, "SELECT name, richtige, fehler, abgebrochen FROM spiel"), QStringList{"Ben|4|1|0"});
    QCOMPARE(rows(file, "SELECT nummer FROM runde ORDER BY nummer"), (QStringList{"1", "2", "3"}));
    // One click in each of rounds 1 and 2 plus two in round 3 make 4.
    QCOMPARE(rows(file, "SELECT count(*) FROM klick"), QStringList{"4"});
}

void TestRecording::oldGamesGoWhenAGameStarts_data()
{
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<QStringList>("kept");
    // Alt is 400 days old and goes; Vorjahr at 300 days stays within 365.
    QTest::newRow("a year, as the default") << 365 << QStringList{"Neu", "Vorjahr"};
    QTest::newRow("thirty days") << 30 << QStringList{"Neu"};
    // With keepDays 0 nothing is removed, not even the 400-day-old game.
    QTest::newRow("0 keeps everything") << 0 << QStringList{"Alt", "Neu", "Vorjahr"};
}

// The school's rule on how long results are kept is applied by the game
// itself, once, when a game is recorded.
void TestRecording::oldGamesGoWhenAGameStarts()
{
    QFETCH(int, keepDays);
    QFETCH(QStringList, kept);
    QTemporaryDir data;
    records::Target target = fileTarget(data.path() + "/ergebnisse.sqlite");
    target.keepDays = keepDays;
    {
        QString error;
        QVERIFY(records::open(target, "old", &error));
        QSqlDatabase db = QSqlDatabase::database("old");
        QVERIFY(records::prepareSchema(db, &error));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Each old game gets a round and a click, so the checks at the end can show that its rows
        // in runde and klick go with it.
        for (const auto &[name, age] : {std::pair{"Alt", 400}, std::pair{"Vorjahr", 300}}) {
            const QString id = QString("id-") + name;
            QVERIFY(records::writeEntry(db, records::StartEntry{{id, now.addDays(-age), name, "Tiere", 1, "pc1"}}, &error));
            QVERIFY(records::writeEntry(db, records::RoundEntry{id, {1, "Ei", "Ei.png", 900, {{"Ei", "Ei", true, 400}}}},
                                        &error));
        }
        // The handle is dropped before close so that the connection is no longer in use when it is
        // removed.
        db = QSqlDatabase();
        records::close("old");
    }
    records::RecordWriter writer(target);
    records::setWriter(&writer);
    // Starting a game is all it takes: the old games must already be gone once finish returns.
    records::gameStarted("Neu", "Tiere");
    QCOMPARE(writer.finish(5000), 0);
    records::setWriter(nullptr);
    QCOMPARE(rows(target.file, "SELECT name FROM spiel ORDER BY name"), kept);
    // Whole games go: no round or click is left of them.
    QCOMPARE(rows(target.file, "SELECT count(*) FROM runde WHERE spiel NOT IN (SELECT id FROM spiel)"), QStringList{"0"});
    QCOMPARE(rows(target.file, "SELECT count(*) FROM klick WHERE spiel NOT IN (SELECT id FROM spiel)"), QStringList{"0"});
}

QTEST_MAIN(TestRecording)
#include "test_recording.moc"
