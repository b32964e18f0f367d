#pragma once
// The game board: five word pictures, the pot, the letter tiles and the
// answer row. The layout is built here; each step of a round has its own
// file beside this one (RoundCycle, PictureChoice, BoxStage, SpellingCheck).
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <array>

class frmOberflaeche : public platform::Form {
    Q_OBJECT
public:
    frmOberflaeche();

    static constexpr int kPictures = 5;
    static constexpr int kTiles = 12;
    static constexpr int kAnswerRowTop = 200;
    static constexpr int kAnswerRowStart = 64;
    // Each tile's cell on the 4 x 3 grid, by tile index.
    static const std::array<QPoint, kTiles> kTileSlots;
    static const std::array<int, kPictures> kPictureLefts;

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
    platform::FileList *flbOrdner = nullptr;
    platform::Timer *Timer1 = nullptr;
    platform::Timer *tmrBox = nullptr;
    platform::Timer *tmrGleiten = nullptr; // moves correct tiles into the answer row

    // Board values.
    QString strWort;
    quint8 bytPos = 1;
    qint16 intZielLeft = kAnswerRowStart;
    quint8 bytI = 0;
    qint16 intBildTop = 0;
    qint16 intBildLeft = 0;
    qint16 intFallTop = 0;
    qint16 intI = 0;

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

    // Shake animation: frames still to show, and the three frames read once.
    int m_shakeFramesLeft = 0;
    std::array<QPixmap, 3> m_frames;
    // Correct tiles on their way to their reserved place in the answer row.
    struct Glide {
        platform::PictureBox *tile;
        QPoint target;
    };
    QList<Glide> m_glides;
    QElapsedTimer m_glideClock;
    bool m_wordComplete = false;
};
