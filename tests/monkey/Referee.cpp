/*
 * Checks the game's log line by line. feed matches each line against the known formats and hands
 * it to one private handler, which compares it with the state built from earlier lines and calls
 * fail on the first mismatch. Within a round, newRound clears the word and tiles, laid records the
 * tiles in spelling order, and clicked and notCounted move through them by m_next. Across the
 * whole game, window tracks which forms are open and counts red windows so they can be matched
 * with wrong clicks. Lines must be fed in the order the game writes them, and lines of no known
 * format are ignored.
 */
#include "Referee.h"

#include "XSession.h"

#include <QRegularExpression>

using xsession::fail;

namespace {

// Tile cells are numbered 0 to 11, and a game has rounds 1 to 5.
constexpr int kRounds = 5;
constexpr int kCells = 12;
constexpr int kCounterTop = 255; // the game's counters stop there

bool isFeedback(const QString &form) { return form == u"frmFehler" || form == u"frmRichtig"; }

// "Apfel2.png" shows the word Apfel: the word is the name's leading letters.
bool showsWord(const QString &fileName, const QString &word)
{
    // Both texts are compared in NFC, so an umlaut stored as a base letter plus a combining mark
    // still matches. Example: "Käse.png" shows Käse because '.' is no letter, "Apfelbaum.png" does
    // not show Apfel because 'b' is one, and an empty word shows nothing.
    const QString name = fileName.normalized(QString::NormalizationForm_C);
    return !word.isEmpty() && name.startsWith(word) && (name.size() == word.size() || !name.at(word.size()).isLetter());
}

} // namespace

Referee::Referee(const QSet<QString> &usable, const QSet<QString> &unusable) : m_usable(usable), m_unusable(unusable) {}

// Empty before the tiles are laid and once m_next has passed the last tile.
QString Referee::nextTag() const { return m_tilesLaid && m_next < m_tiles.size() ? m_tiles.at(m_next).tag : QString(); }

void Referee::feed(const QString &line)
{
    // Compiled once and shared by all Referee objects.
    static const QRegularExpression windowLine(QStringLiteral("^(load|unload) (\\w+)$"));
    static const QRegularExpression roundLine(QStringLiteral("^round (\\d+): (.*)$"));
    static const QRegularExpression tilesLine(QStringLiteral("^tiles \"(.*)\": (.*)$"));
    static const QRegularExpression clickLine(
        QStringLiteral("^click (\\d+) \"(.*)\" (correct|wrong): Fehler (\\d+), Richtige (\\d+)$"));
    static const QRegularExpression notCountedLine(
        QStringLiteral("^click (\\d+) \"(.*)\" not counted: double click through a closed window$"));
    static const QRegularExpression evaluationLine(QStringLiteral("^evaluation \"(.*)\": Richtige (\\d+), Fehler (\\d+)$"));
    // The lazy capture ends the file name at the first ": ", so the reason after it may contain
    // colons.
    static const QRegularExpression leftOutLine(QStringLiteral("^left out (.*?): (.*)$"));

    QRegularExpressionMatch m;
    if ((m = windowLine.match(line)).hasMatch())
        window(m.captured(1) == u"load", m.captured(2));
    else if ((m = roundLine.match(line)).hasMatch())
        newRound(m.captured(1).toInt(), m.captured(2).split(QStringLiteral(" | ")));
    else if ((m = tilesLine.match(line)).hasMatch())
        laid(m.captured(1), m.captured(2));
    else if ((m = clickLine.match(line)).hasMatch())
        clicked(m.captured(1).toInt(), m.captured(2), m.captured(3) == u"correct", m.captured(4).toInt(),
                m.captured(5).toInt());
    else if ((m = notCountedLine.match(line)).hasMatch())
        notCounted(m.captured(1).toInt(), m.captured(2));
    else if ((m = evaluationLine.match(line)).hasMatch())
        evaluation(m.captured(1), m.captured(2).toInt(), m.captured(3).toInt());
    else if ((m = leftOutLine.match(line)).hasMatch()) {
        // A usable picture must never be left out; any other file left out is noted once, however
        // often the game logs it.
        if (m_usable.contains(m.captured(1)))
            fail(QStringLiteral("the good picture %1 was left out: %2").arg(m.captured(1), m.captured(2)));
        if (!m_leftOut.contains(m.captured(1)))
            m_leftOut << m.captured(1);
    }
}

