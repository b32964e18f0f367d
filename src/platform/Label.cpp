#include "Label.h"

#include "ClickTracker.h"

#include <QFontMetrics>

namespace platform {

QFont layoutFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

Label::Label(QWidget *parent, const QString &text, const QFont &font, const QColor &colour) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
    setAutoFillBackground(false);
    setText(text);
    connect(new ClickTracker(this), &ClickTracker::clicked, this, &Label::clicked);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}

void Label::setCaption(const QString &text)
{
    setText(text);
    if (m_autoSize)
        resize(sizeHint().width(), height()); // Left, Top and height stay
}

void Label::setTextShrunkToFit(const QString &text)
{
    if (!m_fullFont)
        m_fullFont = font();
    QFont fitted = *m_fullFont;
    const int room = contentsRect().width();
    while (QFontMetrics(fitted).horizontalAdvance(text) > room && fitted.pointSizeF() > 6)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    setFont(fitted);
    setText(text);
}

void setUpFonts()
{
    // The layouts are measured for these faces. Arial resolves to Liberation
    // Sans through fontconfig; "MS Sans Serif" has no alias and would fall to
    // a much wider face.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace platform
