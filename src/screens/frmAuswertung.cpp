#include "frmAuswertung.h"

#include "assets/StoredPictures.h"
#include "platform/Fatal.h"
#include "platform/Log.h"
#include "records/Recording.h"
#include "platform/SystemColours.h"
#include "platform/Units.h"
#include "session/Module1.h"
#include "speech/Guidance.h"

using platform::kButtonText;
using platform::kHighlightText;
using platform::layoutFont;

namespace screens {

namespace {

// "E N D E": the whole width of the top, 732 x 48, above the first label
// (at 120), over the earlier thin bar, so a click on that still ends.
constexpr QRectF kEndeTwips(0, 0, 10980, 720);
constexpr QSize kEndePicture(36, 36);
constexpr double kEndePoints = 16;
const QColor kEndeFace(255, 255, 0); // the yellow of the board's button

platform::Label *label(QWidget *parent, const QString &text, const QFont &font, const QColor &colour, const QRectF &twips)
{
    auto *l = new platform::Label(parent, text, font, colour);
    platform::setTwipsRect(l, twips);
    return l;
}
} // namespace

frmAuswertung::frmAuswertung() : Form(QStringLiteral("frmAuswertung"), 732, 579)
{
    setWindowTitle(QStringLiteral("Auswertung"));
    setWindowIcon(assets::pencilIcon());
    setBackgroundPicture(assets::evaluationScene());

    const QFont big = layoutFont(QStringLiteral("Arial"), 27.75);
    const QFont stat = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);
    lblEnde1 = label(this, QStringLiteral("Du hast es geschafft,"), big, kButtonText, {120, 1800, 5895, 735});
    // Still the bar across the top, now tall and yellow like the board's
    // button, with the door a child knows from the board's "Ende".
    cmdEnde = new platform::Button(this, QStringLiteral("E N D E"), layoutFont(QStringLiteral("Andika"), kEndePoints, true),
                                   kEndeFace);
    platform::setTwipsRect(cmdEnde, kEndeTwips);
    cmdEnde->setPicture(assets::exitPicture(), kEndePicture);
    connect(cmdEnde, &QPushButton::clicked, this, platform::guarded([this] { cmdEnde_Click(); }));
    lblStat1 = label(this, QString(), stat, kHighlightText, {3240, 6600, 5175, 375});
    Label1 = label(this, QStringLiteral("erzielte Punkte:"), stat, kHighlightText, {360, 6600, 2655, 375});
    Label2 = label(this, QStringLiteral("aufgetretene Fehler:"), stat, kHighlightText, {360, 7200, 2775, 495});
    lblStat2 = label(this, QString(), stat, kHighlightText, {3240, 7200, 5295, 495});
    lblEnde2 = label(this, QString(), big, kButtonText, {120, 2760, 7215, 1215});
    cmdEnde->setDefault(true);
    cmdEnde->setFocus();
    // Opened without an owner once the board is gone: centred on the screen.
    centreOnScreen();
}

void frmAuswertung::Form_Load()
{
    // A long name in wide letters is set smaller rather than cut off.
    lblEnde2->setTextShrunkToFit(Module1::strName + QStringLiteral(" !!!"));
    lblStat1->setText(QString::number(Module1::bytPunkte));
    lblStat2->setText(QString::number(Module1::bytFehler));
    // One arg() call: a name like "Tom%1" is text, never a placeholder.
    qCDebug(lcGame).noquote() << QStringLiteral("evaluation \"%1\": Richtige %2, Fehler %3")
                                     .arg(platform::printable(Module1::strName), QString::number(Module1::bytPunkte),
                                          QString::number(Module1::bytFehler));
    speech::guide(speech::Cue::Evaluation, Module1::strName);
    records::gameEvaluated(Module1::bytPunkte, Module1::bytFehler);
}

void frmAuswertung::cmdEnde_Click() { unload(); }

} // namespace screens
