#pragma once
// Where the score label stands: at kScoreLeft while its text fits, otherwise
// moved left just far enough that the whole text stays readable on the board.
namespace board {

int scoreLabelLeft(int textWidth, int boardWidth);

} // namespace board
