#include "FileNameWord.h"

#include <QImageReader>
#include <QSet>

namespace words {

namespace {

bool isPictureExtension(const QString &extension)
{
    static const QSet<QString> known = [] {
        QSet<QString> formats;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            formats.insert(QString::fromLatin1(format).toLower());
        return formats;
    }();
    return known.contains(extension.toLower());
}

// Letters only: a digit, a blank, a bracket, a mark that did not compose and
// half of a character beyond the Basic Multilingual Plane all end the word.
bool isLetter(QChar c) { return c.isLetter() && !c.isSurrogate(); }

} // namespace

NameReading readFileName(const QString &fileName)
{
    const QString name = fileName.normalized(QString::NormalizationForm_C);
    if (name.startsWith(u'.'))
        return {{}, LeftOut::HiddenFile, 0};
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || !isPictureExtension(name.mid(dot + 1)))
        return {{}, LeftOut::NotAPictureFile, 0};
    const QString base = name.left(dot);

    qsizetype end = 0;
    while (end < base.size()) {
        if (isLetter(base[end]))
            ++end;
        else if (base[end] == u'-' && end > 0 && end + 1 < base.size() && isLetter(base[end + 1]))
            ++end; // T-Shirt: the letter after it follows in the next step
        else
            break;
    }
    if (end == 0)
        return {{}, LeftOut::NoLeadingLetter, 0};
    // The hyphen gets a tile of its own, so it counts against the twelve.
    if (end > kMaxWordLength)
        return {{}, LeftOut::TooLong, int(end)};
    return {base.left(end), LeftOut::No, int(end)};
}

QString plainTwinName(const QString &fileName)
{
    static const QString mark = QStringLiteral("@2x");
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < mark.size() + 1 || QStringView(fileName).sliced(dot - mark.size(), mark.size()) != mark)
        return {};
    return fileName.first(dot - mark.size()) + fileName.sliced(dot);
}

std::optional<QString> wordFromFileName(const QString &fileName)
{
    NameReading reading = readFileName(fileName);
    if (reading.leftOut != LeftOut::No)
        return std::nullopt;
    return reading.word;
}


} // namespace words
