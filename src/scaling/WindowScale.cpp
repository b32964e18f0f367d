#include "WindowScale.h"

#include "ScaleRule.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace scaling {

namespace {

const char kScaleVariable[] = "QT_SCALE_FACTOR";
std::optional<QByteArray> g_systemScaleVariable;

// The screen the game opens on, in layout pixels at the system's scale. Qt
// tells it only through an application object, so one is made for the look
// and removed again before the game's own.
QSizeF availableScreenArea(int argc, char *argv[])
{
    // The look must leave the arguments as they are for the game's own
    // application object.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QGuiApplication look(count, arguments.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->availableGeometry().size()) : QSizeF();
}

} // namespace

WindowScale setUpWindowScale(int argc, char *argv[], std::optional<double> chosen)
{
    WindowScale result;
    result.fitted = !chosen;
    result.scale = chosen ? *chosen : rules::fittedScale(availableScreenArea(argc, argv));
    if (result.scale == 1)
        return result;
    // Qt multiplies its global factor with each screen's own.
    bool ok = false;
    double system = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
    if (!ok || system <= 0)
        system = 1;
    g_systemScaleVariable = qEnvironmentVariableIsSet(kScaleVariable) ? std::optional(qgetenv(kScaleVariable))
                                                                       : std::optional(QByteArray());
    qputenv(kScaleVariable, QByteArray::number(system * result.scale, 'g', 6));
    return result;
}

void windowScaleApplied()
{
    if (g_systemScaleVariable) {
        if (g_systemScaleVariable->isEmpty())
            qunsetenv(kScaleVariable);
        else
            qputenv(kScaleVariable, *g_systemScaleVariable);
        g_systemScaleVariable.reset();
    }
}

QString scaleReport(const WindowScale &scale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("scale %1 without a screen").arg(scale.scale);
    const double ratio = screen->devicePixelRatio();
    const QSize board = (rules::kBoardSize * ratio).toSize();
    const QSize area = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
    return QStringLiteral("scale %1 %2: board %3 x %4 on screen %5 x %6")
        .arg(QString::number(scale.scale), scale.fitted ? QStringLiteral("fitted") : QStringLiteral("chosen"),
             QString::number(board.width()), QString::number(board.height()), QString::number(area.width()),
             QString::number(area.height()));
}

double screenRatio()
{
    // The screen's own ratio: the application's is never below 1. No screen
    // at all for --check, which runs without a window system.
    const bool windows = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *screen = windows ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1;
}

int pictureRatio() { return screenRatio() > 1 ? 2 : 1; }

} // namespace scaling
