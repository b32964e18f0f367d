#pragma once
// The pictures compiled into the program: the screens' backgrounds, the box,
// the icon, the hand cursor, the college logo and the buttons' pictures.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace assets {

QPixmap boardScene();      // 800 x 600
QPixmap boxPicture();      // 206 x 174, the pot before the first shake
QPixmap startScene();      // 800 x 600
QPixmap evaluationScene(); // 800 x 600, cut off by the smaller window
QIcon pencilIcon();        // 32 x 32 and 16 x 16
QCursor handCursor();      // hot spot at the index fingertip
QString logoResource();    // the college logo, an SVG
// The buttons that move the game on, drawn as SVG at whatever size and
// screen ratio the button asks for, so they stay sharp at every scale.
QIcon nextRoundPicture();  // a green arrow to the right: "zu Runde 3"
QIcon exitPicture();       // an open door with the arrow going out: "Ende"

} // namespace assets
