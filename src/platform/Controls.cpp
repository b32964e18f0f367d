/*
 * Button paints its icon from a caption-to-picture table so the picture follows whatever caption
 * it carries; Line is a filled widget spanning two points and letting clicks through; Timer relays
 * timeout as tick only when no tick is already running.
 */
#include "Controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

Button::Button(QWidget *parent, const QString &caption, const QFont &font, const QColor &face)
    : QPushButton(caption, parent)
{
    setFont(font);
    setAutoDefault(false);
    // An invalid colour keeps the platform style; otherwise a style sheet paints the face, the
    // face darkened by factor 120 while pressed, and a thicker border on focus.
    if (face.isValid()) {
        setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #404040;"
                                     " border-radius: 3px; }"
                                     "QPushButton:pressed { background-color: %2; }"
                                     "QPushButton:focus { border: 2px solid #202020; }")
                          .arg(face.name(), face.darker(120).name()));
    }
}

void Button::setPicture(const QIcon &picture, QSize size)
{
    setIcon(picture);
    setIconSize(size);
}

void Button::setPictureFor(const QString &caption, const QIcon &picture)
{
    m_pictureFor.insert(caption, picture);
    update();
}

// Falls back to the icon set by setPicture when the current caption has no picture of its own.
QIcon Button::picture() const { return m_pictureFor.value(text(), icon()); }

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = picture();
    painter.drawControl(QStyle::CE_PushButton, option);
}

Line::Line(QWidget *parent, QPoint from, QPoint to, const QColor &colour) : QWidget(parent)
{
    // Both end points are included: from (10,5) to (10,40) gives a widget 1 wide and 36 high at
    // (10,5).
    setGeometry(qMin(from.x(), to.x()), qMin(from.y(), to.y()), qAbs(to.x() - from.x()) + 1, qAbs(to.y() - from.y()) + 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Timer::Timer(QObject *parent, int intervalMs) : QTimer(parent)
{
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        if (m_inTick)
            return;
        m_inTick = true;
        emit tick();
        m_inTick = false;
    });
}

void Timer::setEnabled(bool on)
{
    if (on)
        start();
    else
        stop();
}

} // namespace platform
