/*
 * Turns typed or pasted text into a child's name. cleanedName turns line breaks into spaces and
 * drops control and format characters. acceptedName normalizes the result to NFC and measures it
 * in grapheme clusters with visibleLength. It accepts from 1 to kMaxNameLength clusters.
 */
#include "ChildName.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace welcome {

namespace {

bool isControlOrFormat(char32_t c)
{
    const QChar::Category kind = QChar::category(c);
    return kind == QChar::Other_Control || kind == QChar::Other_Format || kind == QChar::Separator_Line
           || kind == QChar::Separator_Paragraph;
}

// Emoji and their skin-tone modifiers, between which a joiner makes one sign.
bool isEmojiPart(char32_t c)
{
    const QChar::Category kind = QChar::category(c);
    return kind == QChar::Symbol_Other || kind == QChar::Symbol_Modifier || c == 0xfe0f;
}

} // namespace

QString cleanedName(const QString &text)
{
    const QList<uint> in = text.toUcs4();
    QList<uint> out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        // A break or tab becomes a space only when the output so far is not empty and does not
        // already end in one. "A\r\nB" gets a single space, and breaks at the start vanish.
        if (c == U'\t' || c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029) {
            if (!out.isEmpty() && out.last() != U' ')
                out << U' ';
        } else if (c == 0x200d) { // zero-width joiner
            // The joiner is kept only between two emoji parts. It checks the character already
            // kept before it and the raw character after it, so a joiner between letters is
            // dropped.
            if (!out.isEmpty() && isEmojiPart(out.last()) && i + 1 < in.size() && isEmojiPart(in[i + 1]))
                out << c;
        } else if (!isControlOrFormat(c)) {
            out << c;
        }
    }
    // toUcs4 gives uint values, while fromUcs4 takes char32_t; the buffer is reinterpreted between
    // the two types.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.constData()), out.size());
}

int visibleLength(const QString &text)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, nfc);
    int count = 0;
    // Each boundary after the start counts one cluster: "abc" has boundaries at 1, 2 and 3, giving
    // 3, and empty text gives 0.
    while (clusters.toNextBoundary() >= 0)
        ++count;
    return count;
}

std::optional<QString> acceptedName(const QString &typed)
{
    // The length is counted on the cleaned NFC text, the same text that is returned; sixteen plain
    // letters give none.
    const QString name = cleanedName(typed).normalized(QString::NormalizationForm_C);
    const int length = visibleLength(name);
    if (length < 1 || length > kMaxNameLength)
        return std::nullopt;
    return name;
}

} // namespace welcome
