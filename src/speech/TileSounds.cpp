#include "TileSounds.h"

#include "Speaker.h"
#include "TableFile.h"

#include "startup/Program.h"

#include <QHash>

#include <optional>

namespace speech {

namespace {

std::optional<QHash<QString, QString>> &sounds()
{
    static std::optional<QHash<QString, QString>> table;
    return table;
}

const QHash<QString, QString> &soundTable()
{
    if (!sounds())
        sounds() = readTables(startup::dataFolders(), QString::fromUtf16(kSoundsName), false);
    return *sounds();
}

} // namespace

QString soundInput(const QString &letters)
{
    const QHash<QString, QString> &table = soundTable();
    // A teacher may give a capital a sound of its own; else it is the small one's.
    const auto exact = table.constFind(letters);
    return exact != table.constEnd() ? *exact : table.value(letters.toLower());
}

void saySound(const QString &letters) { sayAs(letters, soundInput(letters)); }

void forgetSounds() { sounds().reset(); }

} // namespace speech
