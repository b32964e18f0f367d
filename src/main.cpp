// Plimbaro: a spelling game for children in their first school year.
#include "assets/PictureFolderCheck.h"
#include "platform/Fatal.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "screens/frmSplash.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::title());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(platform::kVersionMajor)
                                            .arg(platform::kVersionMinor)
                                            .arg(platform::kVersionRevision));
    // The program ends when its last window is unloaded, not before.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpFonts();
    // A fixed seed replays the same draws, so a game that went wrong can be
    // played again step by step.
    if (const QByteArray seed = qgetenv("PLIMBARO_SEED"); !seed.isEmpty())
        platform::seedRandom(seed.toUInt());

    platform::runGuarded([] {
        // A bad picture folder is reported to the teacher before a child
        // has typed a name.
        assets::checkPictureFolder();
        platform::Form::load<frmSplash>()->showPlain();
    });
    return QApplication::exec();
}
