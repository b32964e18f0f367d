#include "StoredPictures.h"

#include "PictureFiles.h"
#include "scaling/WindowScale.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace assets {

namespace {
// The hand cursor at the layout's size, and where its fingertip is.
constexpr int kHandSide = 32;
constexpr QPoint kFingertip{12, 1};

// The picture drawn with twice the pixels (board@2x.jpg) where the screen has
// more pixels than the layout.
QPixmap storedAtScreenRatio(const QString &name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (const QString twin = sharpTwinPath(path); scaling::pictureRatio() == 2 && !twin.isEmpty()) {
        QPixmap sharp(twin);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(path);
}

// A resource, or a plain stand-in of the size the layout needs, so a screen
// always keeps its geometry.
QPixmap stored(const QString &name, QSize size, const QColor &standIn)
{
    QPixmap picture = storedAtScreenRatio(name);
    if (picture.isNull()) {
        picture = QPixmap(size);
        picture.fill(standIn);
    }
    return picture;
}
} // namespace

QPixmap boardScene() { return stored(QStringLiteral("board.jpg"), {800, 600}, QColor(40, 40, 70)); }
QPixmap boxPicture() { return stored(QStringLiteral("box.gif"), {206, 174}, Qt::white); }
QPixmap startScene() { return stored(QStringLiteral("start.jpg"), {800, 600}, QColor(200, 150, 200)); }
QPixmap evaluationScene() { return stored(QStringLiteral("evaluation.jpg"), {800, 600}, QColor(90, 140, 90)); }

namespace {
// One icon for each picture, shared by every window: Qt caches the pixmaps
// it draws from an icon by the icon's identity, so an icon of its own for
// each red window added some 30 KB every time, kept until the game ended.
QIcon sharedIcon(const QString &name)
{
    static QHash<QString, QIcon> *icons = nullptr;
    if (!icons) {
        icons = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    auto found = icons->find(name);
    if (found == icons->end())
        found = icons->insert(name, QIcon(QStringLiteral(":/pictures/") + name));
    return *found;
}
} // namespace

QIcon pencilIcon() { return sharedIcon(QStringLiteral("pencil.ico")); }
// Read through Qt's SVG icon engine, which draws the picture anew for each
// size and device pixel ratio asked of it.
QIcon nextRoundPicture() { return sharedIcon(QStringLiteral("next-arrow.svg")); }
QIcon exitPicture() { return sharedIcon(QStringLiteral("exit-door.svg")); }

QCursor handCursor()
{
    QPixmap hand = storedAtScreenRatio(QStringLiteral("hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // X shows a cursor's picture pixel for pixel and takes its hot spot in
    // those pixels, whatever the screen's scale: the hand is made at the
    // size the screen needs, its fingertip (12, 1) of 32 with it.
    const double ratio = std::max(1.0, scaling::screenRatio());
    const int side = qRound(kHandSide * ratio);
    if (hand.width() != side || hand.devicePixelRatio() != 1) {
        hand = hand.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        hand.setDevicePixelRatio(1);
    }
    return QCursor(hand, qRound(kFingertip.x() * ratio), qRound(kFingertip.y() * ratio));
}

QString logoResource() { return QStringLiteral(":/pictures/logo.svg"); }

} // namespace assets
