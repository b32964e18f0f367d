#include "Aussprache.h"

#include "TableFile.h"

#include "startup/Program.h"

namespace speech {

void Pronunciations::readTable(const QString &path)
{
    for (const TableEntry &entry : readTableFile(path)) {
        if (!entry.text.isEmpty() && !m_entries.contains(entry.key))
            m_entries.insert(entry.key, entry.text);
    }
}

Pronunciations Pronunciations::read(const QStringList &folders)
{
    Pronunciations table;
    for (const QString &folder : folders)
        table.readTable(folder + u'/' + QString::fromUtf16(kTableName));
    return table;
}

Pronunciations Pronunciations::readDataFolders() { return read(startup::dataFolders()); }

QString Pronunciations::espeakInput(const QString &word) const { return m_entries.value(word, word); }

} // namespace speech
