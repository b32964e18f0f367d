// The picture choice: a click on a word picture fixes the round's word and
// lets the picture fly down, left and down again into the pot.
#include "WordRules.h"
#include "frmOberflaeche.h"

void frmOberflaeche::picBilder_Click(int Index)
{
    intBildTop = qint16(picBilder[Index]->y());
    intBildLeft = qint16(picBilder[Index]->x());
    Timer1->setTag(QString::number(Index));
    Timer1->setEnabled(true);
    for (intI = 0; intI < kPictures; ++intI) {
        if (intI != Index)
            picBilder[intI]->setEnabled(false);
        picBilder[intI]->hide();
    }
    picBilder[Index]->show();
    flbOrdner->setListIndex(picBilder[Index]->tag().toInt());
    strWort = rules::wordFromFileName(flbOrdner->fileName()).value_or(QString());
    picBilder[Index]->setEnabled(false);
}

void frmOberflaeche::Timer1_Timer()
{
    platform::PictureBox *picture = picBilder[Timer1->tag().toInt()];
    const int left = picture->x();
    const int top = picture->y();
    if (left < 70) {
        // final descent onto the pot
        intFallTop = qint16(top + 15);
        picture->move(left, intFallTop);
    } else if (top > 151) {
        // across to the pot
        intBildLeft = qint16(intBildLeft - 10);
        picture->move(intBildLeft, top);
    } else {
        // first descent; a picture above the row (never laid out so) falls
        // too instead of hanging in the air
        intBildTop = qint16(intBildTop + 15);
        picture->move(left, intBildTop);
    }
    if (picture->y() >= 400) {
        tmrBox->setEnabled(true);
        Timer1->setEnabled(false);
    }
}
