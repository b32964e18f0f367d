#include "PictureFiles.h"

#include "words/FileNameWord.h"
#include "platform/Log.h"
#include "platform/Program.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace assets {

namespace {
bool holdsAFile(const QString &folder) { return QDirIterator(folder, QDir::Files).hasNext(); }
} // namespace

QStringList pictureFoldersTried()
{
    QStringList folders;
    for (const QString &data : platform::dataFolders())
        folders << data + QStringLiteral("/bilder");
    return folders;
}

QString pictureFolder()
{
    // A teacher's own folder replaces the shipped set rather than mixing
    // with it: the first folder with a file in it is the one.
    const QStringList tried = pictureFoldersTried();
    for (const QString &folder : tried) {
        if (holdsAFile(folder))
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
    const rules::NameReading reading = rules::readFileName(fileName);
    if (reading.leftOut == rules::LeftOut::No)
        return true;
    warnLeftOut(fileName, rules::leftOutText(reading));
    return false;
}

QImage readWordPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true); // photos from a camera stand upright
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kWordPictureMax || size.height() > kWordPictureMax))
        reader.setScaledSize(size.scaled(kWordPictureMax, kWordPictureMax, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.width() > kWordPictureMax || image.height() > kWordPictureMax) // readers that cannot scale
        return image.scaled(kWordPictureMax, kWordPictureMax, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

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
    const QStringList folders = platform::dataFolders();
    for (const QString &name : fileNames) {
        for (const QString &folder : folders) {
            if (QFileInfo(folder + u'/' + name).isFile())
                return folder + u'/' + name;
        }
    }
    // A folder copied through a system that changed the letter case of
    // names, or stored them decomposed (a cé.gif made on a Mac).
    for (const QString &name : fileNames) {
        for (const QString &folder : folders) {
            const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
            for (const QString &candidate : files) {
                if (candidate.normalized(QString::NormalizationForm_C).compare(name, Qt::CaseInsensitive) == 0)
                    return folder + u'/' + candidate;
            }
        }
    }
    return {};
}

} // namespace assets
