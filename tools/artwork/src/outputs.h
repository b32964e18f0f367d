// The generator's parts. Each draws its pictures and writes them as PNG,
// either straight to their place in the repository or, for pictures that
// ImageMagick turns into GIF or ICO, into the build folder with a line in
// the conversion list.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

// Conversion list kept by the parts; generate.sh reads it.
void queueConversion(const QString& kind, const QString& png, const QString& target);
void writeConversionList(const QString& file);

void makeWordPictures();
void makeTiles();
void makePotFrames();
void makeBoard();
void makeStart();
void makeEvaluation();
void makeIcons();
void makeLogo();

// Pot picture in one of three poses (-1 tilted left, 0 upright, 1 right),
// 206 x 174 times scale.
QImage drawPot(int pose, int scale);

void makeContactSheet(const QString& file);
void makeComparison(const QString& file);

} // namespace art
