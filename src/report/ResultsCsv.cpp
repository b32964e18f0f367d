/*
 * Writes the spreadsheet record as bytes: resultsCsv walks games, rounds and clicks in stored
 * order, and row passes each field through csvField before joining the fields with semicolons.
 */
#include "ResultsCsv.h"

#include <QStringList>

namespace report {

namespace {

// Ends every row, the last one included.
const QLatin1String kEnd("\r\n"); // as spreadsheets write it

QString row(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written << csvField(field);
    return written.join(u';') + kEnd;
}

} // namespace

// Guards first, then decides on quoting from the guarded text: "=1+1" becomes '=1+1 and stays
// unquoted, " Ali" is quoted for its leading space, and a quote inside is doubled, so a"b is
// written as "a""b".
QString csvField(const QString &text)
{
    QString field = text;
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && formulaStart.contains(field.front()))
        field.prepend(u'\'');
    const bool quote = field.contains(u';') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
                       || (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
    if (!quote)
        return field;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QByteArray resultsCsv(const QList<ResultGame> &games)
{
    QString text = row({QStringLiteral("Beginn"), QStringLiteral("Kind"), QStringLiteral("Liste"), QStringLiteral("Runde"),
                        QStringLiteral("Wort"), QStringLiteral("Datei"), QStringLiteral("Klick"),
                        QStringLiteral("Plättchen"), QStringLiteral("erwartet"), QStringLiteral("richtig"),
                        QStringLiteral("ms seit Plättchen")});
    for (const ResultGame &game : games) {
        // Local time in a form spreadsheets read as a date.
        const QString start = game.start.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        for (const ResultRound &round : game.rounds) {
            for (const ResultClick &click : round.clicks) {
                text += row({start, game.name, game.list, QString::number(round.number), round.word, round.file,
                             QString::number(click.number), click.tag, click.expected,
                             click.correct ? QStringLiteral("richtig") : QStringLiteral("falsch"),
                             QString::number(click.msSinceTiles)});
            }
        }
    }
    // The byte order mark goes before the UTF-8 text. With no games the result is the mark and the
    // header row alone, and a game whose rounds hold no clicks adds no row.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace report
