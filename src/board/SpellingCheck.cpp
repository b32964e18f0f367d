// The spelling check: each tile click is judged against the word; a correct
// tile is booked at once and glides into the answer row, a wrong one is
// marked by the red window and counted.
#include "frmOberflaeche.h"

#include "platform/Log.h"
#include "records/Recording.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "session/Module1.h"
#include "speech/Guidance.h"
#include "speech/Speaker.h"
#include "speech/TileSounds.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace board {

void frmOberflaeche::picLetter_Click(int Index)
{
    const QString expected = m_round.expectedLetters();
    const Verdict verdict = m_round.click(Index);
    if (verdict == Verdict::Ignored)
        return;
    platform::PictureBox *tile = picLetter[Index];
    const QString letters = m_round.tileAt(Index)->unit.letters;
    // Right or wrong, the child hears the tile's sound, and so why it fits or not.
    speech::saySound(letters);
    if (verdict == Verdict::Correct) {
        // The tile's place in the row is reserved now, so a quick next click
        // is judged against the next letter while this tile still moves.
        m_glides.append({tile, tile->pos(), QPoint(intZielLeft, kAnswerRowTop)});
        intZielLeft = qint16(std::nearbyint(intZielLeft + tile->width() + double(kAnswerGap)));
        Module1::countUp(Module1::bytPunkte);
        tile->setEnabled(false);
        // From now on a click on the tile, in flight or parked, goes to
        // whatever lies beneath it: often the next tile the child wants.
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        setScoreText();
        if (!tmrGleiten->isEnabled()) {
            m_glideClock.start();
            tmrGleiten->setEnabled(true);
        }
    } else {
        speech::guide(speech::Cue::TryAgain);
        Form::load<screens::frmFehler>(this)->showModal();
        Module1::countUp(Module1::bytFehler);
        setScoreText();
    }
    qCDebug(lcGame).noquote() << QStringLiteral("click %1 \"%2\" %3: Fehler %4, Richtige %5")
                                     .arg(QString::number(Index), letters,
                                          verdict == Verdict::Correct ? QStringLiteral("correct") : QStringLiteral("wrong"),
                                          QString::number(Module1::bytFehler), QString::number(Module1::bytPunkte));
    // After the click's log line, so that a round the record holds is in the log whole.
    records::tileClicked(letters, expected, verdict == Verdict::Correct);
    if (m_round.phase() == Phase::Spelt)
        records::wordSpelt();
}

// A child double-clicks the red window: the first click closes it, the
// second lands on the tile beneath. Where that tile is wrong, the click is
// not counted, so one mistake brings one red window.
bool frmOberflaeche::isDoubleClickThroughFeedback(int Index)
{
    if (m_round.judge(Index) != Verdict::Wrong
        || !screens::FeedbackWindow::closedWithin(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        return false;
    qCDebug(lcGame).noquote() << QStringLiteral("click %1 \"%2\" not counted: double click through a closed window")
                                     .arg(QString::number(Index), m_round.tileAt(Index)->unit.letters);
    return true;
}

void frmOberflaeche::setScoreText()
{
    showInScoreLabel(QStringLiteral("Fehler: ") + QString::number(Module1::bytFehler) + QStringLiteral("     Richtige: ")
                     + QString::number(Module1::bytPunkte));
}

// Moves every booked tile on: straight up to the answer row, then sideways to
// its place, at the same speed whatever the machine.
void frmOberflaeche::tmrGleiten_Timer()
{
    const double seconds = m_glideClock.restart() / 1000.0;
    const int budget = qMax(1, int(std::lround(kGlideSpeed * qMin(seconds, kGlideLongestTick))));
    for (auto it = m_glides.begin(); it != m_glides.end();) {
        QPoint &at = it->at;
        int step = budget;
        const int up = qMin(step, at.y() - it->target.y());
        if (up > 0) {
            at.ry() -= up;
            step -= up;
        }
        if (at.y() == it->target.y() && step > 0) {
            const int dx = it->target.x() - at.x();
            at.rx() += dx > 0 ? qMin(dx, step) : qMax(dx, -step);
        }
        it->tile->move(at);
        it = (at == it->target) ? m_glides.erase(it) : it + 1;
    }
    if (!m_glides.isEmpty())
        return;
    tmrGleiten->setEnabled(false);
    if (m_round.phase() == Phase::Spelt)
        praiseWord();
}

// Once the last tile has landed: the word again, the green window, and the
// button to the next round.
void frmOberflaeche::praiseWord()
{
    m_round.praised();
    speech::guide(speech::Cue::WordRight);
    speech::say(m_round.strWort());
    Form::load<screens::frmRichtig>(this)->showModal();
    cmdWeiter->setEnabled(true);
    cmdWeiter->show();
    const bool lastRound = Module1::intRunde + 1 == Module1::bytRunden;
    speech::guide(lastRound ? speech::Cue::LastRound : speech::Cue::NextRound);
}

} // namespace board
