/*
 * Lists the data folders once for files that start with the sound or word prefix and carry a
 * recording suffix, and caches the result in a function-local optional. recordingOf looks a name
 * up exactly first, then case-folded. forgetRecordings empties the cache, so the next lookup lists
 * the folders again. Keys begin with one letter for the kind, so a tile and a word of the same
 * name cannot collide.
 */
#include "TeacherRecordings.h"

#include "startup/Program.h"

#include <QDir>
#include <QHash>

#include <iterator>
#include <optional>

namespace speech {

namespace {

struct Found {
    QStringList paths;
    // By kind and name: exactly as written, and case-folded.
    QHash<QString, QString> exact;
    QHash<QString, QString> folded;
};

std::optional<Found> &found()
{
    static std::optional<Found> listing;
    return listing;
}

// Example: the sound "sch" becomes "lsch". NFC makes a composed and a decomposed umlaut give the
// same key.
QString keyOf(Recorded kind, const QString &name)
{
    return (kind == Recorded::Sound ? u'l' : u'w') + name.normalized(QString::NormalizationForm_C);
}

Found listFolders()
{
    Found result;
    const QStringList suffixes = recordingSuffixes();
    for (const QString &folder : startup::dataFolders()) {
        // Files only: a pipe or a device under such a name is never opened.
        const QFileInfoList files = QDir(folder).entryInfoList(
            {QString::fromUtf16(kSoundPrefix) + u'*', QString::fromUtf16(kWordPrefix) + u'*'},
            QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            // The suffix is lowered before the comparison, so ".WAV" counts as well.
            if (!suffixes.contains(file.suffix().toLower()))
                continue;
            const QString base = file.completeBaseName();
            const bool sound = base.startsWith(QString::fromUtf16(kSoundPrefix));
            // std::size counts the array's trailing null, so size − 1 is the prefix's length:
            // "laut-sch" leaves "sch".
            const QString name = base.mid(qsizetype(std::size(kSoundPrefix)) - 1); // both prefixes are as long
            if (name.isEmpty())
                continue;
            const QString key = keyOf(sound ? Recorded::Sound : Recorded::Word, name);
            result.paths << file.filePath();
            // The first folder's file counts, and in a folder the first name.
            if (!result.exact.contains(key))
                result.exact.insert(key, file.filePath());
            if (!result.folded.contains(key.toCaseFolded()))
                result.folded.insert(key.toCaseFolded(), file.filePath());
        }
    }
    return result;
}

// Even an empty listing is cached, so the folders are not read again until forgetRecordings.
const Found &listing()
{
    if (!found())
        found() = listFolders();
    return *found();
}

} // namespace

QStringList recordingSuffixes() { return {"wav", "ogg", "oga", "opus", "flac"}; }

QString recordingOf(Recorded kind, const QString &name)
{
    const Found &all = listing();
    // With no recordings at all, or no name, the lookup is skipped.
    if (all.paths.isEmpty() || name.isEmpty())
        return {};
    const QString key = keyOf(kind, name);
    const auto exact = all.exact.constFind(key);
    return exact != all.exact.constEnd() ? *exact : all.folded.value(key.toCaseFolded());
}

QStringList allRecordings() { return listing().paths; }

void forgetRecordings() { found().reset(); }

} // namespace speech
