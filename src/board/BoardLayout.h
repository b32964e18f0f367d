#pragma once
// The board's numbers, in its 800 x 600 layout pixels: where the pictures,
// the pot, the tiles and the answer row stand, and how the chosen picture
// and the booked tiles move.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace board {

constexpr int kRounds = 5;
constexpr int kPictures = 5;
constexpr int kTiles = 12; // also the longest word: one tile per letter at most

// The row of word pictures at the top.
constexpr int kPictureTop = 48;
constexpr QSize kPictureSize(100, 100);
constexpr std::array<int, kPictures> kPictureLefts = {48, 200, 352, 500, 650};
// The chosen picture stands centred at this Top while its word is spelt.
constexpr int kChosenPictureTop = 50;

// The pot at rest, bottom left.
constexpr QPoint kPotHome(0, 416);
constexpr QSize kPotSize(208, 176);

// The chosen picture's way into the pot, one step per tick: down while its
// Top is at most kFlyInRowTop, then left while its Left is at least
// kFlyInPotLeft, then down again until its Top reaches kFlyInLanded.
constexpr int kFlyInRowTop = 151;
constexpr int kFlyInPotLeft = 70;
constexpr int kFlyInDrop = 15;
constexpr int kFlyInAcross = 10;
constexpr int kFlyInLanded = 400;

// Each tile's cell on the 4 x 3 grid, by tile index.
constexpr std::array<QPoint, kTiles> kTileSlots = {{
    {248, 360}, {248, 520}, {384, 440}, {520, 360}, {656, 360}, {656, 440},
    {248, 440}, {384, 360}, {384, 520}, {520, 440}, {520, 520}, {656, 520},
}};
constexpr QSize kTileBoxSize(49, 49); // a 47 x 47 tile image in its border

// The answer row: booked tiles are parked from its start, a gap between two.
constexpr int kAnswerRowTop = 200;
constexpr int kAnswerRowStart = 64;
constexpr int kAnswerGap = 5;
// A booked tile glides this many pixels a second, and a late tick moves it
// at most as far as this many seconds would, so it never jumps.
constexpr double kGlideSpeed = 600.0;
constexpr double kGlideLongestTick = 0.1;

// The button to the next round ("zu Runde 3", "Ende"), big enough for a
// child's click: below the answer row's parchment (its frame's bottom line
// at 264), above the first row of tiles (at 360), over the earlier small
// button's centre (716, 284) so that a click there still lands on it, with a
// picture beside its caption for a child who cannot read yet.
constexpr QRect kNextButton(600, 280, 188, 64);
constexpr QSize kNextButtonPicture(40, 40);
constexpr double kNextButtonPoints = 15;

// The score label at the top right.
constexpr int kScoreLeft = 520;
constexpr int kScoreTop = 8;
constexpr int kScoreMarginRight = 8; // room left between the text and the board's edge

} // namespace board
