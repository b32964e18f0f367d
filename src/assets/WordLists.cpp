/*
 * Builds the word lists of a picture folder: one for the folder itself and one for each folder
 * directly in it, each scanned with kPicturesNeeded as its limit for opening pictures. Files past
 * the fifth usable one are counted by their names without being opened.
 */
#include "WordLists.h"

#include "PictureFiles.h"
#include "PictureFolderCheck.h"
#include "PictureFolderScan.h"

#include <QDir>
#include <QDirIterator>

namespace assets {

namespace {

WordList listOf(const QString &name, const QString &folder)
{
    const PictureFolderScan scan = scanPictureFolder(folder, kPicturesNeeded);
    WordList list{name, folder, {}, int(scan.usable.size())};
    if (!scan.usable.isEmpty())
        list.cover = folder + u'/' + scan.usable.first().fileName;
    return list;
}

} // namespace

bool WordList::playable() const { return usable >= kPicturesNeeded; }

QList<WordList> wordLists(const QString &pictureFolder)
{
    QList<WordList> lists;
    const WordList own = listOf(QDir(pictureFolder).dirName(), pictureFolder);
    if (own.usable > 0)
        lists << own;
    const QFileInfoList folders = QDir(pictureFolder).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &folder : folders) {
        const WordList list = listOf(folder.fileName(), folder.filePath());
        if (list.usable > 0)
            lists << list;
    }
    return lists;
}

std::optional<WordList> listNamed(const QList<WordList> &lists, const QString &name)
{
    // An exact match wins over a case-blind one. Example: with lists "Tiere" and "tiere", the name
    // "tiere" picks the second.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const WordList &list : lists) {
            if (list.name.compare(name, cs) == 0)
                return list;
        }
    }
    return std::nullopt;
}

QString firstPlayableList()
{
    const QString folder = pictureFolder();
    for (const WordList &list : wordLists(folder)) {
        if (list.playable())
            return list.folder;
    }
    // Falls back to the picture folder even when no list can be played.
    return folder;
}

bool holdsPictures(const QString &folder)
{
    // Any non-hidden file counts here, picture or not, and only one level of folders is looked
    // into.
    if (QDirIterator(folder, QDir::Files).hasNext())
        return true;
    for (const QFileInfo &sub : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QDirIterator(sub.filePath(), QDir::Files).hasNext())
            return true;
    }
    return false;
}

} // namespace assets
