/*
 * Builds the German messages about pictures and the picture folder. The folder messages share a
 * naming hint with the number of pictures needed, and folderMissing and tooFewPictures end with a
 * pointer to plimbaro --check. folderClosed joins the same five lines that folderClosedLines
 * returns, so both forms say the same thing. Paths are shown with native separators, and the chmod
 * command quotes its path for a shell.
 */
#include "PictureTexts.h"

#include <QDir>
#include <QRegularExpression>

namespace texts {

namespace {

// A path as it can be typed into a terminal.
QString shellWord(const QString &path)
{
    // A path of only these characters is typed as it is; any other path, for example one with a
    // space, is put in single quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./@%+=:,-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    // A single quote inside is written as '\'' (close, escaped quote, reopen), so a'b becomes
    // 'a'\''b'.
    return u'\'' + QString(path).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QString namingHint(int needed)
{
    return QStringLiteral(
               "Plimbaro braucht dort mindestens %1 Bilder, deren Dateinamen die Wörter sind (zum Beispiel Haus.png).")
        .arg(needed);
}

// The two leading line breaks set the pointer apart as a paragraph of its own.
const QString kCheckHint =
    QStringLiteral("\n\nWelche Bilder verwendet werden und warum andere nicht, zeigt der Befehl: plimbaro --check");

} // namespace

QString leftOut(const words::NameReading &reading)
{
    switch (reading.leftOut) {
    case words::LeftOut::No:
        // No means the file is used, so there is no reason to give.
        return {};
    case words::LeftOut::HiddenFile:
        return QStringLiteral("versteckte Datei");
    case words::LeftOut::Folder:
        return QStringLiteral("Ordner");
    case words::LeftOut::NotAPictureFile:
        return QStringLiteral("keine Bilddatei");
    case words::LeftOut::NoLeadingLetter:
        return QStringLiteral("Name beginnt nicht mit einem Buchstaben");
    case words::LeftOut::TooLong:
        // A name 30 letters long gives "Name zu lang: 30 Buchstaben, höchstens " followed by
        // kMaxWordLength.
        return QStringLiteral("Name zu lang: ") + QString::number(reading.length)
               + QStringLiteral(" Buchstaben, höchstens ") + QString::number(words::kMaxWordLength);
    case words::LeftOut::Unreadable:
        return QStringLiteral("kein lesbares Bild");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

QString letterImageUnreadable(const QString &fileName) { return fileName + QStringLiteral(" ist kein lesbares Bild"); }

QString letterImageTooSmall(const QString &fileName, int width, int height, int smallest)
{
    // %4 appears twice, and both take the same smallest value, giving a square minimum.
    return QStringLiteral("%1 ergibt ein zu kleines Plättchen (%2 × %3 Pixel, mindestens %4 × %4)")
        .arg(fileName)
        .arg(width)
        .arg(height)
        .arg(smallest);
}

QString folderMissing(const QStringList &tried, int needed)
{
    QStringList paths;
    for (const QString &folder : tried)
        paths << QDir::toNativeSeparators(folder);
    return QStringLiteral("Der Bilderordner fehlt. Gesucht wurde hier:\n") + paths.join(u'\n')
           + QStringLiteral("\n\nGefunden: 0 Bilder. ") + namingHint(needed) + kCheckHint;
}

QStringList folderClosedLines(const QString &folder)
{
    const QString path = QDir::toNativeSeparators(folder);
    return {QStringLiteral("Plimbaro darf den Bilderordner nicht lesen:"), path,
            QStringLiteral("Dem Benutzerkonto, unter dem Plimbaro läuft, fehlen die Leserechte für diesen Ordner."),
            QStringLiteral("Geben Sie ihm Leserechte für den Ordner und die Bilder darin, zum Beispiel im Terminal mit:"),
            QStringLiteral("chmod -R a+rX ") + shellWord(path)};
}

QString folderClosed(const QString &folder)
{
    const QStringList lines = folderClosedLines(folder);
    // The heading and path come first, then the cause and what helps joined into one paragraph,
    // then the command on a line of its own.
    return lines.at(0) + u'\n' + lines.at(1) + QStringLiteral("\n\n") + lines.at(2) + u' ' + lines.at(3) + u'\n'
           + lines.at(4);
}

QString tooFewPictures(const QString &folder, qsizetype found, int needed, const QStringList &leftOut, int moreLeftOut)
{
    // found chooses the wording: 0 gives "keine", 1 the singular, and 3 gives "liegen nur 3
    // verwendbare Bilder."
    const QString count = found == 0   ? QStringLiteral("liegen keine verwendbaren Bilder. ")
                          : found == 1 ? QStringLiteral("liegt nur 1 verwendbares Bild. ")
                                       : QStringLiteral("liegen nur ") + QString::number(found)
                                             + QStringLiteral(" verwendbare Bilder. ");
    QStringList lines = leftOut;
    // moreLeftOut counts the files left out beyond those listed; 5 adds a last line "und 5
    // weitere".
    if (moreLeftOut > 0)
        lines << QStringLiteral("und %1 weitere").arg(moreLeftOut);
    // With no lines at all, the whole "Nicht verwendet" block is left out.
    const QString summary = lines.isEmpty() ? QString() : QStringLiteral("\n\nNicht verwendet:\n") + lines.join(u'\n');
    return QStringLiteral("Im Bilderordner\n") + QDir::toNativeSeparators(folder) + u'\n' + count + namingHint(needed)
           + summary + kCheckHint;
}

} // namespace texts
