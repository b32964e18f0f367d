#pragma once
// The splash screen, the program's first window: title, purpose, version,
// credits with links to the two schools, a disclaimer and the contact
// address. A click, a key or one minute leads on to the name entry screen;
// a click on a link shows the parental gate in front of it instead.
#include "links/LinkControls.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <QFrame>

namespace welcome {

// The frame round the splash screen's controls; a click on it leads on.
class ClickFrame : public QFrame {
    Q_OBJECT
public:
    explicit ClickFrame(QWidget *parent);

signals:
    void clicked();
};

// The texts of the splash screen, as the program keeps them: lines are
// separated by a carriage return alone.
QString creditsText();
QString contactAddress();
QString descriptionText();
QString versionText();
// A text with "\r" line breaks as a label shows it.
QString asDisplayedLines(const QString &text);


class frmSplash : public platform::Form {
    Q_OBJECT
public:
    frmSplash();

    ClickFrame *Frame1 = nullptr;
    platform::Label *lblTitel = nullptr;
    platform::Label *lblErklaerung = nullptr;
    platform::Label *lblversion = nullptr;
    platform::Label *lblAutoren = nullptr;
    LinkVelmor2 *LinkVelmor21 = nullptr;
    LinkTarnholt *LinkTarnholt1 = nullptr;
    platform::Label *lblVelmor3 = nullptr;
    LinkVelmor *LinkVelmor1 = nullptr;
    platform::Label *lblVelmor2 = nullptr;
    MailBrisko *MailBrisko1 = nullptr;
    platform::Timer *Timer1 = nullptr;

    void Timer1_Timer();
    void Form_Click();
    void Form_KeyPress(int KeyAscii);
    void Frame1_Click();
    void lblTitel_Click();
    void lblErklaerung_Click();
    void lblversion_Click();
    void lblAutoren_Click();
    void lblVelmor3_Click();
    void lblVelmor2_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leadOn();
};

} // namespace welcome
