#pragma once
// A picture box: shows one picture at its top-left corner inside a one-pixel
// flat border. Putting a picture in makes the box the picture's size plus
// its border, keeping its Left and Top.
#include <QLabel>

namespace platform {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    // `index` is the box's place in its control array; clicks carry it.
    PictureBox(QWidget *parent, int index, const QRect &geometry, const QColor &background);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return pixmap(); }

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};

} // namespace platform