void Referee::window(bool load, const QString &form)
{
    // Loading a form that is open, or unloading one that is closed, fails at once.
    if (load == m_loaded.contains(form))
        fail(QStringLiteral("%1 %2, but it is %3").arg(load ? "load" : "unload", form, load ? "open already" : "not open"));
    if (load) {
        // A red window needs a word that is laid and not yet fully spelt; a green window needs the
        // word finished and may open only once per round.
        if (form == u"frmFehler" && (!m_tilesLaid || wordComplete()))
            fail(QStringLiteral("a red window with no word being spelt"));
        if (form == u"frmRichtig" && !wordComplete())
            fail(QStringLiteral("a green window before the word \"%1\" was spelt").arg(m_word));
        if (form == u"frmRichtig" && m_greenShown)
            fail(QStringLiteral("a second green window for \"%1\"").arg(m_word));
        // The evaluation may only open after the board has closed.
        if (form == u"frmAuswertung" && m_loaded.contains(QStringLiteral("frmOberflaeche")))
            fail(QStringLiteral("the evaluation opened over the board"));
        m_loaded.insert(form);
        m_everLoaded.insert(form);
        if (form == u"frmFehler")
            ++m_redWindows;
        if (form == u"frmRichtig")
            m_greenShown = true;
    } else {
        // The board may close only in round 5, after its green window.
        if (form == u"frmOberflaeche" && (m_round != kRounds || !m_greenShown))
            fail(QStringLiteral("the board closed in round %1").arg(m_round));
        m_loaded.remove(form);
    }
    // Counts both the opening and the closing of the red and the green window, so a caller that
    // samples the count sees either one as a change.
    if (isFeedback(form))
        ++m_feedbackEvents;
}

void Referee::newRound(int round, const QStringList &pictures)
{
    // Rounds must come as 1, 2, … 5 with none skipped or repeated.
    if (round != m_round + 1 || round > kRounds)
        fail(QStringLiteral("round %1 after round %2").arg(round).arg(m_round));
    // The previous round must be finished: its word spelt and its green window shown and closed
    // again.
    if (m_round > 0 && (!wordComplete() || !m_greenShown || isLoaded(QStringLiteral("frmRichtig"))))
        fail(QStringLiteral("round %1 began before round %2 was done").arg(round).arg(m_round));
    expectEveryRedWindowCounted();
    // Five pictures with no duplicates, each one usable; the message tells a file that is no
    // picture from one that is not in the folder.
    if (pictures.size() != 5 || QSet<QString>(pictures.begin(), pictures.end()).size() != 5)
        fail(QStringLiteral("round %1 shows %2, not five different pictures").arg(round).arg(pictures.join(u',')));
    for (const QString &picture : pictures) {
        if (!m_usable.contains(picture))
            fail(QStringLiteral("round %1 shows %2, %3").arg(round).arg(picture, m_unusable.contains(picture)
                                                                                  ? QStringLiteral("a file that is no picture")
                                                                                  : QStringLiteral("which is not in the folder")));
    }
    m_round = round;
    m_roundPictures = pictures;
    // Clears the expectation from the previous round, so laid does not check this round's word
    // against last round's click.
    m_expectedFile.clear();
    m_tilesLaid = false;
    m_word.clear();
    m_tiles.clear();
    m_booked.clear();
    m_next = 0;
    m_greenShown = false;
}

void Referee::laid(const QString &word, const QString &list)
{
    // Tiles come once per round and only after the round has begun.
    if (m_round == 0 || m_tilesLaid)
        fail(QStringLiteral("tiles for \"%1\" laid out of turn").arg(word));
    QList<Tile> tiles;
    QSet<int> cells;
    QString spelt;
    // The list reads "index=tag" items separated by spaces, in spelling order. Example: "3=M 7=au
    // 0=s" gives the tiles M, au and s and spells "Maus".
    for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(u'=');
        bool ok = false;
        const Tile tile{item.left(eq).toInt(&ok), item.mid(eq + 1)};
        // Each tile needs an index from 0 to 11 not used by another tile, and a tag that is not
        // empty.
        if (eq < 0 || !ok || tile.index < 0 || tile.index >= kCells || cells.contains(tile.index) || tile.tag.isEmpty())
            fail(QStringLiteral("a tile on no free cell: %1").arg(item));
        cells.insert(tile.index);
        tiles << tile;
        spelt += tile.tag;
    }
    if (spelt != word)
        fail(QStringLiteral("the tiles spell \"%1\", the word is \"%2\"").arg(spelt, word));
    // The word must belong to one of the round's pictures and, once expectWordOf has named a file,
    // to that file.
    const auto shown = std::find_if(m_roundPictures.begin(), m_roundPictures.end(),
                                    [&](const QString &picture) { return showsWord(picture, word); });
    if (shown == m_roundPictures.end())
        fail(QStringLiteral("\"%1\" is the word of none of the round's pictures").arg(word));
    if (!m_expectedFile.isEmpty() && !showsWord(m_expectedFile, word))
        fail(QStringLiteral("%1 was clicked, the tiles spell \"%2\"").arg(m_expectedFile, word));
    m_tilesLaid = true;
    m_word = word;
    m_tiles = tiles;
}

