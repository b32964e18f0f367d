#pragma once
// The game board: five word pictures, the pot, the letter tiles and the
// answer row. The layout is built here; each step of a round has its own
// file beside this one (RoundCycle, PictureChoice, BoxStage, SpellingCheck),
// and the round's state and rules live in Round, without widgets.
#include "BoardLayout.h"
#include "Round.h"

#include "assets/FileList.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

#include <QElapsedTimer>
#include <QList>

#include <array>

namespace board {

class frmOberflaeche : public platform::Form {
    Q_OBJECT
public:
    frmOberflaeche();

    // Controls, named as in the layout.
    std::array<platform::PictureBox *, kPictures> picBilder{};
    std::array<platform::PictureBox *, 1> picBox{};
    std::array<platform::PictureBox *, kTiles> picLetter{};
    platform::Label *lblPunkte = nullptr;
    platform::Button *cmdWeiter = nullptr;
    platform::Line *Line1 = nullptr;
    platform::Line *Line2 = nullptr;
    platform::Line *Line3 = nullptr;
    platform::Line *Line4 = nullptr;
    platform::Timer *Timer1 = nullptr;
    platform::Timer *tmrBox = nullptr;
    platform::Timer *tmrGleiten = nullptr; // moves correct tiles into the answer row

    // The picture folder's files, drawn from each round.
    assets::FileList flbOrdner;
    // Left in the answer row where the next correct tile is parked.
    qint16 intZielLeft = kAnswerRowStart;

    const Round &round() const { return m_round; }

    // Handlers, in the order a round runs.
    void NeueRunde();
    void cmdWeiter_Click();
    void picBilder_Click(int Index);
    void Timer1_Timer();
    void tmrBox_Timer();
    void picBox_Click(int Index); // the pot says the word again
    void picLetter_Click(int Index);
    void tmrGleiten_Timer();

protected:
    void Form_Load() override;

private:
    void drawPictures();
    void setScoreText();
    void showInScoreLabel(const QString &text);
    void layOutTiles();
    void showLines(bool visible);
    void praiseWord();
    bool isDoubleClickThroughFeedback(int Index);

    Round m_round;
    // The pot's three shake frames, read when the shake starts.
    std::array<QPixmap, 3> m_frames;
    // Correct tiles on their way to their reserved place in the answer row.
    struct Glide {
        platform::PictureBox *tile;
        QPoint at;
        QPoint target;
    };
    QList<Glide> m_glides;
    QElapsedTimer m_glideClock;
};

} // namespace board
