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
};

struct PictureFolderScan {
    QString folder;
    bool exists = false;
    QList<FolderEntry> usable;
    QList<FolderEntry> leftOut;
};

// Lists the folder, hidden entries and folders included, sorted by name.
// Named pictures are opened until `usableWanted` have been found (all when
// negative); the rest of the folder is judged by name only after that.
PictureFolderScan scanPictureFolder(const QString &folder, int usableWanted = -1);

} // namespace assets
