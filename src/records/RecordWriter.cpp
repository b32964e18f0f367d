/*
 * Moves record entries from the game's thread to a worker on a thread of its own, which writes
 * them one at a time through its own named database connection. add queues an entry under the
 * mutex and queues a drain on the worker's thread. drain writes the front entry and removes it
 * only after a successful write; a failure keeps it first and arms a single-shot retry timer.
 * finish waits for the queue to empty, asks the worker to close its connection and quit its
 * thread, then deletes the worker.
 */
#include "RecordWriter.h"

#include "Schema.h"
#include "Store.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSqlDatabase>
#include <QTimer>
#include <QWaitCondition>

#include <deque>

namespace records {

namespace {

// How long an entry that could not be written waits before the next try.
constexpr int kRetryMs = 2000;

// Builds the debug line for one written entry; names and words pass through platform::printable.
QString writtenLine(const Entry &entry)
{
    if (const auto *start = std::get_if<StartEntry>(&entry))
        return QStringLiteral("recorded game %1 \"%2\"").arg(start->game.id, platform::printable(start->game.name));
    if (const auto *round = std::get_if<RoundEntry>(&entry))
        return QStringLiteral("recorded round %1 \"%2\" of game %3")
            .arg(QString::number(round->round.number), platform::printable(round->round.word), round->gameId);
    const auto &end = std::get<EndEntry>(entry);
    if (end.end.brokenOff)
        return QStringLiteral("recorded end of game %1: broken off").arg(end.gameId);
    return QStringLiteral("recorded end of game %1: Richtige %2, Fehler %3")
        .arg(end.gameId, QString::number(end.end.correct), QString::number(end.end.wrong));
}

} // namespace

// Owns the connection; every slot runs on the writer's thread.
class WriterWorker : public QObject {
    Q_OBJECT
public:
    // The worker's address in hex makes the connection name differ between two writers in one
    // process.
    explicit WriterWorker(const Target &target)
        : m_target(target)
        , m_connection(QStringLiteral("plimbaro-record-%1").arg(quintptr(this), 0, 16))
    {
    }

    // From the game's thread.
    void add(const Entry &entry)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_queue.push_back(entry);
        }
        // Each add queues one drain call; a drain that finds the queue already empty returns at
        // once, so surplus calls cost nothing.
        QMetaObject::invokeMethod(this, &WriterWorker::drain, Qt::QueuedConnection);
    }

    // From the game's thread: true once nothing waits, or false after the deadline.
    bool waitUntilDrained(QDeadlineTimer deadline)
    {
        QMutexLocker lock(&m_mutex);
        // The wait releases the mutex while it sleeps and holds it again on waking; the loop
        // re-checks because a wake does not prove the queue is empty.
        while (!m_queue.empty())
            if (!m_drained.wait(&m_mutex, deadline))
                return false;
        return true;
    }

    int waiting()
    {
        QMutexLocker lock(&m_mutex);
        return int(m_queue.size());
    }

    void drain()
    {
        for (;;) {
            Entry entry;
            {
                QMutexLocker lock(&m_mutex);
                if (m_queue.empty()) {
                    // waitUntilDrained checks the queue and starts waiting under the same mutex,
                    // so this wake cannot fall between its check and its wait.
                    m_drained.wakeAll();
                    return;
                }
                // The entry is copied out and the lock released before writing, so add never
                // blocks on a slow database call; the entry stays in the queue meanwhile.
                entry = m_queue.front();
            }
            QString error;
            // A failed connection leaves the entry queued; troubled arms the retry that calls
            // drain again.
            if (!m_open && !connectNow(&error)) {
                troubled(error);
                return;
            }
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (!writeEntry(db, entry, &error)) {
                // The connection may be broken: a fresh one on the next try.
                db = QSqlDatabase();
                records::close(m_connection);
                m_open = false;
                troubled(error);
                return;
            }
            {
                QMutexLocker lock(&m_mutex);
                // Popped only after the write has committed, so an entry is never lost to a failed
                // write and finish counts it as waiting.
                m_queue.pop_front();
            }
            qCDebug(lcRecords).noquote() << writtenLine(entry);
            // The first success after trouble tells the teacher, once, that writing works again
            // and that the waiting entries have been written.
            if (m_troubled) {
                m_troubled = false;
                qCWarning(lcRecords).noquote()
                    << QStringLiteral("Ergebnisse werden wieder gespeichert (%1); was gewartet hat, ist nachgetragen.")
                           .arg(describe(m_target));
            }
        }
    }

    // Runs on the worker's thread, from finish; deleting the retry timer there stops it from
    // starting another drain after the connection is closed.
    void stop()
    {
        delete m_retry;
        m_retry = nullptr;
        if (m_open)
            records::close(m_connection);
        m_open = false;
    }

