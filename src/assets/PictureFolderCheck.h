#pragma once
// A game needs five different word pictures in every round.
#include "PictureFolderScan.h"
#include "platform/Fatal.h"

namespace assets {

constexpr int kPicturesNeeded = 5;

// The error shown to the teacher when the picture folder is missing, may
// not be read, or holds fewer than five word pictures. Its number of usable
// pictures and its list of files left out both come from this one scan.
platform::GameError tooFewPictures(const PictureFolderScan &scan);
// The same for the folder as it is now, every file in it judged: also files
// that went bad during a game, so number and list agree.
platform::GameError tooFewPictures(const QString &folder);

// Lists the picture folder once and throws tooFewPictures when it holds
// fewer than five word pictures that open; run before the first window opens.
void checkPictureFolder();

} // namespace assets
