#pragma once
// Where things lie on the 800 x 600 board, in layout pixels: the tests that
// click the real program turn them into screen pixels at the game's scale.
#include <QPoint>
#include <QRect>

namespace boardplaces {

inline constexpr int kPictureLefts[] = {48, 200, 352, 500, 650};
inline constexpr int kPictureTop = 48;
inline constexpr int kPictureSize = 100;
inline constexpr QPoint kTileCells[] = {{248, 360}, {248, 520}, {384, 440}, {520, 360}, {656, 360}, {656, 440},
                                        {248, 440}, {384, 360}, {384, 520}, {520, 440}, {520, 520}, {656, 520}};
inline constexpr int kTileSize = 49;
// On the evaluation (732 x 579): "E N D E" across its top.
inline constexpr QRect kEndeButton(0, 0, 732, 48);
inline constexpr QRect kNextRoundButton(600, 280, 188, 64);

} // namespace boardplaces
