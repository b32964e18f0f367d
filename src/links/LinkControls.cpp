#include "LinkControls.h"

#include "LinkTarget.h"
#include "frmTor.h"
#include "platform/SystemColours.h"

#include "assets/StoredPictures.h"
#include "platform/ClickTracker.h"
#include "platform/Fatal.h"
#include "platform/Units.h"

#include <QMouseEvent>

namespace links {

LinkImage::LinkImage(QWidget *parent, const QString &file) : QSvgWidget(file, parent)
{
    connect(new platform::ClickTracker(this), &platform::ClickTracker::clicked, this, &LinkImage::clicked);
}

QFont creditsFont(double points)
{
    // Whole-pixel advances: a blank is 4 pixels wide at 9.75 pt, and the
    // runs of blanks in the credits are counted in such blanks.
    QFont font = platform::layoutFont(QStringLiteral("Arial"), points);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

LinkControl::LinkControl(QWidget *parent, const QString &target, double widthTwips, double heightTwips)
    : QWidget(parent), m_target(target)
{
    platform::setTwipsRect(this, {0, 0, widthTwips, heightTwips});
}

platform::Label *LinkControl::makeLabel(const QString &text, double widthTwips, double heightTwips, bool opaque)
{
    auto *label = new platform::Label(this, text, creditsFont(9.75), platform::kButtonText);
    platform::setTwipsRect(label, {0, 0, widthTwips, heightTwips});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (opaque) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, platform::kButtonFace);
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    return label;
}

void LinkControl::openTarget()
{
    // One gate at a time: a click queued behind the first finds it open.
    QWidget *owner = window();
    if (frmTor::openGateOf(owner))
        return;
    platform::Form::load<frmTor>(owner, m_target)->showGate();
}

// Clicks beside the child end here too: the splash screen behind would take
// them as "go on".
void LinkControl::mousePressEvent(QMouseEvent *event) { event->accept(); }
void LinkControl::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void LinkControl::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

} // namespace links

LinkVelmor::LinkVelmor(QWidget *parent) : LinkControl(parent, links::collegeWebAddress(), 3600, 855)
{
    imgLogo = new links::LinkImage(this, assets::logoResource());
    platform::setTwipsRect(imgLogo, {0, 0, 3540, 825});
    imgLogo->setCursor(assets::handCursor());
    imgLogo->setToolTip(target());
    connect(imgLogo, &links::LinkImage::clicked, this, platform::guarded([this] { imgLogo_Click(); }));
}

void LinkVelmor::imgLogo_Click() { openTarget(); }

LinkVelmor2::LinkVelmor2(QWidget *parent) : LinkControl(parent, links::collegeWebAddress(), 2280, 285)
{
    Label1 = makeLabel(QStringLiteral("des Berufskollegs Velmor"), 2295, 255, true);
    // The genitive s makes the name 3 pixels wider than its gap in the
    // credits: a hair less letter spacing keeps the whole name in view.
    QFont tight = Label1->font();
    tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    Label1->setFont(tight);
    Label1->setCursor(assets::handCursor());
    Label1->setToolTip(target());
    connect(Label1, &platform::Label::clicked, this, platform::guarded([this] { Label1_Click(); }));
}

void LinkVelmor2::Label1_Click() { openTarget(); }

LinkTarnholt::LinkTarnholt(QWidget *parent) : LinkControl(parent, links::schoolWebAddress(), 2655, 300)
{
    // The control itself carries ground and cursor; its label lets both show through.
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::kActiveBorder);
    setPalette(p);
    setAutoFillBackground(true);
    setCursor(assets::handCursor());
    Label1 = makeLabel(QStringLiteral("Grundschule Velmor-Tarnholt"), 2655, 255, false);
    Label1->setToolTip(target());
    connect(Label1, &platform::Label::clicked, this, platform::guarded([this] { Label1_Click(); }));
}

void LinkTarnholt::Label1_Click() { openTarget(); }

MailBrisko::MailBrisko(QWidget *parent) : LinkControl(parent, links::contactMailTarget(), 3030, 315)
{
    Label1 = makeLabel(links::contactMailAddress(), 3015, 255, true);
    Label1->setCursor(assets::handCursor());
    Label1->setToolTip(QStringLiteral("mailto: ") + links::contactMailAddress());
    connect(Label1, &platform::Label::clicked, this, platform::guarded([this] { Label1_Click(); }));
}

void MailBrisko::Label1_Click() { openTarget(); }
