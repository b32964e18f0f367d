/*
 * Picks at most one hint for a picture's file name. The checks run in turn: a HEIC or HEIF suffix,
 * then a camera or messenger prefix, then a small first letter. The first check that matches
 * decides the hint.
 */
#include "FileNameHint.h"

#include <QFileInfo>

namespace texts {

namespace {

// How cameras, phones and messengers name their pictures.
bool isCameraName(const QString &fileName)
{
    // The prefixes match regardless of case.
    for (const char *start : {"IMG_", "DSC_", "DSCN", "PXL_", "WhatsApp Image", "Screenshot"})
        if (fileName.startsWith(QLatin1String(start), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

std::optional<QString> fileNameHint(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("heic") || extension == QLatin1String("heif"))
        return QStringLiteral("wird nicht gelesen – als JPG speichern");
    if (isCameraName(fileName))
        return QStringLiteral("Kameraname – bitte nach dem Wort benennen");
    // An empty name gets no hint. "img_0042.jpg" gets the camera hint, because that check comes
    // first, and never the small-letter one.
    if (!fileName.isEmpty() && fileName.at(0).isLower())
        return QStringLiteral("Nomen schreibt man groß – absichtlich klein?");
    return std::nullopt;
}

} // namespace texts
