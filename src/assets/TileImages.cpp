#include "TileImages.h"

#include "PictureFiles.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "scaling/WindowScale.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace assets {

namespace {
// The drawn tile's letters: this size, smaller where three letters would
// not fit the tile's inner width.
constexpr double kDrawnLetterPoints = 22;
constexpr int kDrawnLetterRoom = kTileMax - 4;
const QColor kDrawnLetterColour(20, 20, 60);
} // namespace

QPixmap loadFramePicture(int frame)
{
    const QString path = framePicturePath(frame);
    // No larger than the pot at rest, so a huge frame never covers the board.
    const QImage picture = path.isEmpty() ? QImage() : readScreenPicture(path, kFrameMax);
    if (picture.isNull()) {
        qCWarning(lcPictures).noquote() << QStringLiteral("missing frame picture 0") + QString::number(frame)
                                                + QStringLiteral(".gif");
        return {};
    }
    return QPixmap::fromImage(picture);
}

QPixmap drawnTile(const QString &letters)
{
    // In the screen's own pixels, so its letters are as sharp as any text.
    const double ratio = std::max(1.0, scaling::screenRatio());
    QPixmap tile((QSizeF(kTileMax, kTileMax) * ratio).toSize());
    tile.setDevicePixelRatio(ratio);
    tile.fill(kTileGround);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = platform::layoutFont(QStringLiteral("Andika"), kDrawnLetterPoints);
    while (QFontMetrics(font).horizontalAdvance(letters) > kDrawnLetterRoom && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 1);
    painter.setFont(font);
    painter.setPen(kDrawnLetterColour);
    painter.drawText(QRect(0, 0, kTileMax, kTileMax), Qt::AlignCenter, letters);
    return tile;
}

QPixmap tileImage(const words::TileUnit &unit)
{
    const LetterImage image = readLetterImage(unit);
    switch (image.verdict) {
    case LetterImage::Verdict::Usable:
        return QPixmap::fromImage(image.picture);
    case LetterImage::Verdict::TooSmall:
        qCWarning(lcPictures).noquote() << "letter image too small, tile drawn:" << QFileInfo(image.path).fileName();
        break;
    case LetterImage::Verdict::Missing:
    case LetterImage::Verdict::Unreadable:
        qCWarning(lcPictures).noquote() << "missing letter image" << unit.imageFiles.first();
        break;
    }
    return drawnTile(unit.letters);
}

} // namespace assets
