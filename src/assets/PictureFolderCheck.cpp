#include "PictureFolderCheck.h"

#include "PictureFiles.h"

#include <QDir>
#include <QDirIterator>

namespace assets {

platform::GameError tooFewPictures(const QString &folder, int found, bool folderExists)
{
    const QString path = QDir::toNativeSeparators(folder);
    if (!folderExists)
        return platform::GameError(
            QStringLiteral("Der Bilderordner fehlt:\n%1\n\nGefunden: 0 Bilder. Plimbaro braucht dort mindestens %2 Bilder, "
                           "deren Dateinamen die Wörter sind (zum Beispiel Haus.png).")
                .arg(path, QString::number(kPicturesNeeded)));
    return platform::GameError(
        QStringLiteral("Im Bilderordner\n%1\nliegen nur %2 verwendbare Bilder. Plimbaro braucht dort mindestens %3 Bilder, "
                       "deren Dateinamen die Wörter sind (zum Beispiel Haus.png).")
            .arg(path, QString::number(found), QString::number(kPicturesNeeded)));
}

void checkPictureFolder()
{
    const QString folder = pictureFolder();
    const QDir dir(folder);
    if (!dir.exists())
        throw tooFewPictures(folder, 0, false);
    // The same rule as the round set-up: a word in the name and a picture
    // that opens. A folder that passes here gives every round its five.
    int found = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext() && found < kPicturesNeeded) {
        it.next();
        if (!isWordPictureName(it.fileName()))
            continue;
        if (loadWordPicture(it.filePath()).isNull())
            warnLeftOut(it.fileName(), QStringLiteral("not a readable picture"));
        else
            ++found;
    }
    if (found < kPicturesNeeded)
        throw tooFewPictures(folder, found, true);
}

} // namespace assets
