#pragma once
// The smaller controls of the game's windows: a coloured push button, a
// straight line and a timer that never overlaps its own ticks.
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace platform {

// A push button with a coloured face (the yellow "Weiter", the red "X"),
// and a picture beside its caption for a child who cannot read yet.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget *parent, const QString &caption, const QFont &font, const QColor &face = QColor());

    // The picture beside every caption, drawn at this many layout pixels.
    void setPicture(const QIcon &picture, QSize size);
    // A caption with a picture of its own: the board's button shows a door
    // on "Ende" where it shows an arrow on "zu Runde 3". The caption is set
    // by whoever runs the round, so the picture follows it when painted.
    void setPictureFor(const QString &caption, const QIcon &picture);
    // The picture shown with the current caption.
    QIcon picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHash<QString, QIcon> m_pictureFor;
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
