#pragma once
// Where the score label stands: at Left 520 while its text fits, otherwise
// moved left just far enough that the whole text stays readable on the board.
namespace rules {

constexpr int kScoreLeft = 520;
constexpr int kScoreMarginRight = 8; // room left between the text and the board's edge

int scoreLabelLeft(int textWidth, int boardWidth);

} // namespace rules
