/*
 * Holds one round's state and moves it through Choosing, FlyingIn, Shaking, Spelling, Spelt and
 * Done; the stepping methods act only in their own phase and otherwise change nothing. The
 * handlers call choose, then flyStep until landing, shakeOnce until it returns true, then layOut,
 * click per tile and praised.
 */
#include "Round.h"

#include "ClickJudgement.h"

#include "words/FileNameWord.h"

namespace board {

// Assigning a default Round resets every field, the click counts included, and puts the phase back
// to Choosing.
void Round::start() { *this = Round(); }

void Round::offer(const QStringList &fileNames) { m_offered = fileNames; }

bool Round::choose(int slot, QPoint at)
{
    if (m_phase != Phase::Choosing || slot < 0 || slot >= m_offered.size())
        return false;
    m_chosen = slot;
    m_flying = at;
    m_word = words::wordFromFileName(m_offered.at(slot)).value_or(QString());
    m_phase = Phase::FlyingIn;
    return true;
}

QPoint Round::flyStep()
{
    if (m_phase != Phase::FlyingIn)
        return m_flying;
    // From slot 1 at (200, 48): seven drops reach Top 153, fourteen steps left reach Left 60, and
    // seventeen drops reach Top 408, where the shake starts. Slot 0 at Left 48 is already left of
    // kFlyInPotLeft, so it only falls.
    if (m_flying.x() < kFlyInPotLeft)
        m_flying.ry() += kFlyInDrop; // the final drop onto the pot
    else if (m_flying.y() > kFlyInRowTop)
        m_flying.rx() -= kFlyInAcross; // across to the pot
    else
        m_flying.ry() += kFlyInDrop; // the first drop; a picture above the row falls too
    if (m_flying.y() >= kFlyInLanded) {
        m_phase = Phase::Shaking;
        m_shakeFramesLeft = kShakeFrames;
    }
    return m_flying;
}

bool Round::shakeOnce()
{
    if (m_phase != Phase::Shaking || m_shakeFramesLeft == 0)
        return false;
    // With kShakeFrames at 81, the 81st call returns true and every later call returns false.
    return --m_shakeFramesLeft == 0;
}

const QList<PlacedTile> &Round::layOut(const std::function<float()> &uniform)
{
    if (m_phase != Phase::Shaking)
        return m_tiles;
    const int length = int(m_word.size());
    QList<bool> taken(kTiles, false);
    for (const words::TileUnit &unit : words::splitIntoUnits(m_word)) {
        QList<int> free;
        for (int slot = 0; slot < length && slot < kTiles; ++slot) {
            if (!taken.at(slot))
                free.append(slot);
        }
        // A uniform value in [0, 1) keeps the index inside free; with four free slots, 0.6 gives
        // index 2.
        const int slot = free.at(int(uniform() * float(free.size())));
        taken[slot] = true;
        m_tiles.append({slot, unit, false});
    }
    m_phase = Phase::Spelling;
    return m_tiles;
}

const PlacedTile *Round::tileAt(int slot) const
{
    for (const PlacedTile &tile : m_tiles) {
        if (tile.slot == slot)
            return &tile;
    }
    return nullptr;
}

Verdict Round::judge(int slot) const
{
    const PlacedTile *tile = tileAt(slot);
    if (m_phase != Phase::Spelling || !tile || tile->booked)
        return Verdict::Ignored;
    return isCorrectClick(tile->unit.letters, m_word, m_position) ? Verdict::Correct : Verdict::Wrong;
}

Verdict Round::click(int slot)
{
    const Verdict verdict = judge(slot);
    if (verdict == Verdict::Wrong)
        ++m_wrong;
    if (verdict != Verdict::Correct)
        return verdict;
    // judge returned Correct, so tileAt found the tile; its offset from the list's data is the
    // index needed for a writable reference.
    PlacedTile &tile = m_tiles[tileAt(slot) - m_tiles.constData()];
    ++m_correct;
    tile.booked = true;
    m_position += int(tile.unit.letters.size());
    // The position has passed the last letter, so a five-letter word is spelt once the position
    // reaches 6.
    if (m_position == m_word.size() + 1)
        m_phase = Phase::Spelt;
    return Verdict::Correct;
}

QString Round::expectedLetters() const
{
    // The tiles lie in the word's order, whatever their slots.
    int position = 1;
    for (const PlacedTile &tile : m_tiles) {
        if (position == m_position)
            return tile.unit.letters;
        position += int(tile.unit.letters.size());
    }
    return {};
}

void Round::praised()
{
    if (m_phase == Phase::Spelt)
        m_phase = Phase::Done;
}

} // namespace board
