#include "PictureFolderCheck.h"

#include "PictureFiles.h"
#include "PictureFolderScan.h"

#include <QDir>

namespace assets {

namespace {

constexpr int kLeftOutNamed = 3;

// The first files left out, so the teacher sees at once what went wrong.
QString leftOutSummary(const QString &folder)
{
    const PictureFolderScan scan = scanPictureFolder(folder);
    QStringList lines;
    int named = 0;
    for (const FolderEntry &entry : scan.leftOut) {
        if (entry.reading.leftOut == rules::LeftOut::HiddenFile)
            continue; // the system's own files, never meant as pictures
        if (named++ < kLeftOutNamed)
            lines << entry.fileName + QStringLiteral(": ") + rules::leftOutText(entry.reading);
    }
    if (named > kLeftOutNamed)
        lines << QStringLiteral("und %1 weitere").arg(named - kLeftOutNamed);
    if (lines.isEmpty())
        return {};
    return QStringLiteral("\n\nNicht verwendet:\n") + lines.join(u'\n');
}

const QString kNamingHint = QStringLiteral(
    "Plimbaro braucht dort mindestens %1 Bilder, deren Dateinamen die Wörter sind (zum Beispiel Haus.png).");
const QString kCheckHint =
    QStringLiteral("\n\nWelche Bilder verwendet werden und warum andere nicht, zeigt der Befehl: plimbaro --check");

} // namespace

platform::GameError tooFewPictures(const QString &folder, int found, bool folderExists)
{
    const QString path = QDir::toNativeSeparators(folder);
    const QString needed = kNamingHint.arg(kPicturesNeeded);
    if (!folderExists) {
        QStringList tried;
        for (const QString &candidate : pictureFoldersTried())
            tried << QDir::toNativeSeparators(candidate);
        return platform::GameError(QStringLiteral("Der Bilderordner fehlt. Gesucht wurde hier:\n") + tried.join(u'\n')
                                   + QStringLiteral("\n\nGefunden: 0 Bilder. ") + needed + kCheckHint);
    }
    const QString count = found == 0   ? QStringLiteral("liegen keine verwendbaren Bilder. ")
                          : found == 1 ? QStringLiteral("liegt nur 1 verwendbares Bild. ")
                                       : QStringLiteral("liegen nur ") + QString::number(found)
                                             + QStringLiteral(" verwendbare Bilder. ");
    return platform::GameError(QStringLiteral("Im Bilderordner\n") + path + u'\n' + count + needed
                               + leftOutSummary(folder) + kCheckHint);
}

void checkPictureFolder()
{
    // The same rule as the round set-up: a word in the name and a picture
    // that opens. A folder that passes here gives every round its five.
    const PictureFolderScan scan = scanPictureFolder(pictureFolder(), kPicturesNeeded);
    if (scan.usable.size() < kPicturesNeeded)
        throw tooFewPictures(scan.folder, int(scan.usable.size()), scan.exists);
}

} // namespace assets
