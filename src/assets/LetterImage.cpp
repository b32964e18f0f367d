#include "LetterImage.h"

#include "PictureFiles.h"

#include <QFileInfo>

namespace assets {

LetterImage readLetterImage(const words::TileUnit &unit)
{
    LetterImage image;
    image.path = findImageFile(unit.imageFiles);
    if (image.path.isEmpty())
        return image;
    const QImage picture = readScreenPicture(image.path, {kTileMax, kTileMax});
    if (picture.isNull()) {
        image.verdict = LetterImage::Verdict::Unreadable;
        return image;
    }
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
        return name + QStringLiteral(" ist kein lesbares Bild");
    case LetterImage::Verdict::TooSmall:
        return QStringLiteral("%1 ergibt ein zu kleines Plättchen (%2 × %3 Pixel, mindestens %4 × %4)")
            .arg(name)
            .arg(qRound(image.size.width()))
            .arg(qRound(image.size.height()))
            .arg(kTileMin);
    }
    return {};
}

} // namespace assets
