#include "Log.h"

// Critical as the threshold: nothing but fatal errors is written unless the
// rules switch the categories on.
Q_LOGGING_CATEGORY(lcGame, "plimbaro.game", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcWindow, "plimbaro.window", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "plimbaro.pictures", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcLinks, "plimbaro.links", QtCriticalMsg)
// Speech warns by default: a game that has gone silent should say why.
Q_LOGGING_CATEGORY(lcSpeech, "plimbaro.speech", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecords, "plimbaro.records", QtWarningMsg)

namespace platform {

QString printable(const QString &text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category kind = QChar::category(c);
        const bool hidden = kind == QChar::Other_Control || kind == QChar::Other_Format || kind == QChar::Separator_Line
                            || kind == QChar::Separator_Paragraph || kind == QChar::Other_Surrogate
                            || kind == QChar::Other_NotAssigned || c == U'\\';
        if (hidden)
            out += QStringLiteral("\\u{%1}").arg(uint(c), 0, 16);
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

} // namespace platform
