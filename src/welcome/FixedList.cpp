/*
 * Looks up the named list among the picture folder's word lists. When the list exists and is
 * playable, its folder goes into Module1::strListe. Otherwise a German warning is logged and
 * strListe is left as it was.
 */
#include "FixedList.h"

#include "assets/PictureFiles.h"
#include "assets/PictureFolderCheck.h"
#include "assets/WordLists.h"
#include "platform/Log.h"
#include "session/Module1.h"
#include "texts/ListTexts.h"

namespace welcome {

bool fixList(const QString &name)
{
    const std::optional<assets::WordList> list = assets::listNamed(assets::wordLists(assets::pictureFolder()), name);
    if (!list) {
        qCWarning(lcPictures).noquote() << texts::fixedListMissing(platform::printable(name));
        return false;
    }
    if (!list->playable()) {
        qCWarning(lcPictures).noquote() << texts::fixedListTooSmall(platform::printable(list->name), list->usable,
                                                                     assets::kPicturesNeeded);
        return false;
    }
    // The list's folder is stored here, not the name shown to the teacher.
    Module1::strListe = list->folder;
    qCDebug(lcGame).noquote() << QStringLiteral("list \"%1\"").arg(platform::printable(list->name));
    return true;
}

} // namespace welcome
