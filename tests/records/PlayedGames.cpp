/*
 * Turns a player's log into the entries it played and the lines its writer says it recorded.
 * readPlayerLog splits the bytes at newlines and drops the last piece. It keeps only lines with a
 * category prefix and hands each message, without the prefix, to Reader::line. Reader holds at
 * most one round in play and one announced click: a "play click" line announces a click, the
 * board's "click" line confirms it, and only then does the announced text join the round. A round
 * becomes an entry when a new round, a new game or an evaluation line arrives, or when the log
 * ends; the first contradiction is kept in problem.
 */
#include "PlayedGames.h"

#include <QRegularExpression>

#include <optional>

QString clickText(const QString &tag, const QString &due, bool correct)
{
    // A correct click on the tile that was due shows only its tag: clickText("a", "a", true) gives
    // "a".
    if (correct && tag == due)
        return tag;
    // Otherwise the due tile follows in brackets: ("l", "a", false) gives "l (statt a)", and ("l",
    // "a", true) gives "l (richtig, fällig a)".
    return QStringLiteral("%1 (%2 %3)").arg(tag, correct ? QStringLiteral("richtig, fällig") : QStringLiteral("statt"), due);
}

namespace {

struct Round {
    int number = 0;
    QString word;
    QStringList clicks;
};

struct Reader {
    PlayedGames result;
    std::optional<Round> round; // the round in play
    QString announced;          // the click announced and not yet logged by the board
    QString announcedVerdict;   // "SLOT \"TAG\" correct|wrong", to hold against the board's line

    void fail(const QString &why)
    {
        // Only the first contradiction is kept, so problem names the earliest one in the log.
        if (result.problem.isEmpty())
            result.problem = why;
    }

    void closeRound()
    {
        // With no round in play there is nothing to close, as on an evaluation with no round in
        // play or on the second call at the log's end.
        if (!round)
            return;
        if (!announced.isEmpty())
            round->clicks << announced; // the kill cut off the board's line of it
        // The entry goes to the game counted last, games - 1, which is the index the game's start
        // entry got.
        result.entries << PlayedEntry{result.games - 1, QStringLiteral("round %1 \"%2\": %3")
                                                            .arg(round->number)
                                                            .arg(round->word, round->clicks.join(u' '))};
        round.reset();
        announced.clear();
    }

    void line(const QString &message)
    {
        static const QRegularExpression game(QStringLiteral("^play game \\d+: (.*)$"));
        static const QRegularExpression roundLine(QStringLiteral("^round (\\d+): "));
        static const QRegularExpression tiles(QStringLiteral("^tiles \"(.*)\": "));
        static const QRegularExpression play(QStringLiteral("^play click (\\d+ \".*\" (correct|wrong)), due \"(.*)\"$"));
        static const QRegularExpression click(QStringLiteral("^click (\\d+ \"(.*)\" (correct|wrong)): "));
        static const QRegularExpression evaluation(QStringLiteral("^evaluation \".*\": Richtige (\\d+), Fehler (\\d+)$"));
        static const QRegularExpression recordedGame(QStringLiteral("^recorded game (\\S+) \""));
        static const QRegularExpression recordedRound(QStringLiteral("^recorded round (\\d+) (\".*\") of game (\\S+)$"));
        static const QRegularExpression recordedEnd(QStringLiteral("^recorded end of game (\\S+): (.*)$"));
        QRegularExpressionMatch m;
        // The patterns are tried in this order and the first match wins; the catch-all for "click
        // " lines must stay after the click pattern.
        if ((m = game.match(message)).hasMatch()) {
            closeRound();
            // games is incremented first, so the first game's entries carry index 0.
            ++result.games;
            result.entries << PlayedEntry{result.games - 1, QStringLiteral("start \"%1\"").arg(m.captured(1))};
        } else if ((m = roundLine.match(message)).hasMatch()) {
            closeRound();
            // The word stays empty until the tiles line for this round arrives.
            round = Round{m.captured(1).toInt(), {}, {}};
        } else if ((m = tiles.match(message)).hasMatch()) {
            if (round)
                round->word = m.captured(1);
        } else if ((m = play.match(message)).hasMatch()) {
            // A second announcement before the board's line is a problem, and the earlier
            // announcement is dropped.
            if (!announced.isEmpty())
                fail(QStringLiteral("a click announced without the board's line: ") + message);
            const bool correct = m.captured(2) == QLatin1String("correct");
            // The text between the first and second quote: from 4 "B" correct it takes B.
            const QString tag = m.captured(1).section(u'"', 1, 1);
            announced = clickText(tag, m.captured(3), correct);
            announcedVerdict = m.captured(1);
        } else if ((m = click.match(message)).hasMatch()) {
            // The board's line must match the announcement in slot, tag and verdict; a board line
            // with nothing announced also fails.
            if (announced.isEmpty() || m.captured(1) != announcedVerdict)
                fail(QStringLiteral("the board judged \"%1\", the player announced \"%2\"").arg(m.captured(1), announcedVerdict));
            // The announced text is appended even after a mismatch, so the round keeps one click
            // per board line.
            if (round)
                round->clicks << announced;
            announced.clear();
        } else if (message.startsWith(QLatin1String("click "))) {
            // Any other click line lands here, for example one ending in "not counted", since the
            // click pattern needs "correct" or "wrong" followed by a colon.
            fail(QStringLiteral("a click the board did not judge: ") + message);
        } else if ((m = evaluation.match(message)).hasMatch()) {
            // The round in play is closed first, so the end entry follows its last round.
            closeRound();
            result.entries << PlayedEntry{result.games - 1,
                                          QStringLiteral("end Richtige %1, Fehler %2").arg(m.captured(1), m.captured(2))};
        } else if ((m = recordedGame.match(message)).hasMatch()) {
            // Recorded lines go to their own list with the game's id; nothing here checks them
            // against the entries.
            result.recorded << RecordedLine{m.captured(1), QStringLiteral("start")};
        } else if ((m = recordedRound.match(message)).hasMatch()) {
            result.recorded << RecordedLine{m.captured(3), QStringLiteral("round %1 %2").arg(m.captured(1), m.captured(2))};
        } else if ((m = recordedEnd.match(message)).hasMatch()) {
            result.recorded << RecordedLine{m.captured(1), QStringLiteral("end ") + m.captured(2)};
        }
    }
};

} // namespace

PlayedGames readPlayerLog(const QByteArray &log)
{
    Reader reader;
    QList<QByteArray> lines = log.split('\n');
    // "a\nb\n" splits into a, b and an empty piece, while "a\nb" splits into a and b, so the
    // unfinished b is dropped; an empty log leaves no lines.
    lines.removeLast(); // empty after the last newline, or a line cut off
    static const QRegularExpression category(QStringLiteral("^plimbaro\\.[a-z]+: "));
    for (const QByteArray &bytes : lines) {
        const QString line = QString::fromUtf8(bytes);
        const auto m = category.match(line);
        // Lines without the category prefix are skipped.
        if (m.hasMatch())
            reader.line(line.mid(m.capturedLength()));
    }
    // The round in play when the log ends becomes an entry too.
    reader.closeRound();
    return reader.result;
}
