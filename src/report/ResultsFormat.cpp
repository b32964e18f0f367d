#include "ResultsFormat.h"

#include <QLocale>

namespace report {

namespace {

const QLocale &german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

} // namespace

QString gameTime(const QDateTime &utc)
{
    return german().toString(utc.toLocalTime(), QStringLiteral("ddd, dd.MM.yyyy, HH:mm 'Uhr'"));
}

QString germanDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString shortDate(const QDateTime &utc)
{
    return utc.toLocalTime().date().toString(QStringLiteral("dd.MM."));
}

QString seconds(qint64 ms)
{
    return german().toString(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

QString percent(double share)
{
    return QString::number(qRound(share * 100)) + QStringLiteral(" %");
}

QString outcomeText(const ResultGame &game)
{
    switch (game.outcome) {
    case ResultGame::Outcome::Finished:
        return QStringLiteral("%1 Richtige, %2 Fehler").arg(game.correct).arg(game.wrong);
    case ResultGame::Outcome::BrokenOff:
        return QStringLiteral("abgebrochen");
    case ResultGame::Outcome::CutOff:
        return QStringLiteral("nicht beendet");
    }
    return {};
}

QString counted(qsizetype n, const char *one, const char *many)
{
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? one : many);
}

QString oneLine(const QString &text)
{
    return text.simplified();
}

} // namespace report
