#pragma once
// The pictures of the box stage: the pot's three shake frames and the letter
// tiles.
#include "LetterImage.h"
#include "words/TileUnits.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace assets {

// The light blue ground of every tile, drawn or in its box on the board.
inline const QColor kTileGround(192, 192, 255);

// Frame pictures no larger than the pot at rest.
constexpr QSize kFrameMax{206, 174};

// Frame 1, 2 or 3 of the shaking pot; null when the file is missing.
QPixmap loadFramePicture(int frame);

// The image of a tile. Where readLetterImage finds it missing, unreadable
// or too small, the tile is drawn from its letters in the look of the
// shipped tiles and the file is named in the log: a missing picture never
// ends a game.
QPixmap tileImage(const words::TileUnit &unit);

// The drawn stand-in for a tile: kTileMax square on the tile ground, the
// letters centred.
QPixmap drawnTile(const QString &letters);

} // namespace assets
