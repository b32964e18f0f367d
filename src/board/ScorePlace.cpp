/*
 * Moves the score label left of kScoreLeft only as far as its text needs, never past zero.
 */
#include "ScorePlace.h"

#include "BoardLayout.h"

#include <algorithm>

namespace board {

int scoreLabelLeft(int textWidth, int boardWidth)
{
    return std::max(0, std::min(kScoreLeft, boardWidth - kScoreMarginRight - textWidth));
}

} // namespace board