void Referee::clicked(int index, const QString &tag, bool correct, int fehler, int richtige)
{
    // Tiles are found by their cell index; the tag in the log line must then match the one laid
    // there.
    const auto tile = std::find_if(m_tiles.begin(), m_tiles.end(), [&](const Tile &t) { return t.index == index; });
    if (!m_tilesLaid || tile == m_tiles.end())
        fail(QStringLiteral("a click judged on tile %1, which is not on the board").arg(index));
    if (tile->tag != tag)
        fail(QStringLiteral("tile %1 carries \"%2\", the click was judged as \"%3\"").arg(index).arg(tile->tag, tag));
    // A tile that has been booked correct can never be judged again.
    if (m_booked.contains(index))
        fail(QStringLiteral("tile %1 \"%2\" was judged again after it was booked").arg(index).arg(tag));
    const QString next = nextTag();
    // Judged by text, not by position: in "Anna" with tiles A, n, n, a, either n tile is correct
    // while "n" is due. This is why m_booked holds indices while m_next counts positions.
    if (correct != (tag == next))
        fail(QStringLiteral("tile %1 \"%2\" judged %3 where \"%4\" comes next in \"%5\"")
                 .arg(index)
                 .arg(tag, correct ? "correct" : "wrong", next, m_word));
    ++m_judged;
    if (correct) {
        m_booked.insert(index);
        ++m_next;
        // The line counts keep rising while the counters stop at kCounterTop. Example: the 300th
        // correct click still expects Richtige 255.
        m_correct = qMin(kCounterTop, ++m_correctLines);
    } else {
        // Its red window has come and gone before the click is logged. A
        // click that closes a red window can be followed at once by one on
        // the board, judged before the first returns: the second click's
        // window and line then come before the first's line.
        m_wrong = qMin(kCounterTop, ++m_wrongLines);
        if (m_redWindows < m_wrongLines || isLoaded(QStringLiteral("frmFehler")))
            fail(QStringLiteral("wrong click %1 counted without its red window having come and gone").arg(m_wrongLines));
    }
    // The counters in the log line must equal the capped counts kept here.
    if (fehler != m_wrong || richtige != m_correct)
        fail(QStringLiteral("the counters say Fehler %1, Richtige %2 after %3 wrong and %4 correct clicks")
                 .arg(fehler)
                 .arg(richtige)
                 .arg(m_wrongLines)
                 .arg(m_correctLines));
}

// The second click of a double click that closed a feedback window, on a
// tile that is wrong: judged, not counted, no red window.
void Referee::notCounted(int index, const QString &tag)
{
    // An uncounted click must hit an unbooked tile on the board whose tag is not the one due; it
    // counts as judged but changes no counter.
    const auto tile = std::find_if(m_tiles.begin(), m_tiles.end(), [&](const Tile &t) { return t.index == index; });
    if (!m_tilesLaid || tile == m_tiles.end() || tile->tag != tag || m_booked.contains(index))
        fail(QStringLiteral("a click on tile %1 \"%2\" left uncounted, which is not on the board").arg(index).arg(tag));
    if (tag == nextTag())
        fail(QStringLiteral("the right tile %1 \"%2\" left uncounted").arg(index).arg(tag));
    ++m_judged;
}

// Once a round is over every click has been judged: each red window belongs
// to a wrong click.
void Referee::expectEveryRedWindowCounted() const
{
    // Once a round ends, or when the evaluation comes, red windows and wrong clicks must be equal
    // in number.
    if (m_redWindows != m_wrongLines)
        fail(QStringLiteral("%1 red windows for %2 wrong clicks by the end of round %3")
                 .arg(m_redWindows)
                 .arg(m_wrongLines)
                 .arg(m_round));
}

void Referee::evaluation(const QString &name, int richtige, int fehler)
{
    // Only one evaluation, and only after round 5's word is spelt.
    if (m_round != kRounds || !wordComplete() || m_evaluated)
        fail(QStringLiteral("an evaluation in round %1").arg(m_round));
    expectEveryRedWindowCounted();
    if (richtige != m_correct || fehler != m_wrong)
        fail(QStringLiteral("the evaluation says Richtige %1, Fehler %2; the clicks were %3 correct and %4 wrong")
                 .arg(richtige)
                 .arg(fehler)
                 .arg(m_correctLines)
                 .arg(m_wrongLines));
    m_evaluated = true;
    // The name is kept so the caller can compare it with the name that was typed.
    m_evaluatedName = name;
}
