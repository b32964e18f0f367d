#pragma once
// The smaller controls of the game's windows: a coloured push button, a
// straight line and a timer that never overlaps its own ticks.
#include <QPushButton>
#include <QTimer>

namespace platform {

// A push button with a coloured face (the yellow "Weiter", the red "X").
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget *parent, const QString &caption, const QFont &font, const QColor &face = QColor());
};

// A one-pixel line from one point to another, horizontal or vertical.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, QPoint from, QPoint to, const QColor &colour);
};

// A timer whose tick handler never runs twice at once: a tick that falls due
// while the previous one is still running (in a yield or a modal window) is
// skipped.
class Timer : public QTimer {
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);
    // Switched on, the first tick comes one interval later.
    void setEnabled(bool on);
    bool isEnabled() const { return isActive(); }

signals:
    void tick();

private:
    bool m_inTick = false;
};

} // namespace platform
