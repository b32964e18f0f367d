/*
 * Builds German number words from small string tables. tensWord covers 10 to 99, and
 * germanNumberWord adds the hundreds prefix for 100 to 999. For a remainder of ten or more,
 * germanNumberWord reuses tensWord.
 */
#include "NumberWords.h"

#include <QtGlobal>

namespace links {

namespace {

// 10 to 99.
QString tensWord(int number)
{
    static const char *const teens[] = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                        "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    // The unit before "und": "ein", not "eins".
    static const char *const units[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    static const char *const tens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig",
                                       "neunzig"};
    // Below 20 the words are irregular, so they are looked up by offset: 13 gives teens[3],
    // "dreizehn".
    if (number < 20)
        return QString::fromUtf8(teens[number - 10]);
    const QString ten = QString::fromUtf8(tens[number / 10]);
    if (number % 10 == 0)
        return ten;
    // German puts the unit first: 47 gives "sieben" + "und" + "vierzig".
    return QString::fromUtf8(units[number % 10]) + QStringLiteral("und") + ten;
}

} // namespace

QString germanNumberWord(int number)
{
    Q_ASSERT(number >= 10 && number <= 999);
    static const char *const ones[] = {"", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    if (number < 100)
        return tensWord(number);
    // "ein" before "hundert", "eins" at the end: einhunderteins.
    const QString hundred = (number / 100 == 1 ? QStringLiteral("ein") : QString::fromUtf8(ones[number / 100]))
                            + QStringLiteral("hundert");
    const int rest = number % 100;
    if (rest == 0)
        return hundred;
    // A remainder below 10 takes the "eins" form. 347 gives "dreihundert" plus tensWord(47), which
    // is "dreihundertsiebenundvierzig".
    return hundred + (rest < 10 ? QString::fromUtf8(ones[rest]) : tensWord(rest));
}

} // namespace links
