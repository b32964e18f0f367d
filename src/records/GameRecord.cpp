/*
 * Converts record times to and from fixed-width UTC ISO text and compares children's names.
 * timeFromStored reads exactly the form storedTime writes, by fixed offsets. Any other text goes
 * to Qt's ISO parser.
 */
#include "GameRecord.h"

namespace records {

QString storedTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFromStored(const QString &text)
{
    // The form storedTime() writes, read by hand: Qt's general reader would
    // be most of the time a year of games takes to report.
    const auto number = [&text](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            const char16_t c = text.at(i).unicode();
            // A non-digit yields -1, so a month, day or time part with one fails the validity
            // check below and the text falls back to Qt's parser.
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    // Only the 24-character form with its separators at offsets 4, 7, 10, 13, 16 and 19 and the Z
    // at 23 takes this path.
    if (text.size() == 24 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T' && text.at(13) == u':'
        && text.at(16) == u':' && text.at(19) == u'.' && text.at(23) == u'Z') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

bool sameChild(const QString &a, const QString &b)
{
    // Both names are normalized and trimmed the same way before a case-insensitive comparison, so
    // a composed and a decomposed umlaut match.
    return a.normalized(QString::NormalizationForm_C).trimmed()
               .compare(b.normalized(QString::NormalizationForm_C).trimmed(), Qt::CaseInsensitive)
           == 0;
}

} // namespace records