private:
    // Opens the connection and prepares the tables; after either failure the connection is closed,
    // so the next try starts fresh.
    bool connectNow(QString *error)
    {
        if (!records::open(m_target, m_connection, error)) {
            records::close(m_connection);
            return false;
        }
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (!prepareSchema(db, error)) {
            db = QSqlDatabase();
            records::close(m_connection);
            return false;
        }
        m_open = true;
        // Old games go once a game has started, as the school's rule says.
        if (!m_retentionDone && m_target.keepDays > 0) {
            m_retentionDone = true;
            QString ignored;
            const int deleted = deleteGamesBefore(db, QDateTime::currentDateTimeUtc().addDays(-m_target.keepDays), &ignored);
            if (deleted > 0)
                qCDebug(lcRecords).noquote()
                    << QStringLiteral("deleted %1 games older than %2 days").arg(deleted).arg(m_target.keepDays);
        }
        return true;
    }

    // One warning for the teacher until writing works again; the entries
    // wait, and the next try comes by itself.
    void troubled(const QString &error)
    {
        // m_troubled allows a single warning until a write succeeds again.
        if (!m_troubled) {
            m_troubled = true;
            qCWarning(lcRecords).noquote()
                << QStringLiteral("Ergebnisse können gerade nicht gespeichert werden (%1: %2). Das Spiel läuft weiter; "
                                  "die Ergebnisse warten und werden nachgetragen, sobald es wieder geht.")
                       .arg(describe(m_target), error.simplified());
        }
        if (!m_retry) {
            m_retry = new QTimer(this);
            m_retry->setSingleShot(true);
            connect(m_retry, &QTimer::timeout, this, &WriterWorker::drain);
        }
        // Starting an active single-shot timer restarts it, so repeated trouble still yields one
        // drain, 2000 ms after the last failure.
        m_retry->start(kRetryMs);
    }

    const Target m_target;
    const QString m_connection;
    bool m_open = false;
    bool m_troubled = false;
    bool m_retentionDone = false;
    QTimer *m_retry = nullptr;
    QMutex m_mutex;
    QWaitCondition m_drained;
    std::deque<Entry> m_queue;
};

// The worker has no parent, so it can move to m_thread; from then on its queued calls and its
// timer run there.
RecordWriter::RecordWriter(const Target &target)
    : m_worker(new WriterWorker(target))
{
    m_thread.setObjectName(QStringLiteral("plimbaro-record"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

RecordWriter::~RecordWriter()
{
    // A timeout of 0 waits for nothing: whatever is still queued is counted as lost and warned
    // about.
    finish(0);
}

void RecordWriter::submit(const Entry &entry)
{
    // After finish the worker is gone, and later entries are dropped.
    if (m_worker)
        m_worker->add(entry);
}

int RecordWriter::finish(int timeoutMs)
{
    if (!m_worker)
        return 0;
    // The result is not used; the count of entries still waiting, read next, decides what is
    // reported.
    m_worker->waitUntilDrained(QDeadlineTimer(timeoutMs));
    const int lost = m_worker->waiting();
    // The queued lambda runs after any drain already running or queued ahead of it. Its quit ends
    // the thread's event loop, which lets wait return.
    if (m_thread.isRunning()) {
        // The connection closes on its own thread, after any write still in
        // progress; a connection attempt ends within its own timeout.
        QMetaObject::invokeMethod(
            m_worker,
            [worker = m_worker] {
                worker->stop();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        m_thread.wait();
    }
    // The worker is deleted on the game's thread, after its own thread has finished.
    delete m_worker;
    m_worker = nullptr;
    if (lost > 0)
        qCWarning(lcRecords).noquote()
            << QStringLiteral("%1 Ergebnis-Einträge dieses Spiels konnten nicht gespeichert werden.").arg(lost);
    return lost;
}

} // namespace records

#include "RecordWriter.moc"
