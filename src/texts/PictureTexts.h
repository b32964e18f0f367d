#pragma once
// What the game tells a teacher about the pictures, in German: why a file is
// left out, why a tile is drawn, and what is wrong with the picture folder.
// The game's message window and plimbaro --check say it in the same words.
#include "words/FileNameWord.h"

#include <QString>
#include <QStringList>

namespace texts {

// Why a file is left out.
QString leftOut(const words::NameReading &reading);

// Why a tile is drawn from its letters instead of its image `fileName`.
QString letterImageUnreadable(const QString &fileName);
QString letterImageTooSmall(const QString &fileName, int width, int height, int smallest);

// The picture folder is missing: the folders tried, in order.
QString folderMissing(const QStringList &tried, int needed);
// The picture folder may not be read: a heading, the folder, the cause,
// what helps, and the command that does it.
QStringList folderClosedLines(const QString &folder);
QString folderClosed(const QString &folder);
// The folder holds fewer than `needed` usable pictures; the first files left
// out, each as "name: reason", and how many more there are.
QString tooFewPictures(const QString &folder, qsizetype found, int needed, const QStringList &leftOut, int moreLeftOut);

} // namespace texts
