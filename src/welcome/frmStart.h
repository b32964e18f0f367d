#pragma once
// The name entry screen: the child types a first name, picks a word list
// by its picture where there are several, and goes on to the board with
// "Weiter"; "X" closes the screen without a game.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include "ListChooser.h"

#include <QLineEdit>

namespace welcome {

class frmStart : public platform::Form {
    Q_OBJECT
public:
    frmStart();

    QLineEdit *txtName = nullptr;
    platform::Button *cmdOK = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    platform::Button *cmdAbbr = nullptr;
    // The word lists to choose from; none when there is only one, or the
    // teacher fixed the list.
    ListChooser *lstListen = nullptr;

    void cmdOK_Click();
    void cmdAbbr_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;

private:
    // The lists as picture buttons; logged as `lists offered: "A", "B" too small`.
    void offerLists(const QList<assets::WordList> &lists);
    // The rounds draw from this list; logged as `list "NAME"`.
    void chooseList(const assets::WordList &list);
    // Weiter without a name: the box flashes, so the child sees where to type.
    void blinkNameBox();
};

} // namespace welcome
