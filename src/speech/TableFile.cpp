#include "TableFile.h"

#include "Espeak.h"

#include "platform/Log.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace speech {

namespace {

void warnTable(const QString &path, const QString &why)
{
    qCWarning(lcSpeech).noquote() << QStringLiteral("%1: %2, nicht gelesen").arg(path, why);
}

void warnLine(const QString &path, int line, const QString &why)
{
    qCWarning(lcSpeech).noquote() << QStringLiteral("%1, Zeile %2: %3, übersprungen").arg(path).arg(line).arg(why);
}

// The file's bytes if it is a plain file of at most kMaxTableBytes. Opened
// without blocking, so a pipe or a device under the table's name cannot
// stall the voice; nothing is read from anything but a regular file.
std::optional<QByteArray> readPlainFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            warnTable(path, QStringLiteral("nicht lesbar (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        warnTable(path, QStringLiteral("keine gewöhnliche Datei"));
        return std::nullopt;
    }
    // The size is checked on what is read, too: the file may grow meanwhile.
    const QByteArray bytes = file.read(kMaxTableBytes + 1);
    if (info.st_size > kMaxTableBytes || bytes.size() > kMaxTableBytes) {
        warnTable(path, QStringLiteral("größer als %1 KiB").arg(kMaxTableBytes / 1024));
        return std::nullopt;
    }
    return bytes;
}

// Why the voice must not get this entry, or an empty string.
QString faultOf(const QString &input, bool decodedCleanly)
{
    if (!decodedCleanly)
        return QStringLiteral("kein gültiges UTF-8");
    if (input.size() > kMaxInputLength)
        return QStringLiteral("Eintrag zu lang (%1 Zeichen, höchstens %2)").arg(input.size()).arg(kMaxInputLength);
    if (const std::optional<QChar> c = refusedCharacter(input)) {
        const QString code = QStringLiteral("U+") + QString::number(c->unicode(), 16).toUpper().rightJustified(4, u'0');
        const bool control = c->category() == QChar::Other_Control || c->category() == QChar::Other_Format;
        return control ? QStringLiteral("Steuerzeichen %1 im Eintrag").arg(code)
                       : QStringLiteral("Zeichen %1 im Eintrag, das die Stimme nicht spricht").arg(code);
    }
    return {};
}

} // namespace

QList<TableEntry> readTableFile(const QString &path)
{
    const std::optional<QByteArray> bytes = readPlainFile(path);
    if (!bytes)
        return {};
    QList<TableEntry> entries;
    int number = 0;
    for (QByteArray raw : bytes->split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString line = decode(raw);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue; // no entry: a note, or a line without its tab
        const QString text = line.mid(tab + 1).trimmed();
        if (const QString fault = faultOf(text, !decode.hasError()); !fault.isEmpty()) {
            warnLine(path, number, fault);
            continue;
        }
        entries.append({line.left(tab).trimmed(), text});
    }
    return entries;
}

QHash<QString, QString> readTables(const QStringList &folders, const QString &fileName, bool keepEmpty)
{
    QHash<QString, QString> table;
    for (const QString &folder : folders) {
        for (const TableEntry &entry : readTableFile(folder + u'/' + fileName)) {
            if ((keepEmpty || !entry.text.isEmpty()) && !table.contains(entry.key))
                table.insert(entry.key, entry.text);
        }
    }
    return table;
}

} // namespace speech
