#include "GameRecord.h"

namespace records {

QString storedTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFromStored(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

bool sameChild(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_C).trimmed()
               .compare(b.normalized(QString::NormalizationForm_C).trimmed(), Qt::CaseInsensitive)
           == 0;
}

} // namespace records
