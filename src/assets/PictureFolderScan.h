#pragma once
// Every entry of the picture folder judged as the game judges it: the
// pictures that will be played, and the files left out with the reason.
#include "words/FileNameWord.h"

#include <QList>
#include <QString>

namespace assets {

struct FolderEntry {
    QString fileName;
    rules::NameReading reading; // the word, or why the entry is left out
    QString sharpTwin; // the same picture with twice the pixels beside it, if any
};

struct PictureFolderScan {
    QString folder;
    bool exists = false;
    QList<FolderEntry> usable;
    QList<FolderEntry> leftOut;
};

// Lists the folder, hidden entries and folders included. A sharper twin
// (Ball@2x.png beside Ball.png) goes with its picture, not on a list. Named pictures are
// opened until `usableWanted` have been found; with a negative number all
// are opened and the lists are sorted by name. Past `usableWanted` the rest
// of the folder is judged by name only.
PictureFolderScan scanPictureFolder(const QString &folder, int usableWanted = -1);

} // namespace assets
