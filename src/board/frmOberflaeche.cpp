#include "frmOberflaeche.h"

#include "ScorePlace.h"

#include "assets/StoredPictures.h"
#include "assets/TileImages.h"
#include "platform/Fatal.h"

namespace board {

using platform::guarded;

namespace {
const QColor kSystemWindow(255, 255, 255);   // system colour 5, the window background
const QColor kScoreBlue(128, 128, 255);      // &H00FF8080&
const QColor kLineColour(0, 12, 3);          // &H00030C00&
const QColor kButtonYellow(255, 255, 0);     // &H0000FFFF&
} // namespace

frmOberflaeche::frmOberflaeche() : Form(QStringLiteral("frmOberflaeche"), 800, 600)
{
    setWindowTitle(QStringLiteral("Plimbaro"));
    setWindowIcon(assets::pencilIcon());
    setBackgroundColour(Qt::white);
    setBackgroundPicture(assets::boardScene());

    // Drawn on the board's surface, beneath every windowed control.
    lblPunkte = new platform::Label(this, QString(), platform::layoutFont(QStringLiteral("Arial"), 18, true), kScoreBlue);
    lblPunkte->setGeometry(kScoreLeft, kScoreTop, 1, 29);
    lblPunkte->setAutoSize(true);
    lblPunkte->resize(lblPunkte->width(), 29);
    Line1 = new platform::Line(this, {48, 264}, {752, 264}, kLineColour);
    Line2 = new platform::Line(this, {48, 192}, {48, 264}, kLineColour);
    Line3 = new platform::Line(this, {752, 192}, {48, 192}, kLineColour);
    Line4 = new platform::Line(this, {752, 264}, {752, 192}, kLineColour);

    // Windowed controls, back to front: pictures, box, tiles, button.
    for (int i = 0; i < kPictures; ++i) {
        picBilder[i] = new platform::PictureBox(this, i, {QPoint(kPictureLefts[i], kPictureTop), kPictureSize}, kSystemWindow);
        connect(picBilder[i], &platform::PictureBox::clicked, this, guarded([this](int index) { picBilder_Click(index); }));
    }
    picBox[0] = new platform::PictureBox(this, 0, {kPotHome, kPotSize}, kSystemWindow);
    picBox[0]->setPicture(assets::boxPicture());
    connect(picBox[0], &platform::PictureBox::clicked, this, guarded([this](int index) { picBox_Click(index); }));
    tmrBox = new platform::Timer(picBox[0], 20);
    connect(tmrBox, &platform::Timer::tick, this, guarded([this] { tmrBox_Timer(); }));

    for (int i = 0; i < kTiles; ++i) {
        picLetter[i] = new platform::PictureBox(this, i, QRect(kTileSlots[i], kTileBoxSize), assets::kTileGround);
        picLetter[i]->hide();
        connect(picLetter[i], &platform::PictureBox::clicked, this, guarded([this](int index) {
                    if (!isDoubleClickThroughFeedback(index))
                        picLetter_Click(index);
                }));
    }

    // In the beginners' typeface the tiles are drawn in; an arrow on each
    // "zu Runde N", the way out on the last round's "Ende".
    cmdWeiter = new platform::Button(this, QStringLiteral("zu Runde 2"),
                                     platform::layoutFont(QStringLiteral("Andika"), kNextButtonPoints, true), kButtonYellow);
    cmdWeiter->setGeometry(kNextButton);
    cmdWeiter->setPicture(assets::nextRoundPicture(), kNextButtonPicture);
    cmdWeiter->setPictureFor(QStringLiteral("Ende"), assets::exitPicture());
    cmdWeiter->setEnabled(false);
    cmdWeiter->hide();
    connect(cmdWeiter, &QPushButton::clicked, this, guarded([this] { cmdWeiter_Click(); }));

    Timer1 = new platform::Timer(this, 50);
    connect(Timer1, &platform::Timer::tick, this, guarded([this] { Timer1_Timer(); }));
    // About 60 steps a second, so a gliding tile moves smoothly.
    tmrGleiten = new platform::Timer(this, 16);
    connect(tmrGleiten, &platform::Timer::tick, this, guarded([this] { tmrGleiten_Timer(); }));

    // The game is played with the mouse; only the button can take the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    cmdWeiter->setFocusPolicy(Qt::StrongFocus);

    centreOnScreen();
}

void frmOberflaeche::showLines(bool visible)
{
    for (platform::Line *line : {Line1, Line2, Line3, Line4})
        line->setVisible(visible);
}

void frmOberflaeche::showInScoreLabel(const QString &text)
{
    lblPunkte->setCaption(text);
    lblPunkte->move(scoreLabelLeft(lblPunkte->width(), width()), lblPunkte->y());
}

} // namespace board
