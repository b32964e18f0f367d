/*
 * Draws each word list as a checkable picture card and lays the cards out in a grid of up to three
 * per row inside a given area. The buttons share one QButtonGroup, so checking one unchecks the
 * others. The constructor checks the first enabled card, and chosenFolder reads the folder of
 * whichever card is checked at the time it is called.
 */
#include "ListChooser.h"

#include "assets/PictureFiles.h"
#include "platform/Label.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace welcome {

namespace {

constexpr int kGap = 12;
constexpr int kNameHeight = 26;
constexpr int kMostPerRow = 3;
constexpr QColor kCard(255, 255, 255, 235);
constexpr QColor kChosen(255, 200, 0);
constexpr QColor kText(40, 40, 60);

} // namespace

ListButton::ListButton(const assets::WordList &list, QWidget *parent)
    : QAbstractButton(parent), m_list(list)
{
    setCheckable(true);
    // A list that cannot be played gives a disabled button: it cannot be clicked, and the chooser
    // passes over it when it picks the first card to check.
    setEnabled(list.playable());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(list.name);
    setFont(platform::layoutFont(QStringLiteral("Andika"), 13, true));
    if (!list.cover.isEmpty())
        m_cover = assets::readScreenPicture(list.cover, {assets::kWordPictureMax, assets::kWordPictureMax});
}

void ListButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 3-pixel inset keeps the 6-pixel chosen outline inside the widget, since the pen
    // straddles the path by 3 pixels on each side.
    const QRectF card = QRectF(rect()).adjusted(3, 3, -3, -3);
    QPainterPath shape;
    shape.addRoundedRect(card, 12, 12);
    p.fillPath(shape, kCard);
    if (isChecked()) {
        p.setPen(QPen(kChosen, 6));
        p.drawPath(shape);
    } else if (hasFocus()) {
        p.setPen(QPen(kChosen, 2, Qt::DashLine));
        p.drawPath(shape);
    }
    // Greyed out: a list with too few pictures is seen but cannot be chosen.
    if (!isEnabled())
        p.setOpacity(0.35);
    const QRect pictureArea = rect().adjusted(8, 8, -8, -8 - kNameHeight);
    if (!m_cover.isNull()) {
        const QSizeF size = QSizeF(m_cover.size()) / m_cover.devicePixelRatio();
        // Scales down only, never up, and keeps the aspect ratio. A 240×180 cover at ratio 2 is
        // 120×90 logical pixels; in a 104×104 area, fit is min(1, 0.867, 1.156) = 0.867, so it is
        // drawn at 104×78, centred.
        const double fit = std::min({1.0, pictureArea.width() / size.width(), pictureArea.height() / size.height()});
        QRectF target(QPointF(), size * fit);
        target.moveCenter(QRectF(pictureArea).center());
        p.drawImage(target, isEnabled() ? m_cover : m_cover.convertToFormat(QImage::Format_Grayscale8));
    }
    p.setPen(kText);
    p.setFont(font());
    const QRect nameArea(0, height() - kNameHeight - 6, width(), kNameHeight);
    p.drawText(nameArea.adjusted(6, 0, -6, 0), Qt::AlignCenter,
               p.fontMetrics().elidedText(m_list.name, Qt::ElideRight, nameArea.width() - 12));
}

ListChooser::ListChooser(const QList<assets::WordList> &lists, const QRect &area, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(area);
    const int count = int(lists.size());
    const int columns = std::min(count, kMostPerRow);
    const int rows = (count + kMostPerRow - 1) / kMostPerRow;
    // Large buttons for a few lists, smaller ones for many, all in the area.
    const int width = (area.width() - (columns - 1) * kGap) / std::max(columns, 1);
    // The height is a square picture area plus the name strip, unless the rows run out of height
    // first. With 4 lists in a 385×310 area there are 2 rows, the width is (385−24)/3 = 120 and
    // the height is min(146, 149) = 146.
    const int height = std::min(width + kNameHeight, (area.height() - (rows - 1) * kGap) / std::max(rows, 1));
    for (int i = 0; i < count; ++i) {
        auto *button = new ListButton(lists.at(i), this);
        button->setGeometry((i % kMostPerRow) * (width + kGap), (i / kMostPerRow) * (height + kGap), width, height);
        m_group.addButton(button);
        m_buttons << button;
    }
    // Only an enabled button is checked. If every list is too small, none is checked and
    // chosenFolder returns an empty string.
    for (ListButton *button : m_buttons) {
        if (button->isEnabled()) {
            button->setChecked(true);
            break;
        }
    }
}

QString ListChooser::chosenFolder() const
{
    const auto *chosen = static_cast<ListButton *>(m_group.checkedButton());
    return chosen ? chosen->list().folder : QString();
}

} // namespace welcome
