// The round cycle: the board's load, the set-up of each round with its draw
// of five word pictures, and the next-round button.
#include "Random.h"
#include "frmOberflaeche.h"

#include "assets/PictureFiles.h"
#include "assets/PictureFolderCheck.h"
#include "assets/WordLists.h"
#include "platform/Log.h"
#include "records/Recording.h"
#include "screens/frmAuswertung.h"
#include "session/Module1.h"
#include "speech/Guidance.h"

#include <QDir>

#include <algorithm>

namespace board {

void frmOberflaeche::Form_Load()
{
    Module1::intRunde = -1;
    Module1::bytFehler = 0;
    Module1::bytPunkte = 0;
    showInScoreLabel(QStringLiteral("Hallo ") + Module1::strName);
    const QString folder = Module1::strListe.isEmpty() ? assets::firstPlayableList() : Module1::strListe;
    records::gameStarted(Module1::strName, QDir(folder).dirName());
    NeueRunde();
    Module1::bytRunden = kRounds;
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
    m_round.start();
    intZielLeft = kAnswerRowStart;
    tmrGleiten->setEnabled(false);
    m_glides.clear();

    // The click on "Ende" sets up one more round only to close the board: no
    // draw then, so nothing in the picture folder can cost the child the
    // evaluation.
    if (Module1::bytRunden == 0 || Module1::intRunde < Module1::bytRunden) {
        drawPictures();
        records::roundStarted(Module1::intRunde + 1);
        speech::guide(speech::Cue::ChoosePicture);
    }

    for (int slot = 0; slot < kPictures; ++slot)
        picBilder[slot]->move(kPictureLefts[slot], picBilder[slot]->y());
    for (int tile = 0; tile < kTiles; ++tile) {
        picLetter[tile]->move(kTileSlots[tile]);
        picLetter[tile]->hide();
        picLetter[tile]->setEnabled(true);
        picLetter[tile]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

namespace {

// The index of the r-th file among n that is not in `shown`: the same chance
// for each as drawing again until a new one comes, but bounded.
int notShownYet(int r, QList<int> shown)
{
    std::sort(shown.begin(), shown.end());
    for (int taken : shown) {
        if (taken <= r)
            ++r;
    }
    return r;
}

} // namespace

// Draws five different files of the word list into the five slots, each
// slot uniformly among the files not shown yet. A file that turns out not to
// be a usable picture is left out for the rest of the game and that slot is
// drawn again among the rest: each bad file costs one look at its header.
void frmOberflaeche::drawPictures()
{
    const QString folder = Module1::strListe.isEmpty() ? assets::firstPlayableList() : Module1::strListe;
    flbOrdner.setAccept([unusable = assets::unusableNamesIn(folder)](const QString &path, const QString &name) {
        return !unusable.contains(name) && !assets::isSharpTwin(path, name) && assets::isWordPictureName(name);
    });
    flbOrdner.setPath(folder);

    QList<int> shown;
    while (shown.size() < kPictures) {
        const int n = flbOrdner.count();
        if (n < kPictures)
            throw assets::tooFewPictures(flbOrdner.path());
        const int index = notShownYet(int((n - shown.size()) * randomUniform()), shown);
        const QString path = flbOrdner.path() + u'/' + flbOrdner.fileName(index);
        const QPixmap picture = assets::loadWordPicture(path);
        if (picture.isNull()) {
            assets::markUnusable(path);
            flbOrdner.removeFile(index);
            // The last file of the list took the bad one's index.
            std::replace(shown.begin(), shown.end(), n - 1, index);
            continue;
        }
        picBilder[shown.size()]->setPicture(picture);
        shown.append(index);
    }

    QStringList names;
    for (int index : shown)
        names << flbOrdner.fileName(index);
    m_round.offer(names);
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
        Form::load<screens::frmAuswertung>()->showModal();
    }
}

} // namespace board
