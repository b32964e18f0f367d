/*
 * setUpWindowScale runs before the application object exists. It reads QT_SCALE_FACTOR, measures
 * the screen and picks the scale. Unless that scale is 1, it writes the product into
 * QT_SCALE_FACTOR and saves the old value in g_systemScaleVariable. windowScaleApplied, called
 * once the application object exists, puts the old value back. The remaining functions report the
 * result and give the screen's pixel ratio.
 */
#include "WindowScale.h"

#include "ScaleRule.h"
#include "ScreenArea.h"

#include "platform/Log.h"
#include "texts/ProgramTexts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>

namespace scaling {

namespace {

const char kScaleVariable[] = "QT_SCALE_FACTOR";
// No value means there is nothing to restore; an empty byte array means the variable was unset
// before.
std::optional<QByteArray> g_systemScaleVariable;

} // namespace

WindowScale setUpWindowScale(int argc, char *argv[], std::optional<double> chosen)
{
    bool ok = false;
    double system = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
    // An unreadable or non-positive QT_SCALE_FACTOR counts as 1.
    if (!ok || system <= 0)
        system = 1;
    const std::optional<ScreenArea> area = usableScreenArea(argc, argv, system);
    // Without a screen, the empty size makes fittedScale return 1 and makes scaleThatFits keep the
    // chosen scale.
    const QSizeF available = area ? area->layout : QSizeF();
    WindowScale result;
    result.fitted = !chosen;
    result.scale = chosen ? scaling::scaleThatFits(*chosen, available) : scaling::fittedScale(available);
    // Set only when a chosen scale was lowered.
    if (chosen && result.scale != *chosen)
        result.tooLarge = chosen;
    if (area)
        result.screen = area->pixels;
    // At scale 1 the environment is left untouched and nothing is saved, so windowScaleApplied
    // then does nothing.
    if (result.scale == 1)
        return result;
    // Qt multiplies its global factor with each screen's own.
    g_systemScaleVariable = qEnvironmentVariableIsSet(kScaleVariable) ? std::optional(qgetenv(kScaleVariable))
                                                                       : std::optional(QByteArray());
    // Example: a system scale of 1.5 and a game scale of 1.25 give 1.875.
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
        // Reset, so a second call changes nothing.
        g_systemScaleVariable.reset();
    }
}

void tellLoweredScale(const WindowScale &scale)
{
    if (!scale.tooLarge)
        return;
    const QString line = texts::scaleLowered(*scale.tooLarge, scale.screen, scale.scale);
    if (lcWindow().isInfoEnabled())
        qCInfo(lcWindow).noquote() << line;
    else
        QTextStream(stderr) << "plimbaro: " << line << '\n';
}

QString scaleReport(const WindowScale &scale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("scale %1 without a screen").arg(scale.scale);
    // The board in screen pixels: 800 x 600 times the device pixel ratio, which includes the
    // game's scale once it has been applied.
    const QSize board = (scaling::kBoardSize * screen->devicePixelRatio()).toSize();
    // As measured before the scale was applied: the application's own area
    // is rounded to whole layout pixels.
    const QSize area = scale.screen.isEmpty()
                           ? (QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio()).toSize()
                           : scale.screen;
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

// Any ratio above 1, such as 1.25, loads the @2x pictures.
int pictureRatio() { return screenRatio() > 1 ? 2 : 1; }

} // namespace scaling
