// The box stage: the pot shakes, then the word is laid out on letter tiles at
// random slots, one tile per letter or sound group.
#include "Random.h"
#include "frmOberflaeche.h"

#include "assets/TileImages.h"
#include "platform/Log.h"
#include "records/Recording.h"
#include "speech/Speaker.h"

#include <cmath>

namespace board {

void frmOberflaeche::tmrBox_Timer()
{
    // One frame of the shake per tick, so it lasts the same on every machine.
    platform::PictureBox *chosen = picBilder[m_round.chosenSlot()];
    if (m_round.shakeFramesLeft() == kShakeFrames) {
        chosen->hide();
        const float left = float(width()) / 2 - float(chosen->width()) / 2;
        chosen->move(int(std::nearbyint(left)), kChosenPictureTop);
        for (int frame = 1; frame <= 3; ++frame)
            m_frames[frame - 1] = assets::loadFramePicture(frame);
    }
    const int frame = int(randomUniform() * 3 + 1);
    if (!m_frames[frame - 1].isNull()) // a missing frame: the pot keeps what it shows
        picBox[0]->setPicture(m_frames[frame - 1]);
    if (!m_round.shakeOnce())
        return;

    picBox[0]->move(kPotHome);
    tmrBox->setEnabled(false);
    layOutTiles();
    records::tilesShown(m_round.strWort(), m_round.offered().value(m_round.chosenSlot()));
    showLines(true);
    chosen->show();
    speech::say(m_round.strWort());
}

// While the tiles lie out, a click on the pot says the word again; before
// and after it does nothing.
void frmOberflaeche::picBox_Click(int)
{
    if (m_round.phase() == Phase::Spelling)
        speech::say(m_round.strWort());
}

void frmOberflaeche::layOutTiles()
{
    QStringList logged;
    for (const PlacedTile &tile : m_round.layOut(randomUniform)) {
        platform::PictureBox *box = picLetter[tile.slot];
        box->setPicture(assets::tileImage(tile.unit));
        box->show();
        logged << QString::number(tile.slot) + u'=' + tile.unit.letters;
    }
    qCDebug(lcGame).noquote() << QStringLiteral("tiles \"%1\": %2").arg(m_round.strWort(), logged.join(u' '));
}

} // namespace board
