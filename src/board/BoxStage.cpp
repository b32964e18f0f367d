// The box stage: the pot shakes, then the word is laid out on letter tiles at
// random slots, one tile per letter or sound group.
#include "WordRules.h"
#include "frmOberflaeche.h"

#include "assets/TileImages.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "speech/Speaker.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kShakeFrames = 81;
}

void frmOberflaeche::tmrBox_Timer()
{
    // One frame of the shake per tick, so it lasts the same on every machine.
    if (m_shakeFramesLeft == 0) {
        platform::PictureBox *chosen = picBilder[Timer1->tag().toInt()];
        chosen->hide();
        const float left = float(width()) / 2 - float(chosen->width()) / 2;
        chosen->move(int(std::nearbyint(left)), 50);
        for (int frame = 1; frame <= 3; ++frame)
            m_frames[frame - 1] = assets::loadFramePicture(frame);
        m_shakeFramesLeft = kShakeFrames;
    }
    const int frame = int(platform::randomUniform() * 3 + 1);
    if (!m_frames[frame - 1].isNull()) // a missing frame: the pot keeps what it shows
        picBox[0]->setPicture(m_frames[frame - 1]);
    if (--m_shakeFramesLeft > 0)
        return;

    picBox[0]->move(0, 416);
    tmrBox->setEnabled(false);
    strWort = rules::dropTrailingDigit(strWort);
    layOutTiles();
    showLines(true);
    picBilder[Timer1->tag().toInt()]->show();
    speech::say(strWort);
}

// While the tiles lie out, a click on the pot says the word again; before
// and after it does nothing.
void frmOberflaeche::picBox_Click(int)
{
    const bool tilesOut = std::any_of(picLetter.begin(), picLetter.end(),
                                      [this](platform::PictureBox *tile) { return tile->isVisibleTo(this); });
    if (tilesOut && bytPos <= strWort.size())
        speech::say(strWort);
}

// Each unit of the word goes onto a free tile among the first L, L being the
// word's length, chosen uniformly among the free ones.
void frmOberflaeche::layOutTiles()
{
    const int length = int(strWort.size());
    QStringList logged;
    for (const rules::TileUnit &unit : rules::splitIntoUnits(strWort)) {
        QList<int> free;
        for (int slot = 0; slot < length && slot < kTiles; ++slot) {
            if (!picLetter[slot]->isVisibleTo(this))
                free.append(slot);
        }
        const int slot = free.at(int(platform::randomUniform() * float(free.size())));
        picLetter[slot]->setPicture(assets::tileImage(unit));
        picLetter[slot]->setTag(unit.letters);
        picLetter[slot]->show();
        logged << QString::number(slot) + u'=' + unit.letters;
    }
    qCDebug(lcGame).noquote() << QStringLiteral("tiles \"%1\": %2").arg(strWort, logged.join(u' '));
}
