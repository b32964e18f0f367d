#include "Backdrop.h"

#include "platform/TaskbarHint.h"
#include "startup/Program.h"

#include <QGuiApplication>
#include <QScreen>

namespace screens {

Backdrop::Backdrop()
{
    // Beneath every other window and never focused: the game's windows stay
    // on top of it and keep the keyboard.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                   | Qt::WindowDoesNotAcceptFocus);
    setWindowTitle(startup::title());
    setObjectName(QStringLiteral("backdrop"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(24, 22, 38));
    setPalette(p);
    setAutoFillBackground(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void Backdrop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::keepOutOfTaskbar(this);
}

} // namespace screens
