/*
 * Cuts a word into tiles by scanning it from left to right. At each position the sound groups are
 * compared case-insensitively, and a match becomes one tile; otherwise one character, or one
 * surrogate pair, becomes a tile. Each tile lists its image file names.
 */
#include "TileUnits.h"

namespace words {

namespace {

// Test order matters: the first group that matches at a position wins.
const QString kSoundGroups[] = {
    QStringLiteral("au"), QStringLiteral("eu"), QStringLiteral("ei"),
    QStringLiteral("ch"), QStringLiteral("sch"), QStringLiteral("st"),
};

QString imageFileFor(const QString &letters) { return QStringLiteral("c") + letters + QStringLiteral(".gif"); }

} // namespace

QList<TileUnit> splitIntoUnits(const QString &word)
{
    QList<TileUnit> units;
    qsizetype p = 0;
    while (p < word.size()) {
        TileUnit unit;
        for (const QString &group : kSoundGroups) {
            const QString here = word.mid(p, group.size());
            if (here.compare(group, Qt::CaseInsensitive) == 0) {
                unit.letters = here;
                unit.imageFiles << imageFileFor(here);
                // For example, in "Schule" the first tile is "Sch", with cSch.gif and then
                // csch.gif. The letters u, l and e each follow on a tile of their own.
                if (here != group)
                    unit.imageFiles << imageFileFor(group);
                break;
            }
        }
        if (unit.letters.isEmpty()) {
            // A whole character, never half of a UTF-16 pair.
            const bool pair = word[p].isHighSurrogate() && p + 1 < word.size() && word[p + 1].isLowSurrogate();
            unit.letters = word.mid(p, pair ? 2 : 1);
            unit.imageFiles << imageFileFor(unit.letters);
        }
        p += unit.letters.size();
        units.append(unit);
    }
    return units;
}

} // namespace words
