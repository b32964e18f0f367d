#pragma once
// The pronunciation table: aussprache.txt in the data folders, one line per
// word, `Wort<TAB>espeak input` (phonemes in [[...]] or a respelling). For
// the few words the German voice gets wrong; a teacher adds lines in
// ~/.local/share/plimbaro/aussprache.txt. Read once per game, with the
// checks of TableFile.h.
#include <QHash>
#include <QString>
#include <QStringList>

namespace speech {

inline constexpr char16_t kTableName[] = u"aussprache.txt";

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
    QHash<QString, QString> m_entries;
};

} // namespace speech
