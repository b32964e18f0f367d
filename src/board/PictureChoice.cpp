// The picture choice: a click on a word picture fixes the round's word and
// lets the picture fly down, left and down again into the pot.
#include "frmOberflaeche.h"

namespace board {

void frmOberflaeche::picBilder_Click(int Index)
{
    if (!m_round.choose(Index, picBilder[Index]->pos()))
        return;
    Timer1->setEnabled(true);
    for (int slot = 0; slot < kPictures; ++slot) {
        if (slot != Index)
            picBilder[slot]->setEnabled(false);
        picBilder[slot]->hide();
    }
    picBilder[Index]->show();
    picBilder[Index]->setEnabled(false);
}

void frmOberflaeche::Timer1_Timer()
{
    picBilder[m_round.chosenSlot()]->move(m_round.flyStep());
    if (m_round.phase() == Phase::Shaking) {
        tmrBox->setEnabled(true);
        Timer1->setEnabled(false);
    }
}

} // namespace board
