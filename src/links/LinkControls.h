#pragma once
// The link controls of the splash screen's credits: each holds one child at
// its top-left corner, a label or the college logo, and a click on that
// child opens a fixed web or mail address once an adult has passed the
// parental gate (frmTor.h). The child keeps its own size when
// the splash screen gives the control another one, and is cut off at the
// control's edge.
#include "platform/Label.h"

#include <QSvgWidget>
#include <QWidget>

namespace links {

// Arial as the credits and the link labels are laid out in.
QFont creditsFont(double points);

// The college logo as a clickable picture.
class LinkImage : public QSvgWidget {
    Q_OBJECT
public:
    LinkImage(QWidget *parent, const QString &file);

signals:
    void clicked();
};

// What the four controls share: a fixed size in twips and a click that never
// reaches the window behind, on the child or beside it.
class LinkControl : public QWidget {
    Q_OBJECT
public:
    // The web or mail address a click on the child opens, behind the gate.
    QString target() const { return m_target; }

protected:
    LinkControl(QWidget *parent, const QString &target, double widthTwips, double heightTwips);
    platform::Label *makeLabel(const QString &text, double widthTwips, double heightTwips, bool opaque);
    // Shows the parental gate for the target in front of this control's window.
    void openTarget();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_target;
};

} // namespace links

// The college logo, linking to the college's web page.
class LinkVelmor : public links::LinkControl {
    Q_OBJECT
public:
    explicit LinkVelmor(QWidget *parent);
    links::LinkImage *imgLogo = nullptr;
    void imgLogo_Click();
};

// The college's name as it continues the credits sentence, same web page.
class LinkVelmor2 : public links::LinkControl {
    Q_OBJECT
public:
    explicit LinkVelmor2(QWidget *parent);
    platform::Label *Label1 = nullptr;
    void Label1_Click();
};

// The primary school's name, linking to the school's web page.
class LinkTarnholt : public links::LinkControl {
    Q_OBJECT
public:
    explicit LinkTarnholt(QWidget *parent);
    platform::Label *Label1 = nullptr;
    void Label1_Click();
};

// The contact address, starting an e-mail.
class MailBrisko : public links::LinkControl {
    Q_OBJECT
public:
    explicit MailBrisko(QWidget *parent);
    platform::Label *Label1 = nullptr;
    void Label1_Click();
};
