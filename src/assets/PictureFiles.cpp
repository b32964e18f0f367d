#include "PictureFiles.h"

#include "words/FileNameWord.h"
#include "platform/Log.h"
#include "platform/Program.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace assets {

QString pictureFolder() { return platform::programFolder() + QStringLiteral("/bilder"); }

QString framePicturePath(int frame)
{
    return findProgramImage(QStringLiteral("0%1.gif").arg(frame));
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

QString findProgramImage(const QString &fileName) { return findProgramImage(QStringList{fileName}); }

QString findProgramImage(const QStringList &fileNames)
{
    const QString folder = platform::programFolder();
    for (const QString &name : fileNames) {
        if (QFileInfo(folder + u'/' + name).isFile())
            return folder + u'/' + name;
    }
    // A folder copied through a system that changed the letter case of
    // names, or stored them decomposed (a cé.gif made on a Mac).
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : fileNames) {
        for (const QString &candidate : files) {
            if (candidate.normalized(QString::NormalizationForm_C).compare(name, Qt::CaseInsensitive) == 0)
                return folder + u'/' + candidate;
        }
    }
    return {};
}

} // namespace assets
