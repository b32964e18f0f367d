#include "PictureFolderCheck.h"

#include "WordLists.h"

#include <algorithm>

#include "PictureFiles.h"

#include "texts/PictureTexts.h"

namespace assets {

namespace {

constexpr int kLeftOutNamed = 3;

} // namespace

platform::GameError tooFewPictures(const PictureFolderScan &scan)
{
    if (!scan.exists)
        return platform::GameError(texts::folderMissing(pictureFoldersTried(), kPicturesNeeded));
    if (!scan.readable)
        return platform::GameError(texts::folderClosed(scan.folder));
    // The first files left out, so the teacher sees at once what went wrong;
    // the system's own hidden files were never meant as pictures.
    QStringList named;
    int leftOut = 0;
    for (const FolderEntry &entry : scan.leftOut) {
        if (entry.reading.leftOut == words::LeftOut::HiddenFile)
            continue;
        if (leftOut++ < kLeftOutNamed)
            named << entry.fileName + QStringLiteral(": ") + texts::leftOut(entry.reading);
    }
    return platform::GameError(texts::tooFewPictures(scan.folder, scan.usable.size(), kPicturesNeeded, named,
                                                     leftOut - int(named.size())));
}

platform::GameError tooFewPictures(const QString &folder) { return tooFewPictures(scanPictureFolder(folder)); }

void checkPictureFolder()
{
    // The same rule as the round set-up: a word in the name and a picture
    // that opens. A list that passes here gives every round its five.
    const QString folder = pictureFolder();
    const QList<WordList> lists = wordLists(folder);
    if (std::any_of(lists.begin(), lists.end(), [](const WordList &list) { return list.playable(); }))
        return;
    // Nothing to play: the teacher hears of the folder itself, or of its
    // largest list where the pictures are in lists.
    const WordList *largest = nullptr;
    for (const WordList &list : lists) {
        if (list.folder != folder && (!largest || list.usable > largest->usable))
            largest = &list;
    }
    throw tooFewPictures(largest ? largest->folder : folder); // every file judged, in order, for the list
}

} // namespace assets
