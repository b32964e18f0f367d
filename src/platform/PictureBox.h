#pragma once
// A picture box: shows one picture at its top-left corner inside a one-pixel
// flat border. With AutoSize on, putting a picture in makes the box the
// picture's size plus its border, keeping its Left and Top.
#include <QLabel>

namespace platform {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    // `index` is the box's place in its control array; clicks carry it.
    PictureBox(QWidget *parent, int index, const QRect &geometry, const QColor &background);

    int index() const { return m_index; }
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    void setAutoSize(bool on) { m_autoSize = on; }
    bool autoSize() const { return m_autoSize; }
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return pixmap(); }

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QString m_tag;
    bool m_autoSize = true;
};

} // namespace platform
