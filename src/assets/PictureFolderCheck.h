#pragma once
// A game needs five different word pictures in every round.
#include "platform/Fatal.h"

namespace assets {

constexpr int kPicturesNeeded = 5;

// The error shown to the teacher when the picture folder is missing or holds
// fewer than five word pictures.
platform::GameError tooFewPictures(const QString &folder, int found, bool folderExists);

// Lists the picture folder once and throws tooFewPictures when it holds
// fewer than five word pictures that open; run before the first window opens.
void checkPictureFolder();

} // namespace assets
