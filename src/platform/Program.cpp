#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>

namespace platform {

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // applicationFilePath() follows /proc/self/exe, so a symlink to the
    // program still finds the pictures beside the real file.
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
}

void setProgramFolder(const QString &folder) { folderOverride() = QDir::cleanPath(folder); }

QStringList dataFolders()
{
    QStringList folders{programFolder()};
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString title() { return QStringLiteral("Plimbaro"); }

QString programName() { return QStringLiteral("plimbaro"); }

void setUpFonts()
{
    // The layouts are measured for these faces. Arial resolves to Liberation
    // Sans through fontconfig; "MS Sans Serif" has no alias and would fall to
    // a much wider face.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace platform
