#pragma once
// The voice's tables in the data folders (aussprache.txt, ansagen.txt): one
// entry a line, `key<TAB>text`, lines starting with # are notes. A
// teacher's typo must never reach the speech library unchecked, so a table
// is read from a plain file of bounded size, and an entry the voice could
// choke on is left out with a warning that names the file and the line.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace speech {

// A table is a few lines; anything far larger is a mistake, not a table.
inline constexpr qint64 kMaxTableBytes = 1024 * 1024;

struct TableEntry {
    QString key;
    QString text; // may be empty: the key is there, with nothing to say
};

// The entries of the table at `path`, in file order; none when it is
// missing (in silence) or cannot be read (with a warning).
QList<TableEntry> readTableFile(const QString &path);

// The table `fileName` of each folder, in order (a teacher's before the
// shipped one): the first entry for a key counts. An entry without text
// counts where `keepEmpty` (a phrase kept silent), else it is passed over.
QHash<QString, QString> readTables(const QStringList &folders, const QString &fileName, bool keepEmpty);

} // namespace speech
