#include "Aussprache.h"

#include "platform/Program.h"

#include <QFile>
#include <QStringConverter>
#include <QTextStream>

namespace speech {

namespace {

// The entry for the word in one table file, or a null string.
QString entryIn(const QString &path, const QString &word)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0 || line.left(tab).trimmed() != word)
            continue;
        const QString input = line.mid(tab + 1).trimmed();
        if (!input.isEmpty())
            return input;
    }
    return {};
}

} // namespace

QString espeakInput(const QString &word)
{
    // Read on every call: the files are a few lines, and a teacher's new
    // line counts from the next word on.
    for (const QString &folder : platform::dataFolders()) {
        const QString input = entryIn(folder + u'/' + QString::fromUtf16(kTableName), word);
        if (!input.isNull())
            return input;
    }
    return word;
}

} // namespace speech
