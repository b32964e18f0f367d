#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace startup {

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

bool isPortableCopy(const QString &folder)
{
    // An installed program shares its bin folder with every other program;
    // only pictures of its own beside it make that folder the game's.
    return QFileInfo(folder).fileName() != QLatin1String("bin") || QFileInfo(folder + QStringLiteral("/bilder")).isDir();
}

QStringList dataFolders()
{
    QStringList folders;
    if (isPortableCopy(programFolder()))
        folders << programFolder();
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString title() { return QStringLiteral("Plimbaro"); }

QString programName() { return QStringLiteral("plimbaro"); }

} // namespace startup
