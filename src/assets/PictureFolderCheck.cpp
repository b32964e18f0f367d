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
                .arg(path)
                .arg(kPicturesNeeded));
    return platform::GameError(
        QStringLiteral("Im Bilderordner\n%1\nliegen nur %2 verwendbare Bilder. Plimbaro braucht dort mindestens %3 Bilder, "
                       "deren Dateinamen die Wörter sind (zum Beispiel Haus.png).")
            .arg(path)
            .arg(found)
            .arg(kPicturesNeeded));
}

void checkPictureFolder()
{
    const QString folder = pictureFolder();
    const QDir dir(folder);
    if (!dir.exists())
        throw tooFewPictures(folder, 0, false);
    int found = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext() && found < kPicturesNeeded) {
        it.next();
        if (isWordPictureName(it.fileName()))
            ++found;
    }
    if (found < kPicturesNeeded)
        throw tooFewPictures(folder, found, true);
}

} // namespace assets
