#include "PictureFolderCheck.h"

#include "PictureFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace assets {

namespace {

constexpr int kLeftOutNamed = 3;

// The first files left out, so the teacher sees at once what went wrong.
QString leftOutSummary(const PictureFolderScan &scan)
{
    QStringList lines;
    int named = 0;
    for (const FolderEntry &entry : scan.leftOut) {
        if (entry.reading.leftOut == words::LeftOut::HiddenFile)
            continue; // the system's own files, never meant as pictures
        if (named++ < kLeftOutNamed)
            lines << entry.fileName + QStringLiteral(": ") + words::leftOutText(entry.reading);
    }
    if (named > kLeftOutNamed)
        lines << QStringLiteral("und %1 weitere").arg(named - kLeftOutNamed);
    if (lines.isEmpty())
        return {};
    return QStringLiteral("\n\nNicht verwendet:\n") + lines.join(u'\n');
}

// A path as it can be typed into a terminal.
QString shellWord(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./@%+=:,-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    return u'\'' + QString(path).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

const QString kNamingHint = QStringLiteral(
    "Plimbaro braucht dort mindestens %1 Bilder, deren Dateinamen die Wörter sind (zum Beispiel Haus.png).");
const QString kCheckHint =
    QStringLiteral("\n\nWelche Bilder verwendet werden und warum andere nicht, zeigt der Befehl: plimbaro --check");

} // namespace

QStringList closedFolderLines(const QString &folder)
{
    const QString path = QDir::toNativeSeparators(folder);
    return {QStringLiteral("Plimbaro darf den Bilderordner nicht lesen:"), path,
            QStringLiteral("Dem Benutzerkonto, unter dem Plimbaro läuft, fehlen die Leserechte für diesen Ordner."),
            QStringLiteral("Geben Sie ihm Leserechte für den Ordner und die Bilder darin, zum Beispiel im Terminal mit:"),
            QStringLiteral("chmod -R a+rX ") + shellWord(path)};
}

platform::GameError tooFewPictures(const PictureFolderScan &scan)
{
    const QString path = QDir::toNativeSeparators(scan.folder);
    const QString needed = kNamingHint.arg(kPicturesNeeded);
    if (!scan.exists) {
        QStringList tried;
        for (const QString &candidate : pictureFoldersTried())
            tried << QDir::toNativeSeparators(candidate);
        return platform::GameError(QStringLiteral("Der Bilderordner fehlt. Gesucht wurde hier:\n") + tried.join(u'\n')
                                   + QStringLiteral("\n\nGefunden: 0 Bilder. ") + needed + kCheckHint);
    }
    if (!scan.readable) {
        const QStringList lines = closedFolderLines(scan.folder);
        return platform::GameError(lines.at(0) + u'\n' + lines.at(1) + QStringLiteral("\n\n") + lines.at(2) + u' '
                                   + lines.at(3) + u'\n' + lines.at(4));
    }
    const qsizetype found = scan.usable.size();
    const QString count = found == 0   ? QStringLiteral("liegen keine verwendbaren Bilder. ")
                          : found == 1 ? QStringLiteral("liegt nur 1 verwendbares Bild. ")
                                       : QStringLiteral("liegen nur ") + QString::number(found)
                                             + QStringLiteral(" verwendbare Bilder. ");
    return platform::GameError(QStringLiteral("Im Bilderordner\n") + path + u'\n' + count + needed
                               + leftOutSummary(scan) + kCheckHint);
}

platform::GameError tooFewPictures(const QString &folder) { return tooFewPictures(scanPictureFolder(folder)); }

void checkPictureFolder()
{
    // The same rule as the round set-up: a word in the name and a picture
    // that opens. A folder that passes here gives every round its five.
    const PictureFolderScan scan = scanPictureFolder(pictureFolder(), kPicturesNeeded);
    if (scan.usable.size() < kPicturesNeeded)
        throw tooFewPictures(scan.folder); // every file judged, in order, for the list
}

} // namespace assets
