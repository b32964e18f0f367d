#include "Level.h"

#include "TileUnits.h"

#include <QRegularExpression>

namespace words {

namespace {

bool isVowel(QChar c) { return QStringLiteral("aeiouäöüy").contains(c); }

// An h that lengthens the vowel before it and is not spoken: Kuh, Zahn, Uhr.
// (Between vowels it may be spoken, as in Uhu; the reviewed list decides.)
bool hasSilentH(const QString &w)
{
    for (qsizetype i = 1; i < w.size(); ++i) {
        if (w[i] == u'h' && isVowel(w[i - 1]) && (i + 1 == w.size() || !isVowel(w[i + 1])))
            return true;
    }
    return false;
}

bool hasDoubledLetter(const QString &w)
{
    for (qsizetype i = 1; i < w.size(); ++i) {
        if (w[i] == w[i - 1] && w[i].isLetter())
            return true;
    }
    return false;
}

// A c outside ch, ck and sch, a q, an x or a y: letters a child cannot hear.
bool hasRareLetter(const QString &w)
{
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i] == u'q' || w[i] == u'x' || w[i] == u'y')
            return true;
        if (w[i] == u'c' && (i + 1 == w.size() || (w[i + 1] != u'h' && w[i + 1] != u'k')))
            return true;
    }
    return false;
}

bool isKnifflig(const QString &w)
{
    return w.size() > kLongWordLetters || hasDoubledLetter(w) || w.contains(QStringLiteral("ie"))
           || w.contains(QStringLiteral("ck")) || w.contains(QStringLiteral("tz")) || w.contains(u'ß')
           || w.contains(u'v') || hasSilentH(w) || hasRareLetter(w);
}

bool hasSoundGroupOrUmlaut(const QString &word)
{
    for (const TileUnit &unit : splitIntoUnits(word)) {
        if (unit.letters.size() > 1)
            return true;
    }
    return word.toLower().contains(QRegularExpression(QStringLiteral("[äöü]")));
}

} // namespace

Level proposedLevel(const QString &word)
{
    const QString w = word.toLower();
    if (isKnifflig(w))
        return Level::Knifflig;
    if (hasSoundGroupOrUmlaut(word))
        return Level::Laute;
    return Level::Lauttreu;
}

QString levelFolderName(Level level)
{
    switch (level) {
    case Level::Lauttreu:
        return QStringLiteral("1 Lauttreu");
    case Level::Laute:
        return QStringLiteral("2 Laute");
    case Level::Knifflig:
        break;
    }
    return QStringLiteral("3 Knifflig");
}

std::optional<Level> levelFromNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t == u"1")
        return Level::Lauttreu;
    if (t == u"2")
        return Level::Laute;
    if (t == u"3")
        return Level::Knifflig;
    return std::nullopt;
}

} // namespace words
