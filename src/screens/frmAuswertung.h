#pragma once
// The evaluation screen that closes a game: the child's name and the counts
// of correct and wrong tile clicks; "E N D E" ends the program.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace screens {

class frmAuswertung : public platform::Form {
    Q_OBJECT
public:
    frmAuswertung();

    platform::Label *lblEnde1 = nullptr;
    platform::Button *cmdEnde = nullptr;
    platform::Label *lblStat1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    platform::Label *lblStat2 = nullptr;
    platform::Label *lblEnde2 = nullptr;

    void cmdEnde_Click();

protected:
    void Form_Load() override;
};

} // namespace screens
