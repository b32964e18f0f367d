#pragma once
// The name entry screen: the child types a first name and goes on to the
// board with "Weiter"; "X" closes the screen without a game.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"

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

    void cmdOK_Click();
    void cmdAbbr_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;

private:
    // Weiter without a name: the box flashes, so the child sees where to type.
    void blinkNameBox();
};

} // namespace welcome
