#pragma once
// Whether a tile's letter image can show the tile. One judgement for the
// board, which draws the tile where the image cannot, and for
// plimbaro --check, which marks that tile.
#include "words/TileUnits.h"

#include <QImage>
#include <QSizeF>
#include <QString>

namespace assets {

// Tile images are 47 x 47; a larger one is scaled down to fit, and one that
// is narrower or lower than 24 pixels is drawn from its letters instead.
constexpr int kTileMax = 47;
constexpr int kTileMin = 24;

struct LetterImage {
    enum class Verdict { Usable, Missing, Unreadable, TooSmall };
    Verdict verdict = Verdict::Missing;
    QString path;   // the file found; empty when missing
    QImage picture; // read for the screen; null unless usable
    QSizeF size;    // in layout pixels, after fitting into the tile
};

// Finds and reads the image of a tile.
LetterImage readLetterImage(const words::TileUnit &unit);

// Why a tile is drawn, for the teacher; empty for a usable image and for a
// missing one, which the report explains once for all.
QString drawnReason(const LetterImage &image);

} // namespace assets
