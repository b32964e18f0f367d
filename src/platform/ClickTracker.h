#pragma once
// Turns a press and a release of the left mouse button on the same widget
// into one click, the way a child expects a click to work. The mouse events
// are consumed, so a click never reaches the window behind the widget.
#include <QObject>

class QWidget;

namespace platform {

class ClickTracker : public QObject {
    Q_OBJECT
public:
    explicit ClickTracker(QWidget *widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    bool m_pressed = false;
};

} // namespace platform
