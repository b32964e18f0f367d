/*
 * Condenses the games into per-child and class-wide counts. summarize walks the games once and
 * groups them by a normalised name key. Alongside summary.children it fills parallel lists with
 * each child's word counts, confusion counts and typed spellings. A second pass names each child,
 * sorts its words and confusions through finishChild and totals the class confusions; last, the
 * children are sorted by name. The indices in ChildSummary::games point into the input list, so
 * they stay valid through that final sort.
 */
#include "ResultsSummary.h"

#include <QCollator>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <tuple>

namespace report {

namespace {

// The same key for every spelling records::sameChild takes as one child.
QString childKey(const QString &name)
{
    // " Ben" and "BEN" give the same key "ben"; NFC first makes a letter typed with a combining
    // mark equal to its precomposed form.
    return name.normalized(QString::NormalizationForm_C).trimmed().toCaseFolded();
}

using ConfusionKey = std::pair<QString, QString>; // tag, expected

// A confusion as a teacher counts it: "d statt B" is the same mix-up as
// "d statt b", so letter case is set aside, unless case is all that differs
// ("h statt H" in Hahn).
ConfusionKey confusionOf(const QString &tag, const QString &expected)
{
    // For example ("D", "b") counts as ("d", "b"), while ("h", "H") is kept as it is, because
    // lowering both would make them equal.
    const QString tagLower = tag.toLower();
    const QString expectedLower = expected.toLower();
    if (tagLower == expectedLower)
        return {tag, expected};
    return {tagLower, expectedLower};
}

template <typename T, typename Count, typename Text>
void sortByCountThenText(QList<T> &items, Count count, Text text)
{
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        if (count(a) != count(b))
            return count(a) > count(b);
        return text(a) < text(b);
    });
}

void countSpelling(QList<std::pair<QString, int>> &spellings, const QString &name)
{
    for (auto &[spelling, times] : spellings)
        if (spelling == name) {
            ++times;
            return;
        }
    spellings.append({name, 1});
}

QString mostTyped(const QList<std::pair<QString, int>> &spellings)
{
    // max_element returns the first of equal maxima, so on a tie the spelling typed first wins.
    // The list is never empty, as each child's first game adds a spelling.
    const auto most = std::max_element(spellings.begin(), spellings.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most->first;
}

void finishChild(ChildSummary &child, const QHash<QString, int> &words, const QHash<ConfusionKey, int> &confusions)
{
    for (auto it = words.constBegin(); it != words.constEnd(); ++it)
        child.words.append({it.key(), it.value()});
    sortByCountThenText(
        child.words, [](const WordTrouble &w) { return w.wrongClicks; }, [](const WordTrouble &w) { return w.word; });
    // Ties are broken by expected, then tag. The \0 separator keeps expected the first key:
    // expected a with tag z ("a\0z") sorts before expected ab with tag a ("ab\0a").
    for (auto it = confusions.constBegin(); it != confusions.constEnd(); ++it)
        child.confusions.append({it.key().first, it.key().second, it.value()});
    // Hash order is no order: the text breaks ties.
    sortByCountThenText(
        child.confusions, [](const Confusion &c) { return c.times; },
        [](const Confusion &c) { return c.expected + u'\0' + c.tag; });
}

} // namespace

double errorRate(int wrong, int clicks)
{
    return clicks > 0 ? double(wrong) / clicks : 0.0;
}

ResultsSummary summarize(const QList<ResultGame> &games)
{
    ResultsSummary summary;
    QHash<QString, qsizetype> childOf; // key -> place in summary.children
    QList<QHash<QString, int>> words;
    QList<QHash<ConfusionKey, int>> confusions;
    QList<QList<std::pair<QString, int>>> spellings; // each child's, first typed first
    for (qsizetype g = 0; g < games.size(); ++g) {
        const ResultGame &game = games.at(g);
        const QString key = childKey(game.name);
        auto found = childOf.find(key);
        if (found == childOf.end()) {
            found = childOf.insert(key, summary.children.size());
            summary.children.append(ChildSummary());
            words.append(QHash<QString, int>());
            confusions.append(QHash<ConfusionKey, int>());
            spellings.append(QList<std::pair<QString, int>>());
        }
        ChildSummary &child = summary.children[*found];
        countSpelling(spellings[*found], game.name.trimmed());
        child.games.append(g);
        child.rounds += int(game.rounds.size());
        // clicks comes from the game's count of every click. wrong comes from the clicks read,
        // which are only the wrong ones unless everyClick was set; right clicks are skipped either
        // way.
        GamePoint point{game.start, game.clicks, 0};
        for (const ResultRound &round : game.rounds) {
            for (const ResultClick &click : round.clicks) {
                if (click.correct)
                    continue;
                ++point.wrong;
                ++words[*found][round.word];
                ++confusions[*found][confusionOf(click.tag, click.expected)];
            }
        }
        child.clicks += point.clicks;
        child.wrongClicks += point.wrong;
        // A game without clicks adds no chart point but still counts as a game, and its rounds are
        // counted.
        if (point.clicks > 0)
            child.points.append(point);
    }

    QMap<ConfusionKey, ClassConfusion> across;
    for (qsizetype c = 0; c < summary.children.size(); ++c) {
        summary.children[c].name = mostTyped(spellings.at(c));
        finishChild(summary.children[c], words.at(c), confusions.at(c));
        for (const Confusion &confusion : summary.children.at(c).confusions) {
            // A child's confusion keys are unique, so children counts distinct children per
            // confusion.
            ClassConfusion &total = across[{confusion.tag, confusion.expected}];
            total.tag = confusion.tag;
            total.expected = confusion.expected;
            ++total.children;
            total.times += confusion.times;
        }
    }
    summary.classConfusions = across.values();
    std::stable_sort(summary.classConfusions.begin(), summary.classConfusions.end(),
                     [](const ClassConfusion &a, const ClassConfusion &b) {
                         if (a.children != b.children)
                             return a.children > b.children;
                         if (a.times != b.times)
                             return a.times > b.times;
                         return std::tie(a.expected, a.tag) < std::tie(b.expected, b.tag);
                     });

    // Case-insensitive German collation; stable_sort keeps first-seen order for names that compare
    // equal.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(summary.children.begin(), summary.children.end(),
                     [&collator](const ChildSummary &a, const ChildSummary &b) { return collator.compare(a.name, b.name) < 0; });
    return summary;
}

} // namespace report
