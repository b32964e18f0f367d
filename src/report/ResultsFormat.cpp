/*
 * Turns record values into the German forms the report writes: UTC times as local dates and times,
 * tenths of seconds, whole percentages, counted nouns, and text fit for one terminal line.
 */
#include "ResultsFormat.h"

#include <QLocale>
#include <QStringBuilder>

#include <algorithm>

namespace report {

namespace {

const QLocale &german()
{
    // Built once on first use; gameTime needs it for the German weekday abbreviation.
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
    // Tenths, rounded half up: once per wrong click, so in whole numbers.
    const qint64 tenths = (qMax<qint64>(ms, 0) + 50) / 100;
    // For example 3249 ms gives (3249 + 50) / 100 = 32 tenths, "3,2 s", and 3250 gives 33, "3,3
    // s"; a negative value counts as 0.
    return QString::number(tenths / 10) % u',' % QChar(u'0' + int(tenths % 10)) % QStringLiteral(" s");
}

QString percent(double share)
{
    // share is a fraction: 0.154 gives qRound(15.4) = 15, "15 %".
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
    // Only exactly 1 takes the singular; 0 takes the plural, as in "0 Spiele".
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? one : many);
}

QString shown(const QString &text)
{
    // The control characters (Cc): C0, DEL and C1.
    const auto control = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString safe = text;
    std::replace_if(safe.begin(), safe.end(), control, QChar(QChar::ReplacementCharacter));
    return safe;
}

QString oneLine(const QString &text)
{
    // simplified turns every run of whitespace, line breaks included, into one space and trims the
    // ends.
    return text.simplified();
}

} // namespace report
