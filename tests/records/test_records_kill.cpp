// The record of games killed at random moments (SIGKILL) and of two games
// writing one record at once, on SQLite and on a PostgreSQL server, each
// game played through the real board by records_player. A killed game's
// record is exactly a beginning of what its log says was played, whole
// rounds with every click, and holds all the log says was recorded; the
// next game writes on. Two games at once are both recorded whole.
//
// PLIMBARO_RECORDS_SEED=S plays a failure's games again, each killed at the
// same share of a whole run's time.
#include "PlayedGames.h"
#include "RecordBackends.h"
#include "StoredGames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlError>
#include <QTest>
#include <QThread>

namespace {

constexpr int kRuns = 30;
constexpr int kGamesPerRun = 3;

// One records_player on a record, its log written straight to a file, so
// that whatever it wrote before a kill is there.
class PlayerRun {
public:
    PlayerRun(const records::Target &target, const QString &folder, int games, quint32 seed)
        : m_folder(folder)
    {
        QDir().mkpath(folder + QStringLiteral("/config/plimbaro"));
        QSettings conf(folder + QStringLiteral("/config/plimbaro/plimbaro.conf"), QSettings::IniFormat);
        conf.beginGroup(QStringLiteral("Protokoll"));
        conf.setValue(QStringLiteral("Aktiv"), QStringLiteral("ja"));
        if (target.kind == records::Target::Kind::SQLite) {
            conf.setValue(QStringLiteral("Datenbank"), QStringLiteral("sqlite"));
            conf.setValue(QStringLiteral("Datei"), target.file);
        } else {
            conf.setValue(QStringLiteral("Datenbank"), QStringLiteral("postgresql"));
            conf.setValue(QStringLiteral("Host"), target.host);
            conf.setValue(QStringLiteral("Port"), target.port);
            conf.setValue(QStringLiteral("Name"), target.database);
            conf.setValue(QStringLiteral("Benutzer"), target.user);
            conf.setValue(QStringLiteral("Passwortdatei"), target.passwordFile);
        }
        conf.endGroup();
        conf.sync();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder + QStringLiteral("/no-machine-settings"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plimbaro.*=true"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(logFile());
        m_process.setProgram(QStringLiteral(RECORDS_PLAYER));
        m_process.setArguments({QStringLiteral("--games"), QString::number(games), QStringLiteral("--seed"),
                                QString::number(seed)});
    }

    bool start()
    {
        m_process.start();
        return m_process.waitForStarted(10000);
    }
    // True when it ended by itself within the time, with its exit status.
    bool endsWithin(int ms) { return m_process.waitForFinished(ms); }
    bool endedWell() const { return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0; }
    void kill()
    {
        m_process.kill(); // SIGKILL
        m_process.waitForFinished(10000);
    }
    QString logFile() const { return m_folder + QStringLiteral("/player.log"); }
    PlayedGames played() const
    {
        QFile log(logFile());
        return log.open(QIODevice::ReadOnly) ? readPlayerLog(log.readAll()) : PlayedGames{};
    }

private:
    QString m_folder;
    QProcess m_process;
};

struct StoredEntry {
    int game;
    QString id;
    QString text;
};

QList<StoredEntry> flatten(const QList<StoredGame> &games)
{
    QList<StoredEntry> entries;
    for (int g = 0; g < games.size(); ++g)
        for (const QString &text : games.at(g).entries)
            entries << StoredEntry{g, games.at(g).id, text};
    return entries;
}

// Empty when the stored entries are the first ones played, in order, and
// each `recorded` line of the log names its stored entry; all of them
// when `whole`.
QString beginningOfPlay(const PlayedGames &played, const QList<StoredEntry> &stored, bool whole)
{
    if (!played.problem.isEmpty())
        return QStringLiteral("the log: ") + played.problem;
    if (stored.size() > played.entries.size())
        return QStringLiteral("the record holds %1 entries, the log shows %2 played").arg(stored.size()).arg(played.entries.size());
    for (int i = 0; i < stored.size(); ++i) {
        const PlayedEntry &expected = played.entries.at(i);
        if (stored.at(i).game != expected.game || stored.at(i).text != expected.text)
            return QStringLiteral("entry %1: the record has game %2: %3\n  where the log has game %4: %5")
                .arg(i + 1)
                .arg(stored.at(i).game + 1)
                .arg(stored.at(i).text)
                .arg(expected.game + 1)
                .arg(expected.text);
    }
    if (played.recorded.size() > stored.size())
        return QStringLiteral("the log says %1 entries were recorded, the record holds %2")
            .arg(played.recorded.size())
            .arg(stored.size());
    for (int i = 0; i < played.recorded.size(); ++i) {
        const RecordedLine &line = played.recorded.at(i);
        if (line.gameId != stored.at(i).id || !stored.at(i).text.startsWith(line.text))
            return QStringLiteral("recorded line %1 (%2 of game %3) but the record's entry is %4 of game %5")
                .arg(i + 1)
                .arg(line.text, line.gameId, stored.at(i).text, stored.at(i).id);
    }
    if (whole && (stored.size() != played.entries.size() || played.recorded.size() != stored.size()))
        return QStringLiteral("a game that ended by itself: %1 entries played, %2 stored, %3 recorded lines")
            .arg(played.entries.size())
            .arg(stored.size())
            .arg(played.recorded.size());
    return {};
}

QStringList described(const QList<StoredGame> &games)
{
    QStringList lines;
    for (const StoredGame &game : games)
        for (const QString &entry : game.entries)
            lines << game.id + QStringLiteral(": ") + entry;
    return lines;
}

// The stored games of the log's `recorded game` lines.
QList<StoredGame> gamesOf(const PlayedGames &played, const QList<StoredGame> &stored)
{
    QList<StoredGame> games;
    for (const RecordedLine &line : played.recorded) {
        if (line.text != QLatin1String("start"))
            continue;
        for (const StoredGame &game : stored)
            if (game.id == line.gameId)
                games << game;
    }
    return games;
}

// Waits until no session but this one is on the database: a killed game's
// session has ended, its last transaction committed or rolled back.
QString othersGone(QSqlDatabase db)
{
    for (int tries = 0; tries < 500; ++tries) {
        const int others = countOf(db, QStringLiteral("SELECT count(*) FROM pg_stat_activity "
                                                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        if (others == 0)
            return {};
        QThread::msleep(20);
    }
    return QStringLiteral("a killed game's session is still on the server after 10 s");
}

QString emptied(const records::Target &target)
{
    RecordConnection connection(target, QStringLiteral("empty"));
    if (!connection.isOpen())
        return connection.error();
    QSqlQuery query(connection.db());
    for (const char *table : {"klick", "runde", "spiel"})
        if (!query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table)))
            return query.lastError().text();
    return {};
}

QString sqliteIntact(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
        return QStringLiteral("integrity_check does not run");
    if (query.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("integrity_check: ") + query.value(0).toString();
    if (!query.exec(QStringLiteral("PRAGMA foreign_key_check")) || query.next())
        return QStringLiteral("foreign_key_check finds rows without their game or round");
    return {};
}

} // namespace

class TestRecordsKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAtRandomMoments_data();
    void killedAtRandomMoments();
    void twoGamesWriteOneRecord_data();
    void twoGamesWriteOneRecord();

private:
    // A fresh record for the row's backend with its tables where the game
    // cannot make them yet; none with the reason.
    std::optional<records::Target> freshTarget(QString *why);
    // The stored games, the SQLite file checked first; empty with the reason.
    QList<StoredGame> readRecord(const records::Target &target, QString *why);

