/*
 * Digit-only answer box for the gate. The constructor limits its length and the characters it
 * accepts. keyPressEvent empties the box on any key that writes a non-digit and swallows the paste
 * shortcut. The two mouse handlers swallow middle-button presses and releases before QLineEdit
 * sees them.
 */
#include "AnswerField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace links {

AnswerField::AnswerField(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(3);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void AnswerField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool digit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
    // A key that writes anything other than one digit clears the box instead of being ignored:
    // typing "3", "a", "4", "7" leaves "47". Backspace and Delete still edit normally.
    if (!text.isEmpty() && !editing && !digit) {
        clear();
        event->accept();
        return;
    }
    // Keys without text (arrows, Shift) move the cursor or do nothing.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the X selection on Linux: not here.
void AnswerField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void AnswerField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace links
