/*
 * Turns a picture's file name into its word, cuts a word into tile units, and judges a tile click
 * at a 1-based position in the word. The sound-group table drives only the cutting; the click
 * check keeps its own list of group starts.
 */
#include "WordRules.h"

namespace rules {

namespace {

struct SoundGroup {
    QString letters;   // compared without regard to case
    QString imageFile; // fixed, whatever the case in the word
};

// Test order matters: the first group that matches at a position wins.
const SoundGroup kSoundGroups[] = {
    {QStringLiteral("au"), QStringLiteral("cau.gif")},
    {QStringLiteral("eu"), QStringLiteral("ceu.gif")},
    {QStringLiteral("ei"), QStringLiteral("cei.gif")},
    {QStringLiteral("ch"), QStringLiteral("cch.gif")},
    {QStringLiteral("sch"), QStringLiteral("csch.gif")},
    {QStringLiteral("st"), QStringLiteral("cst.gif")},
};

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

// Chopping at most the string's length lets a name shorter than four characters come out empty
// instead of chopping past its start.
QString dropExtension(const QString &fileName) { return fileName.chopped(qMin<qsizetype>(4, fileName.size())); }

QString dropTrailingDigit(const QString &text)
{
    if (!text.isEmpty() && isAsciiDigit(text.back()))
        return text.chopped(1);
    return text;
}

std::optional<QString> wordFromFileName(const QString &fileName)
{
    // The extension is the dot and the three characters after it.
    if (fileName.size() < 5 || fileName.lastIndexOf(u'.') != fileName.size() - 4)
        return std::nullopt;
    // Ball2.gif gives Ball2 and then Ball; only one digit goes, so Ball12.gif gives Ball1.
    const QString word = dropTrailingDigit(dropExtension(fileName));
    if (word.isEmpty() || word.size() > kMaxWordLength)
        return std::nullopt;
    return word;
}

QList<TileUnit> splitIntoUnits(const QString &word)
{
    QList<TileUnit> units;
    qsizetype p = 0;
    while (p < word.size()) {
        TileUnit unit;
        for (const SoundGroup &group : kSoundGroups) {
            // Near the end of the word, mid returns fewer characters, so a group never matches
            // past the word's end. Schule gives Sch on csch.gif, then u, l and e.
            const QString here = word.mid(p, group.letters.size());
            if (here.compare(group.letters, Qt::CaseInsensitive) == 0) {
                unit = {here, group.imageFile};
                break;
            }
        }
        if (unit.letters.isEmpty()) {
            const QString letter = word.mid(p, 1);
            // The image name is built from the character as written, so k gives ck.gif.
            unit = {letter, QStringLiteral("c") + letter + QStringLiteral(".gif")};
        }
        p += unit.letters.size();
        units.append(unit);
    }
    return units;
}

QString lettersAt(const QString &word, int position, int length)
{
    if (position < 1 || position > word.size())
        return {};
    return word.mid(position - 1, length);
}

bool isCorrectClick(const QString &tag, const QString &word, int position)
{
    // For Seil at position 2, next is i, so a lone e is refused there.
    const QString next = lettersAt(word, position + 1, 1);
    const QString afterNext = lettersAt(word, position + 2, 1);
    // A lone first letter of a sound group is never enough where the group stands.
    const bool refused = (tag == u"e" && (next == u"i" || next == u"u"))
                         || (tag == u"a" && next == u"u")
                         || (tag == u"c" && next == u"h")
                         || (tag == u"s" && (next == u"t" || (next == u"c" && afterNext == u"h")));
    if (refused)
        return false;
    // A tag matches only where the word holds exactly its letters from the position, so ei matches
    // at position 2 of Seil.
    return !tag.isEmpty() && tag == lettersAt(word, position, int(tag.size()));
}

} // namespace rules
