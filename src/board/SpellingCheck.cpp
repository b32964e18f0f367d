// The spelling check: each tile click is judged against the word; a correct
// tile is booked at once and glides into the answer row, a wrong one is
// marked by the red window and counted.
#include "Module1.h"
#include "WordRules.h"
#include "frmOberflaeche.h"

#include "platform/Log.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "speech/Speaker.h"

#include <cmath>

namespace {
constexpr double kGlideSpeed = 600.0; // pixels per second
}

void frmOberflaeche::picLetter_Click(int Index)
{
    platform::PictureBox *tile = picLetter[Index];
    const QString tag = tile->tag();
    const bool correct = rules::isCorrectClick(tag, strWort, bytPos);
    if (correct) {
        // The tile's place in the row is reserved now, so a quick next click
        // is judged against the next letter while this tile still moves.
        m_glides.append({tile, QPoint(intZielLeft, kAnswerRowTop)});
        intZielLeft = qint16(std::nearbyint(intZielLeft + tile->width() + 5.0));
        Module1::countUp(Module1::bytPunkte);
        tile->setEnabled(false);
        // From now on a click on the tile, in flight or parked, goes to
        // whatever lies beneath it: often the next tile the child wants.
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        bytPos = quint8(bytPos + tag.size());
        setScoreText();
        if (bytPos == strWort.size() + 1)
            m_wordComplete = true;
        if (!tmrGleiten->isEnabled()) {
            m_glideClock.start();
            tmrGleiten->setEnabled(true);
        }
    } else {
        Form::load<frmFehler>(this)->showModal();
        Module1::countUp(Module1::bytFehler);
        setScoreText();
    }
    qCDebug(lcGame).noquote() << QStringLiteral("click %1 \"%2\" %3: Fehler %4, Richtige %5")
                                     .arg(QString::number(Index), tag,
                                          correct ? QStringLiteral("correct") : QStringLiteral("wrong"),
                                          QString::number(Module1::bytFehler), QString::number(Module1::bytPunkte));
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
    int budget = qMax(1, int(std::lround(kGlideSpeed * qMin(seconds, 0.1))));
    for (auto it = m_glides.begin(); it != m_glides.end();) {
        platform::PictureBox *tile = it->tile;
        QPoint at = tile->pos();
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
        tile->move(at);
        it = (at == it->target) ? m_glides.erase(it) : it + 1;
    }
    if (!m_glides.isEmpty())
        return;
    tmrGleiten->setEnabled(false);
    if (!m_wordComplete)
        return;
    m_wordComplete = false;
    speech::say(strWort);
    Form::load<frmRichtig>(this)->showModal();
    cmdWeiter->setEnabled(true);
    cmdWeiter->show();
}
