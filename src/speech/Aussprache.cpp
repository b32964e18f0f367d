/*
 * Builds the pronunciation table from the data folders' aussprache.txt files and looks words up in
 * it.
 */
#include "Aussprache.h"

#include "TableFile.h"

#include "startup/Program.h"

namespace speech {

Pronunciations Pronunciations::read(const QStringList &folders)
{
    Pronunciations table;
    table.m_entries = readTables(folders, QString::fromUtf16(kTableName), false);
    return table;
}

Pronunciations Pronunciations::readDataFolders() { return read(startup::dataFolders()); }

// Unlisted words pass through unchanged.
QString Pronunciations::espeakInput(const QString &word) const { return m_entries.value(word, word); }

} // namespace speech
