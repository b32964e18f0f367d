#include "PictureFiles.h"

#include "board/WordRules.h"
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
    if (rules::wordFromFileName(fileName))
        return true;
    warnLeftOut(fileName, QStringLiteral("the name gives no word of 1 to 12 letters before a 4-character extension"));
    return false;
}

QPixmap loadWordPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true); // photos from a camera stand upright
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kWordPictureMax || size.height() > kWordPictureMax))
        reader.setScaledSize(size.scaled(kWordPictureMax, kWordPictureMax, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > kWordPictureMax || image.height() > kWordPictureMax) // readers that cannot scale
        return QPixmap::fromImage(image.scaled(kWordPictureMax, kWordPictureMax, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation));
    return QPixmap::fromImage(image);
}

QString findProgramImage(const QString &fileName)
{
    const QString folder = platform::programFolder();
    const QString exact = folder + u'/' + fileName;
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &candidate : files) {
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder + u'/' + candidate;
    }
    return {};
}

} // namespace assets
