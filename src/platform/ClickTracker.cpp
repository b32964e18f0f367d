/*
 * Installed as an event filter on its widget, the tracker records a left press and, on the
 * following release inside the widget's rectangle, emits clicked; presses and releases are
 * swallowed either way.
 */
#include "ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform {

ClickTracker::ClickTracker(QWidget *widget) : QObject(widget), m_widget(widget) { widget->installEventFilter(this); }

bool ClickTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Filters see events before the widget does, even on a disabled one.
    if (watched != m_widget || !m_widget->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double click counts as a new press, so its release gives a second click.
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the widget, or after a right press, only clears the press.
        const bool click = m_pressed && mouse->button() == Qt::LeftButton
                           && m_widget->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (click)
            emit clicked();
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
