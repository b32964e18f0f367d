#pragma once
// The parental gate's answer box: three digits at most, typed. Any other key
// that writes something (a letter, a blank, Enter) empties it, so a child's
// random keys leave the right number in it only when its three digits are the
// last three keys pressed. Nothing arrives by pasting or dropping.
#include <QLineEdit>

namespace links {

class AnswerField : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerField(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace links
