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

} // namespace startup
