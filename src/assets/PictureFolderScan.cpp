/*
 * Judges each entry of a folder as the round set-up would and sorts it into usable or leftOut.
 * After mayReadFolder allows listing, entries are taken by name. Sharper twins are skipped, each
 * name is read for a word, and named pictures are opened only until usableWanted are usable. A
 * file that fails is passed to markUnusable, so later reads skip it.
 */
#include "PictureFolderScan.h"

#include "PictureFiles.h"

#include "texts/PictureTexts.h"

#include <QDir>
#include <QFileInfo>

namespace assets {

bool mayReadFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // For a folder, execute is the right to enter it and open the files in it.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

PictureFolderScan scanPictureFolder(const QString &folder, int usableWanted)
{
    PictureFolderScan scan;
    scan.folder = folder;
    const QDir dir(folder);
    scan.exists = dir.exists();
    scan.readable = scan.exists && mayReadFolder(folder);
    // A folder that is missing or closed returns with both lists empty, and the exists and
    // readable flags tell the two cases apart.
    if (!scan.readable)
        return scan;
    // Sorted by name: for the teacher's eyes, and so that a check for the
    // first few finds the same ones on every computer (a list's cover).
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir() && isSharpTwin(folder, entry.fileName()))
            continue;
        FolderEntry judged{entry.fileName(), words::readFileName(entry.fileName()), {}};
        if (entry.isDir())
            judged.reading = {{}, words::LeftOut::Folder, 0};
        else if (judged.reading.leftOut == words::LeftOut::No
                 && (isKnownUnusable(entry.filePath())
                     || ((usableWanted < 0 || scan.usable.size() < usableWanted)
                         && readWordPicture(entry.filePath()).isNull()))) {
            judged.reading = {{}, words::LeftOut::Unreadable, 0};
            markUnusable(entry.filePath()); // remembered for the round set-up too
        }
        if (judged.reading.leftOut == words::LeftOut::No) {
            // Empty when no twin file exists, because the name of an empty path is empty.
            judged.sharpTwin = QFileInfo(sharpTwinPath(entry.filePath())).fileName();
            scan.usable.append(judged);
            continue;
        }
        // Hidden files and folders are kept on the list but not logged.
        if (judged.reading.leftOut != words::LeftOut::HiddenFile && judged.reading.leftOut != words::LeftOut::Folder)
            warnLeftOut(judged.fileName, texts::leftOut(judged.reading));
        scan.leftOut.append(judged);
    }
    return scan;
}

} // namespace assets
