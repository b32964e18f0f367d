/*
 * Formats the German messages about a window scale that does not fit the screen and about an
 * unexpected error.
 */
#include "ProgramTexts.h"

#include <QLocale>

namespace texts {

QString scaleLowered(double asked, QSize screen, double taken)
{
    // Both scales go through a German locale, so 1.5 shows as "1,5". The screen size stays plain
    // whole numbers.
    const QLocale german(QLocale::German);
    return QStringLiteral("Die Größe %1 passt nicht auf den Bildschirm (%2 x %3); das Spiel nimmt %4.")
        .arg(german.toString(asked))
        .arg(screen.width())
        .arg(screen.height())
        .arg(german.toString(taken));
}

QString unexpectedError(const QString &what)
{
    // An empty text drops the colon and the second line.
    if (what.isEmpty())
        return QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.");
    return QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n%1").arg(what);
}

} // namespace texts
