/*
 * Judges a tile's letter image: finds its file among the tile's names, reads it for the screen
 * fitted into 47 x 47, and records a verdict. The board and the check both read that verdict, and
 * drawnReason turns it into text for the teacher.
 */
#include "LetterImage.h"

#include "PictureFiles.h"

#include "texts/PictureTexts.h"

#include <QFileInfo>

namespace assets {

LetterImage readLetterImage(const words::TileUnit &unit)
{
    LetterImage image;
    image.path = findImageFile(unit.imageFiles);
    // With no file found, the verdict stays Missing and no read is tried.
    if (image.path.isEmpty())
        return image;
    const QImage picture = readScreenPicture(image.path, {kTileMax, kTileMax});
    if (picture.isNull()) {
        image.verdict = LetterImage::Verdict::Unreadable;
        return image;
    }
    // The size is kept even when too small, so drawnReason can name it. Example: 100 x 20 fits as
    // 47 x 9, whose height is under 24, so the verdict is TooSmall.
    image.size = picture.deviceIndependentSize();
    // A tile too small to find or hit is drawn instead.
    if (image.size.width() < kTileMin || image.size.height() < kTileMin) {
        image.verdict = LetterImage::Verdict::TooSmall;
        return image;
    }
    image.verdict = LetterImage::Verdict::Usable;
    image.picture = picture;
    return image;
}

QString drawnReason(const LetterImage &image)
{
    const QString name = QFileInfo(image.path).fileName();
    switch (image.verdict) {
    case LetterImage::Verdict::Usable:
    case LetterImage::Verdict::Missing:
        return {};
    case LetterImage::Verdict::Unreadable:
        return texts::letterImageUnreadable(name);
    case LetterImage::Verdict::TooSmall:
        return texts::letterImageTooSmall(name, qRound(image.size.width()), qRound(image.size.height()), kTileMin);
    }
    return {};
}

} // namespace assets
