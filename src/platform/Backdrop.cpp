#include "Backdrop.h"

#include "Program.h"
#include "TaskbarHint.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

Backdrop::Backdrop()
{
    // Beneath every other window and never focused: the game's windows stay
    // on top of it and keep the keyboard.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                   | Qt::WindowDoesNotAcceptFocus);
    setWindowTitle(title());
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
    keepOutOfTaskbar(this);
}

} // namespace platform
