#include "ClickJudgement.h"

namespace board {

QString lettersAt(const QString &word, int position, int length)
{
    if (position < 1 || position > word.size())
        return {};
    return word.mid(position - 1, length);
}

bool isCorrectClick(const QString &tag, const QString &word, int position)
{
    const QString next = lettersAt(word, position + 1, 1);
    const QString afterNext = lettersAt(word, position + 2, 1);
    // A lone first letter of a sound group is never enough where the group stands.
    const bool refused = (tag == u"e" && (next == u"i" || next == u"u"))
                         || (tag == u"a" && next == u"u")
                         || (tag == u"c" && next == u"h")
                         || (tag == u"s" && (next == u"t" || (next == u"c" && afterNext == u"h")));
    if (refused)
        return false;
    return !tag.isEmpty() && tag == lettersAt(word, position, int(tag.size()));
}

} // namespace board