    quint32 m_seed = 0;
    RecordBackends m_backends;
    QTemporaryDir m_runs;
};

void TestRecordsKill::initTestCase()
{
    m_seed = qEnvironmentVariableIsSet("PLIMBARO_RECORDS_SEED") ? qEnvironmentVariable("PLIMBARO_RECORDS_SEED").toUInt()
                                                                 : QRandomGenerator::system()->generate();
    qInfo("seed %u (PLIMBARO_RECORDS_SEED=%u plays the same games, killed at the same moments)", m_seed, m_seed);
    QVERIFY(QFileInfo(QStringLiteral(RECORDS_PLAYER)).isExecutable());
}

std::optional<records::Target> TestRecordsKill::freshTarget(QString *why)
{
    QFETCH(QString, backend);
    auto target = m_backends.fresh(backend, why);
    if (!target) {
        qWarning().noquote() << "NOT TESTED ON THIS MACHINE:" << *why;
        return std::nullopt;
    }
    return target;
}

QList<StoredGame> TestRecordsKill::readRecord(const records::Target &target, QString *why)
{
    RecordConnection connection(target, QStringLiteral("check"));
    if (!connection.isOpen()) {
        *why = connection.error();
        return {};
    }
    *why = target.kind == records::Target::Kind::SQLite ? sqliteIntact(connection.db()) : othersGone(connection.db());
    if (!why->isEmpty())
        return {};
    // A game killed before it made the tables leaves none; else all four,
    // at their version.
    const int tables = countOf(connection.db(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                                               "AND name IN ('schema', 'spiel', 'runde', 'klick')"));
    if (target.kind == records::Target::Kind::SQLite && tables == 0)
        return {};
    if (target.kind == records::Target::Kind::SQLite && tables != 4)
        *why = QStringLiteral("%1 of the 4 tables").arg(tables);
    else if (tableRows(connection.db(), QStringLiteral("schema")) != QStringList{QStringLiteral("1")})
        *why = QStringLiteral("the version is not 1: ") + tableRows(connection.db(), QStringLiteral("schema")).join(u',');
    if (!why->isEmpty())
        return {};
    return storedGames(connection.db(), why);
}

void TestRecordsKill::killedAtRandomMoments_data()
{
    QTest::addColumn<QString>("backend");
    for (const QString &backend : RecordBackends::names())
        QTest::newRow(qPrintable(backend)) << backend;
}

void TestRecordsKill::killedAtRandomMoments()
{
    QFETCH(QString, backend);
    QRandomGenerator chance(m_seed ^ qHash(backend));
    QElapsedTimer clock;
    clock.start();
    int wholeRunMs = 0; // run 0's time
    int killed = 0;
    int unnamed = 0; // kills after a commit, before its `recorded` line
    QStringList failures;
    std::optional<records::Target> target;
    for (int run = 0; run <= kRuns && failures.isEmpty(); ++run) {
        // A new SQLite file each run; the server's database emptied, as
        // a new one costs it seconds of disk.
        QString why;
        if (!target || target->kind == records::Target::Kind::SQLite)
            target = freshTarget(&why);
        else
            why = emptied(*target);
        if (!target)
            QSKIP(qPrintable(why));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const quint32 runSeed = chance.generate();
        // Run 0 is not killed: how long a run takes on this machine sets the
        // delays, each a seeded share of it.
        const double share = chance.generateDouble();
        const int delay = run == 0 ? 60000 : 20 + int(share * wholeRunMs);
        const QString folder = m_runs.path() + QStringLiteral("/%1-%2").arg(backend).arg(run);
        const QString about = QStringLiteral("%1 run %2 (player --seed %3, killed after %4 ms, %5 %; log %6)")
                                  .arg(backend)
                                  .arg(run)
                                  .arg(runSeed)
                                  .arg(delay)
                                  .arg(int(share * 100))
                                  .arg(folder + QStringLiteral("/player.log"));
        PlayerRun player(*target, folder, kGamesPerRun, runSeed);
        QElapsedTimer took;
        took.start();
        QVERIFY2(player.start(), qPrintable(about));
        if (player.endsWithin(delay)) {
            QVERIFY2(player.endedWell(), qPrintable(about));
            if (run == 0)
                wholeRunMs = int(took.elapsed());
        } else {
            player.kill();
            ++killed;
        }
        const PlayedGames played = player.played();
        QList<StoredGame> stored = readRecord(*target, &why);
        if (!why.isEmpty()) {
            failures << about + QStringLiteral(": ") + why;
            break;
        }
        why = beginningOfPlay(played, flatten(stored), run == 0);
        if (!why.isEmpty()) {
            failures << about + QStringLiteral(":\n") + why;
            break;
        }
        unnamed += flatten(stored).size() > played.recorded.size();

        // The next game on the same record writes on, whole, and leaves
        // the killed one's entries as they were.
        PlayerRun next(*target, folder + QStringLiteral("/next"), 1, runSeed + 1);
        QVERIFY2(next.start(), qPrintable(about));
        QVERIFY2(next.endsWithin(60000) && next.endedWell(), qPrintable(about + QStringLiteral(", the next game")));
        const QList<StoredGame> after = readRecord(*target, &why);
        const PlayedGames nextPlayed = next.played();
        const QList<StoredGame> nextGames = gamesOf(nextPlayed, after);
        QList<StoredGame> before = after;
        before.removeIf([&](const StoredGame &g) {
            return std::any_of(nextGames.begin(), nextGames.end(), [&](const StoredGame &n) { return n.id == g.id; });
        });
        if (why.isEmpty() && described(before) != described(stored))
            why = QStringLiteral("the killed game's entries were\n%1\nand after the next game they are\n%2")
                      .arg(described(stored).join(u'\n'), described(before).join(u'\n'));
        if (why.isEmpty())
            why = beginningOfPlay(nextPlayed, flatten(nextGames), true);
        if (!why.isEmpty())
            failures << about + QStringLiteral(", the next game:\n") + why;
    }
    if (!failures.isEmpty()) {
        m_runs.setAutoRemove(false);
        QFAIL(qPrintable(QStringLiteral("seed %1: ").arg(m_seed) + failures.join(u'\n')));
    }
    qInfo("%s: %d runs, %d killed at random moments (%d just after a commit, before its line), the rest ended by "
          "themselves; %.1f s",
          qPrintable(backend), kRuns + 1, killed, unnamed, clock.elapsed() / 1000.0);
}

void TestRecordsKill::twoGamesWriteOneRecord_data()
{
    killedAtRandomMoments_data();
}

// Two games on one record at the same time, starting on an empty one.
void TestRecordsKill::twoGamesWriteOneRecord()
{
    QFETCH(QString, backend);
    QString why;
    const auto target = freshTarget(&why);
    if (!target)
        QSKIP(qPrintable(why));
    std::array<std::unique_ptr<PlayerRun>, 2> players;
    for (int p = 0; p < 2; ++p) {
        players[p] = std::make_unique<PlayerRun>(*target, m_runs.path() + QStringLiteral("/%1-two-%2").arg(backend).arg(p), 4,
                                                 m_seed + p);
        QVERIFY(players[p]->start());
    }
    for (int p = 0; p < 2; ++p)
        QVERIFY2(players[p]->endsWithin(60000) && players[p]->endedWell(), qPrintable(players[p]->logFile()));
    const QList<StoredGame> stored = readRecord(*target, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QSet<QString> ids;
    for (int p = 0; p < 2; ++p) {
        const PlayedGames played = players[p]->played();
        const QList<StoredGame> games = gamesOf(played, stored);
        QCOMPARE(games.size(), 4);
        why = beginningOfPlay(played, flatten(games), true);
        if (!why.isEmpty())
            m_runs.setAutoRemove(false);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("seed %1, %2: %3").arg(m_seed).arg(players[p]->logFile(), why)));
        for (const StoredGame &game : games)
            ids << game.id;
    }
    QCOMPARE(ids.size(), stored.size()); // no game but theirs
}

QTEST_MAIN(TestRecordsKill)
#include "test_records_kill.moc"
