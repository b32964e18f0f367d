#include "TileImages.h"

#include "PictureFiles.h"
#include "platform/Label.h"
#include "platform/Log.h"

#include <QFontMetrics>
#include <QPainter>

namespace assets {

QPixmap loadFramePicture(int frame)
{
    const QString path = framePicturePath(frame);
    QPixmap picture(path);
    if (picture.isNull())
        qCWarning(lcPictures).noquote() << QStringLiteral("missing frame picture 0%1.gif").arg(frame);
    return picture;
}

QPixmap drawnTile(const QString &letters)
{
    QPixmap tile(47, 47);
    tile.fill(QColor(192, 192, 255));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = platform::layoutFont(QStringLiteral("Andika"), 22);
    // Three letters must fit the tile too.
    while (QFontMetrics(font).horizontalAdvance(letters) > 43 && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 1);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 60));
    painter.drawText(tile.rect(), Qt::AlignCenter, letters);
    return tile;
}

QPixmap tileImage(const rules::TileUnit &unit)
{
    const QString path = findImageFile(unit.imageFiles);
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    if (picture.isNull()) {
        qCWarning(lcPictures).noquote() << "missing letter image" << unit.imageFiles.first();
        return drawnTile(unit.letters);
    }
    return picture;
}

} // namespace assets
