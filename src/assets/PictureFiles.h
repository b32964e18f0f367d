#pragma once
// The image files of the game: the word pictures in a folder "bilder", and
// the frame, letter and group images, found in the program folder first and
// then in the desktop's data folders (see startup::dataFolders).
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QString>

namespace assets {

// Word pictures larger than this are scaled down to fit, so a teacher's
// photo never covers the board (the picture box adds its border: 100 x 100).
constexpr int kWordPictureMax = 98;

// The first of the folders tried that holds a file; else the first that
// exists; else the first.
QString pictureFolder();
QStringList pictureFoldersTried(); // "bilder" in each data folder, in order
QString framePicturePath(int frame);   // 01.gif, 02.gif, 03.gif

// Whether a file's name makes it a word picture (a picture extension and a
// word of 1 to 12 letters at its start). Each file left out is named once in
// the log, with the reason.
bool isWordPictureName(const QString &fileName);

// Notes once in the log that a file of the picture folder is left out.
void warnLeftOut(const QString &fileName, const QString &reason);

// A picture file found unusable is remembered for the rest of the run:
// named once in the log and never opened again.
void markUnusable(const QString &path);
bool isKnownUnusable(const QString &path);
QSet<QString> unusableNamesIn(const QString &folder);

// A picture no larger than `most` layout pixels (scaled down keeping its
// shape, never below one pixel across), read with `ratio` screen pixels to
// each of them; null when the file is not a regular file holding a readable
// picture.
QImage readPicture(const QString &path, QSize most, double ratio = 1);
QSize fitInside(QSize size, QSize most);

// The same, read for the screen the game is drawn on: where the screen has
// more pixels than the layout, from the file with twice the pixels beside
// it (Ball@2x.png beside Ball.png) when there is one, else from the file
// itself at the size the screen needs.
QImage readScreenPicture(const QString &path, QSize most);
// The path of that file with twice the pixels, or empty.
QString sharpTwinPath(const QString &path);
// Whether a file of a folder is the sharper twin of a picture beside it,
// and so no picture of its own.
bool isSharpTwin(const QString &folder, const QString &fileName);

// A word picture, scaled down to fit 98 x 98 if it is larger.
QImage readWordPicture(const QString &path);
QPixmap loadWordPicture(const QString &path);

// The path of an image: each name exactly, in its order, in every data
// folder; then the same names with the first character and the extension in
// another letter case (never the letters a tile shows). Empty when there is
// none.
QString findImageFile(const QString &fileName);
QString findImageFile(const QStringList &fileNames);

} // namespace assets
