#pragma once
// The pronunciation table: aussprache.txt in the data folders, one line per
// word, `Wort<TAB>espeak input` (phonemes in [[...]] or a respelling). For
// the few words the German voice gets wrong; a teacher adds lines in
// ~/.local/share/plimbaro/aussprache.txt. A teacher's typo must never reach
// the speech library unchecked, so the tables are read once per game, from
// plain files of bounded size, and a line the voice could choke on is left
// out with a warning that names the file and the line.
#include <QHash>
#include <QString>
#include <QStringList>

namespace speech {

inline constexpr char16_t kTableName[] = u"aussprache.txt";
// A table is a few lines; anything far larger is a mistake, not a table.
inline constexpr qint64 kMaxTableBytes = 1024 * 1024;

class Pronunciations {
public:
    // Reads the table of each folder, in order; the first usable entry for
    // a word counts. Files that are missing are passed over in silence.
    static Pronunciations read(const QStringList &folders);
    // The data folders' tables (the program's folder first).
    static Pronunciations readDataFolders();

    // What espeak is given for the word: its entry, else the word itself.
    QString espeakInput(const QString &word) const;

private:
    void readTable(const QString &path);

    QHash<QString, QString> m_entries;
};

} // namespace speech
