#pragma once
// The parental gate: a link of the splash screen leaves the game only after
// an adult's step. A small window in front of the splash screen asks, in
// words, for a three-digit number to be typed in digits; only that number and
// a click on "Öffnen" open the link. A wrong try empties the box and draws
// a new number. "Zurück", half a minute without the right number, or the
// splash screen leading on close the gate and open nothing.
#include "AnswerField.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace links {

class frmTor : public platform::Form {
    Q_OBJECT
public:
    // `owner` is the window the gate stands in front of and blocks.
    frmTor(QWidget *owner, const QString &target);

    // Shows the gate, modal, and returns at once: the owner's own timers run
    // on while it is open.
    void showGate();
    // Closes the gate without opening anything.
    void closeUnopened();

    // The gate standing in front of `owner`, if one is open.
    static frmTor *openGateOf(QWidget *owner);

    QString target() const { return m_target; }
    // The number the gate asks for now.
    int number() const { return m_number; }

    platform::Label *lblFrage = nullptr;
    AnswerField *txtZahl = nullptr;
    platform::Button *cmdOeffnen = nullptr;
    platform::Button *cmdZurueck = nullptr;
    platform::Timer *tmrZu = nullptr;

    static constexpr int kOpenForMs = 30'000;

    // Tests fix the numbers the gates ask for.
    static void seedNumbers(quint32 seed);

private:
    void askAnew();
    void cmdOeffnen_Click();
    void finish(bool opened);

    QString m_target;
    int m_number = 0;
};

} // namespace links
