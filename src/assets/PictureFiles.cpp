#include "PictureFiles.h"

#include "WordLists.h"

#include "platform/Log.h"
#include "scaling/WindowScale.h"
#include "startup/Program.h"
#include "texts/PictureTexts.h"
#include "words/FileNameWord.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QHash>
#include <QSet>

namespace assets {

namespace {

// The same name, but for the letter case of its first character and its
// extension: cB.gif may be CB.GIF, but never cb.gif, which shows another
// letter.
bool sameNameOtherCase(const QString &candidate, const QString &name)
{
    if (candidate.size() != name.size())
        return false;
    const qsizetype dot = name.lastIndexOf(u'.');
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool tileLetters = i > 0 && i < dot;
        if (tileLetters ? candidate[i] != name[i] : candidate[i].toCaseFolded() != name[i].toCaseFolded())
            return false;
    }
    return true;
}

// Found unusable in this run, by folder: never opened again.
QHash<QString, QSet<QString>> &unusableFiles()
{
    static QHash<QString, QSet<QString>> files;
    return files;
}
} // namespace

QStringList pictureFoldersTried()
{
    QStringList folders;
    for (const QString &data : startup::dataFolders())
        folders << data + QStringLiteral("/bilder");
    return folders;
}

QString pictureFolder()
{
    // A teacher's own folder replaces the shipped set rather than mixing
    // with it: the first folder with a file in it or in its lists is the one.
    const QStringList tried = pictureFoldersTried();
    for (const QString &folder : tried) {
        if (holdsPictures(folder))
            return folder;
    }
    for (const QString &folder : tried) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return tried.first();
}

QString framePicturePath(int frame)
{
    return findImageFile(QStringLiteral("0") + QString::number(frame) + QStringLiteral(".gif"));
}

void warnLeftOut(const QString &fileName, const QString &reason)
{
    static QSet<QString> named;
    if (named.contains(fileName))
        return;
    named.insert(fileName);
    qCWarning(lcPictures).noquote() << "left out" << fileName + ":" << reason;
}

bool isWordPictureName(const QString &fileName)
{
    // Every round lists the folder again: judge each name once.
    static QHash<QString, bool> judged;
    if (const auto known = judged.constFind(fileName); known != judged.cend())
        return *known;
    const words::NameReading reading = words::readFileName(fileName);
    const bool word = reading.leftOut == words::LeftOut::No;
    if (!word)
        warnLeftOut(fileName, texts::leftOut(reading));
    judged.insert(fileName, word);
    return word;
}

QSize fitInside(QSize size, QSize most)
{
    if (size.width() <= most.width() && size.height() <= most.height())
        return size;
    // A very thin picture keeps at least one pixel across.
    return size.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage readPicture(const QString &path, QSize most, double ratio)
{
    // Only a regular file: a pipe or a device would block the game for ever.
    // An empty one is told by its size alone.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true); // photos from a camera stand upright
    // The header tells most unusable files at once, without decoding.
    if (!reader.canRead())
        return {};
    // The layout's size of the picture, in screen pixels.
    const auto onScreen = [ratio](QSize layout) {
        return (QSizeF(layout) * ratio).toSize().expandedTo(QSize(1, 1));
    };
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > most.width() || size.height() > most.height() || ratio != 1))
        reader.setScaledSize(onScreen(fitInside(size, most)));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // A reader that cannot tell the size before it reads.
    if (const QSize wanted = onScreen(fitInside(image.size(), most)); !size.isValid() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Also for a file named like a twin (Ball@2x.png), which Qt would
    // otherwise draw at half its size.
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage readScreenPicture(const QString &path, QSize most)
{
    const double ratio = scaling::screenRatio();
    if (ratio <= 1)
        return readPicture(path, most);
    if (const QString twin = sharpTwinPath(path); !twin.isEmpty()) {
        if (QImage sharp = readPicture(twin, most * 2); !sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return readPicture(path, most, ratio);
}

QString sharpTwinPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= path.lastIndexOf(u'/') + 1)
        return {};
    const QString twin = path.first(dot) + QStringLiteral("@2x") + path.sliced(dot);
    return QFileInfo(twin).isFile() ? twin : QString();
}

bool isSharpTwin(const QString &folder, const QString &fileName)
{
    const QString plain = words::plainTwinName(fileName);
    return !plain.isEmpty() && QFileInfo::exists(folder + u'/' + plain);
}

QImage readWordPicture(const QString &path) { return readScreenPicture(path, {kWordPictureMax, kWordPictureMax}); }

void markUnusable(const QString &path)
{
    const QFileInfo file(path);
    unusableFiles()[file.path()].insert(file.fileName());
    warnLeftOut(file.fileName(), texts::leftOut({{}, words::LeftOut::Unreadable, 0}));
}

bool isKnownUnusable(const QString &path)
{
    const QFileInfo file(path);
    return unusableFiles().value(file.path()).contains(file.fileName());
}

QSet<QString> unusableNamesIn(const QString &folder) { return unusableFiles().value(QDir::cleanPath(folder)); }

QPixmap loadWordPicture(const QString &path)
{
    const QImage image = readWordPicture(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString findImageFile(const QString &fileName) { return findImageFile(QStringList{fileName}); }

QString findImageFile(const QStringList &fileNames)
{
    // Name by name, each in every folder: a teacher's own cé.gif serves
    // beside the shipped tiles, and a capital group image anywhere comes
    // before a small one.
    const QStringList folders = startup::dataFolders();
    for (const QString &name : fileNames) {
        for (const QString &folder : folders) {
            if (QFileInfo(folder + u'/' + name).isFile())
                return folder + u'/' + name;
        }
    }
    // A folder copied through a system that changed the letter case of
    // names (CB.GIF), or stored them decomposed (a cé.gif made on a Mac).
    // Each folder is listed once, however many names are asked for.
    QList<QStringList> listings;
    for (const QString &folder : folders)
        listings << QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : fileNames) {
        for (qsizetype i = 0; i < folders.size(); ++i) {
            for (const QString &candidate : listings.at(i)) {
                if (sameNameOtherCase(candidate.normalized(QString::NormalizationForm_C), name))
                    return folders.at(i) + u'/' + candidate;
            }
        }
    }
    return {};
}

} // namespace assets
