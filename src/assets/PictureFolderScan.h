#pragma once
// Every entry of the picture folder judged as the game judges it: the
// pictures that will be played, and the files left out with the reason.
#include "words/FileNameWord.h"

#include <QList>
#include <QString>

namespace assets {

struct FolderEntry {
    QString fileName;
    words::NameReading reading; // the word, or why the entry is left out
    QString sharpTwin; // the same picture with twice the pixels beside it, if any
};

struct PictureFolderScan {
    QString folder;
    bool exists = false;
    bool readable = false; // the program may list the folder and open what is in it
    QList<FolderEntry> usable;
    QList<FolderEntry> leftOut;
};

// Whether the program may list a folder and open the files in it: both
// the right to read it and the right to enter it.
bool mayReadFolder(const QString &folder);

// Lists the folder, hidden entries and folders included. A sharper twin
// (Ball@2x.png beside Ball.png) goes with its picture, not on a list. A
// folder the program may not read is not listed. Entries are taken in
// order of their names; named pictures are opened until `usableWanted` have
// been found (with a negative number all are opened). Past `usableWanted`
// the rest of the folder is judged by name only.
PictureFolderScan scanPictureFolder(const QString &folder, int usableWanted = -1);

} // namespace assets
