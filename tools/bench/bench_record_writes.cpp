// How long a finished round takes from the moment the board hands it to the
// record's writer until it is durable: its commit has returned (the writer's
// `recorded round` line). 200 rounds of seven clicks each, one after the
// other, into a SQLite file (WAL, synchronous=FULL, as the game opens it)
// and into a PostgreSQL 15 server of the benchmark's own (on this machine,
// Unix socket, fsync on). Prints the median and the worst; the praise
// window stays open about 1.5 s, and the round must be safe well before.
//
//   build/tools/bench/bench_record_writes [folder for the SQLite file; default: the current one]
#include "PostgresServer.h"
#include "RecordBackends.h"
#include "records/RecordWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 200;

// The writer's `recorded round` lines, as they come, from its thread.
struct Committed {
    QMutex mutex;
    QWaitCondition arrived;
    int round = 0;
    qint64 atNs = 0;
    QElapsedTimer clock;
} g_committed;

QtMessageHandler g_previous = nullptr;

void watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "plimbaro.records") == 0 && message.startsWith(QLatin1String("recorded round "))) {
        const qint64 at = g_committed.clock.nsecsElapsed();
        QMutexLocker lock(&g_committed.mutex);
        g_committed.round = message.section(u' ', 2, 2).toInt();
        g_committed.atNs = at;
        g_committed.arrived.wakeAll();
        return;
    }
    g_previous(type, context, message);
}

// Zebra with two wrong clicks: seven clicks, as a round often has.
records::RoundRecord roundOf(int number)
{
    records::RoundRecord round{number, QStringLiteral("Zebra"), QStringLiteral("Zebra.png"), 9000, {}};
    const QList<std::pair<const char *, const char *>> clicks = {{"Z", "Z"}, {"r", "e"}, {"e", "e"}, {"a", "b"},
                                                                 {"b", "b"}, {"r", "r"}, {"a", "a"}};
    for (const auto &[tag, due] : clicks)
        round.clicks << records::ClickRecord{QString::fromUtf8(tag), QString::fromUtf8(due), qstrcmp(tag, due) == 0,
                                             400 * (round.clicks.size() + 1)};
    return round;
}

// Milliseconds from each round's hand-over to its commit.
std::vector<double> measure(const records::Target &target)
{
    std::vector<double> ms;
    records::RecordWriter writer(target);
    const QString game = QStringLiteral("bench-%1").arg(QDateTime::currentMSecsSinceEpoch());
    writer.submit(records::StartEntry{{game, QDateTime::currentDateTimeUtc(), QStringLiteral("Jörg"),
                                       QStringLiteral("Tiere"), 1, QStringLiteral("bench")}});
    // Rounds numbered on past 5: each is a row of its own.
    for (int r = 1; r <= kRounds + 1; ++r) {
        QMutexLocker lock(&g_committed.mutex);
        const qint64 handed = g_committed.clock.nsecsElapsed();
        writer.submit(records::RoundEntry{game, roundOf(r)});
        while (g_committed.round != r)
            if (!g_committed.arrived.wait(&g_committed.mutex, 30000)) {
                std::fprintf(stderr, "round %d not written within 30 s\n", r);
                return {};
            }
        if (r > 1) // the first opens the connection and makes the tables
            ms.push_back((g_committed.atNs - handed) / 1e6);
    }
    writer.finish(5000);
    return ms;
}

void report(const char *name, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.2f ms   worst %7.2f ms   (%zu rounds; target well under 1500 ms)\n", name,
                ms[ms.size() / 2], ms.back(), ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("plimbaro.records.debug=true"));
    g_previous = qInstallMessageHandler(watch);
    g_committed.clock.start();

    QTemporaryDir folder((argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath())
                         + QStringLiteral("/bench_record_writes-XXXXXX"));
    records::Target sqlite;
    sqlite.file = folder.path() + QStringLiteral("/ergebnisse.sqlite");
    const QStorageInfo disk(folder.path());
    const QByteArray sqliteName = "SQLite, WAL, synchronous=FULL, on " + disk.fileSystemType();
    report(sqliteName.constData(), measure(sqlite));

    PostgresServer server;
    QString why;
    const auto postgres = server.start() ? server.freshDatabase(&why) : std::nullopt;
    // The game's statements cannot make the tables there yet; made
    // beforehand, as tests/records does.
    if (!postgres || !makeTables(*postgres, &why)) {
        std::fprintf(stderr, "PostgreSQL NOT MEASURED: %s\n", qPrintable(server.why() + why));
        return 1;
    }
    report("PostgreSQL 15, Unix socket, fsync on", measure(*postgres));
    return 0;
}
