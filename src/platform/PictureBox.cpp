#include "PictureBox.h"

#include "ClickTracker.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *parent, int index, const QRect &geometry, const QColor &background)
    : QLabel(parent), m_index(index)
{
    setGeometry(geometry);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, QColor(64, 64, 64)); // the flat border
    setPalette(p);
    setAutoFillBackground(true);
    connect(new ClickTracker(this), &ClickTracker::clicked, this, [this] { emit clicked(m_index); });
}

void PictureBox::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    if (!picture.isNull())
        resize(picture.deviceIndependentSize().toSize() + QSize(2, 2));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // A disabled box (a parked tile, the chosen picture) shows its picture as
    // it is, not greyed out as a disabled label would.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a picture between two screen scales
    painter.drawPixmap(contentsRect().topLeft(), pixmap());
    drawFrame(&painter);
}

} // namespace platform
