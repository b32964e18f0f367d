// The round cycle: the board's load, the set-up of each round with its draw
// of five word pictures, and the next-round button.
#include "Module1.h"
#include "WordRules.h"
#include "frmOberflaeche.h"

#include "assets/PictureFiles.h"
#include "assets/PictureFolderCheck.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/frmAuswertung.h"

#include <algorithm>

void frmOberflaeche::Form_Load()
{
    Module1::intRunde = -1;
    Module1::bytFehler = 0;
    Module1::bytPunkte = 0;
    showInScoreLabel(QStringLiteral("Hallo ") + Module1::strName);
    NeueRunde();
    Module1::bytRunden = 5;
}

void frmOberflaeche::NeueRunde()
{
    Module1::intRunde += 1;
    cmdWeiter->setText(QStringLiteral("zu Runde ") + QString::number(Module1::intRunde + 2));
    if (Module1::intRunde + 1 == Module1::bytRunden)
        cmdWeiter->setText(QStringLiteral("Ende"));
    cmdWeiter->setEnabled(false);
    cmdWeiter->hide();
    showLines(false);
    bytPos = 1;
    intZielLeft = kAnswerRowStart;
    tmrGleiten->setEnabled(false);
    m_glides.clear();
    m_wordComplete = false;

    // The click on "Ende" sets up one more round only to close the board: no
    // draw then, so nothing in the picture folder can cost the child the
    // evaluation.
    if (Module1::bytRunden == 0 || Module1::intRunde < Module1::bytRunden)
        drawPictures();

    for (int slot = 0; slot < kPictures; ++slot)
        picBilder[slot]->move(kPictureLefts[slot], picBilder[slot]->y());
    for (bytI = 0; bytI < kTiles; ++bytI)
        picLetter[bytI]->move(kTileSlots[bytI]);
    for (bytI = 0; bytI < kTiles; ++bytI) {
        picLetter[bytI]->hide();
        picLetter[bytI]->setEnabled(true);
        picLetter[bytI]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

// Draws five different files of the picture folder into the five slots, each
// slot uniformly among the files not shown yet. A file that turns out not to
// be a usable picture is left out for the rest of the game and that slot is
// drawn again among the rest: each bad file costs one look at its header.
void frmOberflaeche::drawPictures()
{
    const QString folder = assets::pictureFolder();
    flbOrdner->setAccept([unusable = assets::unusableNamesIn(folder)](const QString &path, const QString &name) {
        return !unusable.contains(name) && !assets::isSharpTwin(path, name) && assets::isWordPictureName(name);
    });
    flbOrdner->setPath(folder);

    std::array<int, kPictures> shown{};
    for (bytI = 0; bytI < kPictures;) {
        const int n = flbOrdner->count();
        if (n < kPictures)
            throw assets::tooFewPictures(flbOrdner->path());
        // Pick the r-th of the files not shown yet: the same chance for each
        // as drawing again until a new one comes, but bounded.
        std::array<int, kPictures> taken{};
        std::copy_n(shown.begin(), bytI, taken.begin());
        std::sort(taken.begin(), taken.begin() + bytI);
        int index = int((n - bytI) * platform::randomUniform());
        for (int j = 0; j < bytI; ++j) {
            if (taken[j] <= index)
                ++index;
        }
        flbOrdner->setListIndex(index);
        const QString path = flbOrdner->path() + u'/' + flbOrdner->fileName();
        const QPixmap picture = assets::loadWordPicture(path);
        if (picture.isNull()) {
            assets::markUnusable(path);
            flbOrdner->removeFile(index);
            for (int j = 0; j < bytI; ++j) {
                if (shown[j] == n - 1)
                    shown[j] = index;
            }
            continue;
        }
        picBilder[bytI]->setPicture(picture);
        shown[bytI] = index;
        ++bytI;
    }

    QStringList names;
    for (int slot = 0; slot < kPictures; ++slot) {
        picBilder[slot]->setTag(QString::number(shown[slot]));
        flbOrdner->setListIndex(shown[slot]);
        names << flbOrdner->fileName();
    }
    qCDebug(lcGame).noquote() << QStringLiteral("round %1: %2")
                                     .arg(QString::number(Module1::intRunde + 1), names.join(QStringLiteral(" | ")));
}

void frmOberflaeche::cmdWeiter_Click()
{
    NeueRunde();
    for (int slot = 0; slot < kPictures; ++slot) {
        picBilder[slot]->show();
        picBilder[slot]->setEnabled(true);
    }
    if (Module1::intRunde == Module1::bytRunden) {
        unload();
        Form::load<frmAuswertung>()->showModal();
    }
}
