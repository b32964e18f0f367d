#include "NumberWords.h"

#include <QtGlobal>

namespace links {

QString germanNumberWord(int number)
{
    Q_ASSERT(number >= 10 && number <= 99);
    static const char *const teens[] = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                        "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    // The unit before "und": "ein", not "eins".
    static const char *const units[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    static const char *const tens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig",
                                       "neunzig"};
    if (number < 20)
        return QString::fromUtf8(teens[number - 10]);
    const QString ten = QString::fromUtf8(tens[number / 10]);
    if (number % 10 == 0)
        return ten;
    return QString::fromUtf8(units[number % 10]) + QStringLiteral("und") + ten;
}

} // namespace links
