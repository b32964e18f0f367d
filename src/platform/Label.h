#pragma once
// A label: plain text, never markup (a child's name is shown exactly as
// typed), transparent over the window's picture, with a click.
#include <QLabel>

#include <optional>

namespace platform {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &text, const QFont &font, const QColor &colour);

    // With AutoSize on the label widens to the right as its text grows.
    void setAutoSize(bool on);
    void setCaption(const QString &text);
    // Shows the text in the label's own font, or smaller where it would not
    // fit the label's width otherwise: nothing of it is cut off.
    void setTextShrunkToFit(const QString &text);

signals:
    void clicked();

private:
    bool m_autoSize = false;
    std::optional<QFont> m_fullFont; // the layout's font, before any shrinking
};

// A font by the name and point size the layouts give ("Arial", 18, bold).
QFont layoutFont(const QString &family, double points, bool bold = false);
// Maps the layouts' font names to faces this system has; once per program,
// shared by the program and the tests.
void setUpFonts();

} // namespace platform
