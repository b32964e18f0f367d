#pragma once
// Writes the record on a thread of its own, so that a slow or absent
// database never holds up the game. Entries wait in memory, in order, until
// they are written; one that fails stays first in line and is tried again
// every few seconds, so a record of a database that comes back within the
// game is complete. The game hears of trouble once, in German.
#include "GameRecord.h"
#include "Target.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace records {

class WriterWorker;

class RecordWriter : public QObject {
    Q_OBJECT
public:
    explicit RecordWriter(const Target &target);
    ~RecordWriter() override; // finish() first, or entries still waiting are lost

    // Hands an entry over; returns at once.
    void submit(const Entry &entry);
    // Waits up to `timeoutMs` for every entry to be written, then ends the
    // thread. The number of entries that could not be written.
    int finish(int timeoutMs);

private:
    QThread m_thread;
    WriterWorker *m_worker = nullptr; // lives on m_thread
};

} // namespace records
