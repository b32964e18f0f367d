/*
 * Builds the German sentences about word lists. Each sentence is filled with the list's name and
 * the picture counts, and one helper gives the count of usable pictures in singular or plural.
 */
#include "ListTexts.h"

namespace texts {

namespace {

// 1 gives "1 verwendbares Bild"; 4 gives "4 verwendbare Bilder".
QString pictures(int count)
{
    return count == 1 ? QStringLiteral("1 verwendbares Bild") : QStringLiteral("%1 verwendbare Bilder").arg(count);
}

} // namespace

QString fixedListMissing(const QString &name)
{
    return QStringLiteral("Die Liste „%1“ aus den Einstellungen gibt es im Bilderordner nicht; "
                          "das Kind wählt die Liste selbst.")
        .arg(name);
}

QString fixedListTooSmall(const QString &name, int usable, int needed)
{
    // With usable 1 and needed 10 this gives "hat nur 1 verwendbares Bild (nötig sind 10)".
    return QStringLiteral("Die Liste „%1“ aus den Einstellungen hat nur %2 (nötig sind %3); "
                          "das Kind wählt die Liste selbst.")
        .arg(name, pictures(usable))
        .arg(needed);
}

QString listTooSmall(const QString &name, int usable, int needed)
{
    return QStringLiteral("Liste „%1“: nur %2, nötig sind %3 – sie ist ausgegraut und nicht wählbar")
        .arg(name, pictures(usable))
        .arg(needed);
}

} // namespace texts
