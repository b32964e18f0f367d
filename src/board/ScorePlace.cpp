#include "ScorePlace.h"

#include <algorithm>

namespace rules {

int scoreLabelLeft(int textWidth, int boardWidth)
{
    return std::max(0, std::min(kScoreLeft, boardWidth - kScoreMarginRight - textWidth));
}

} // namespace rules
