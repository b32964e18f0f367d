#include "frmSplash.h"

#include "frmStart.h"

#include "links/frmTor.h"
#include "platform/ClickTracker.h"
#include "platform/Fatal.h"
#include "platform/SystemColours.h"
#include "platform/Units.h"
#include "speech/Guidance.h"
#include "startup/Program.h"

#include <QKeyEvent>
#include <QMouseEvent>

using platform::guarded;

namespace welcome {

ClickFrame::ClickFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    connect(new platform::ClickTracker(this), &platform::ClickTracker::clicked, this, &ClickFrame::clicked);
}

QString creditsText()
{
    // The two runs of blanks keep room on the second line for the link
    // controls that show the schools' names.
    return QStringLiteral("Dieses Programm entstand in einem Unterrichtsprojekt von Schülerinnen und Schülern der Klasse IT3")
           + QString(38, u' ') + QStringLiteral("in Kooperation mit der") + QString(44, u' ') + QStringLiteral(".  ");
}

QString contactAddress()
{
    return QStringLiteral("Lindenallee 17\r47199 Velmor\rz. Hd. Herrn Dr. Brisko");
}

QString descriptionText()
{
    return QStringLiteral("Ein Sprachlernprogramm für Grundschulen\r\r1. Schuljahr");
}

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(startup::kVersionMajor)
        .arg(startup::kVersionMinor)
        .arg(startup::kVersionRevision);
}

QString asDisplayedLines(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}


namespace {
constexpr double kInnerWidth = 9840;
constexpr double kInnerHeight = 7125;

platform::Label *label(QWidget *parent, const QString &text, double points, const QRectF &twips, Qt::Alignment align)
{
    auto *l = new platform::Label(parent, text, links::creditsFont(points), platform::kButtonText);
    platform::setTwipsRect(l, twips);
    l->setAlignment(align | Qt::AlignTop);
    return l;
}

template <class Link>
Link *link(QWidget *parent, const QRectF &twips)
{
    auto *l = new Link(parent);
    platform::setTwipsRect(l, twips);
    return l;
}
} // namespace

frmSplash::frmSplash()
    : Form(QStringLiteral("frmSplash"), platform::twipsToPixels(kInnerWidth), platform::twipsToPixels(kInnerHeight))
{
    // A splash screen has no title and no icon.
    setWindowTitle(QString());
    setBackgroundColour(platform::kActiveBorder);

    connect(new platform::ClickTracker(this), &platform::ClickTracker::clicked, this, guarded([this] { Form_Click(); }));
    Frame1 = new ClickFrame(this);
    platform::setTwipsRect(Frame1, {120, 120, 9615, 6855});
    connect(Frame1, &ClickFrame::clicked, this, guarded([this] { Frame1_Click(); }));

    lblTitel = label(Frame1, QStringLiteral("Titel"), 39.75, {2160, 240, 6855, 1095}, Qt::AlignHCenter);
    lblErklaerung = label(Frame1, QStringLiteral("Erläuterungen"), 9.75, {1440, 1320, 6135, 1095}, Qt::AlignHCenter);
    lblversion = label(Frame1, QStringLiteral("Version"), 20.25, {2760, 2400, 3735, 495}, Qt::AlignHCenter);
    lblAutoren = label(Frame1, creditsText(), 9.75, {240, 3000, 8775, 495}, Qt::AlignLeft);
    lblAutoren->setWordWrap(true);
    LinkVelmor21 = link<LinkVelmor2>(Frame1, {600, 3240, 2175, 255});
    LinkTarnholt1 = link<LinkTarnholt>(Frame1, {4800, 3240, 2535, 255});
    lblVelmor3 = label(Frame1,
                       QStringLiteral("Die Autoren haben nach bestem Wissen und Gewissen programmiert, übernehmen aber "
                                      "keine Gewähr für eventuelle Fehler. Anregungen und Verbesserungsvorschläge bitte an:"),
                       9.75, {240, 3480, 9135, 615}, Qt::AlignLeft);
    lblVelmor3->setWordWrap(true);
    LinkVelmor1 = link<LinkVelmor>(Frame1, {2880, 4200, 3615, 855});
    lblVelmor2 = label(Frame1, QStringLiteral("Label1"), 9.75, {2880, 5040, 3135, 855}, Qt::AlignLeft);
    MailBrisko1 = link<MailBrisko>(Frame1, {2880, 6240, 3135, 375});

    // Every label leads on, the disclaimer too: it fills the middle of the
    // screen, where a child clicks first.
    connect(lblTitel, &platform::Label::clicked, this, guarded([this] { lblTitel_Click(); }));
    connect(lblErklaerung, &platform::Label::clicked, this, guarded([this] { lblErklaerung_Click(); }));
    connect(lblversion, &platform::Label::clicked, this, guarded([this] { lblversion_Click(); }));
    connect(lblAutoren, &platform::Label::clicked, this, guarded([this] { lblAutoren_Click(); }));
    connect(lblVelmor3, &platform::Label::clicked, this, guarded([this] { lblVelmor3_Click(); }));
    connect(lblVelmor2, &platform::Label::clicked, this, guarded([this] { lblVelmor2_Click(); }));

    // Named as in the layout, for the log and the tests.
    const std::pair<QObject *, const char *> names[] = {
        {Frame1, "Frame1"},         {lblTitel, "lblTitel"},           {lblErklaerung, "lblErklaerung"},
        {lblversion, "lblversion"}, {lblAutoren, "lblAutoren"},       {LinkVelmor21, "LinkVelmor21"},
        {LinkTarnholt1, "LinkTarnholt1"}, {lblVelmor3, "lblVelmor3"}, {LinkVelmor1, "LinkVelmor1"},
        {lblVelmor2, "lblVelmor2"}, {MailBrisko1, "MailBrisko1"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    Timer1 = new platform::Timer(this, 60000);
    connect(Timer1, &platform::Timer::tick, this, guarded([this] { Timer1_Timer(); }));

    // Key preview: the window sees every key first, whichever control has the focus.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);

    centreOnScreen();
}

void frmSplash::Form_Load()
{
    Timer1->setEnabled(true);
    // Single precision and unrounded, as the layout was made. The Lefts are
    // taken from the window's inner width but lie in the frame, so the
    // centred controls sit 120 twips right of the window's centre.
    const float inner = float(kInnerWidth);
    auto width = [](QWidget *w) { return float(platform::twipsRect(w).width()); };
    platform::setTwipsLeft(lblTitel, (inner - width(lblTitel)) / 2);
    platform::setTwipsLeft(lblErklaerung, (inner - width(lblErklaerung)) / 2);
    platform::setTwipsLeft(LinkVelmor1, (inner - width(LinkVelmor1)) / 2);
    platform::setTwipsLeft(lblVelmor2, platform::twipsRect(LinkVelmor1).left());
    platform::setTwipsLeft(lblversion, (inner - width(lblversion)) / 2);
    platform::setTwipsLeft(MailBrisko1, platform::twipsRect(LinkVelmor1).left());
    platform::setTwipsTop(MailBrisko1, float(platform::twipsRect(lblVelmor2).height())
                                           + float(platform::twipsRect(lblVelmor2).top()));
    lblVelmor2->setText(asDisplayedLines(contactAddress()));
    lblTitel->setText(startup::title());
    lblErklaerung->setText(asDisplayedLines(descriptionText()));
    lblversion->setText(versionText());
    speech::guide(speech::Cue::Splash);
}

void frmSplash::leadOn()
{
    // A second key or click already queued behind the first must not open
    // the name entry screen twice.
    if (isUnloaded())
        return;
    // The minute can run out while a link's gate is open: the gate goes
    // first, opening nothing, so the name entry is not left behind it.
    if (links::frmTor *gate = links::frmTor::openGateOf(this))
        gate->closeUnopened();
    // The name entry screen opens first, so a window stays loaded throughout.
    Form::load<frmStart>()->showPlain();
    Timer1->setEnabled(false);
    unload();
}

void frmSplash::Timer1_Timer() { leadOn(); }
void frmSplash::Form_Click() { leadOn(); }
void frmSplash::Form_KeyPress(int) { leadOn(); }
void frmSplash::Frame1_Click() { leadOn(); }
void frmSplash::lblTitel_Click() { leadOn(); }
void frmSplash::lblErklaerung_Click() { leadOn(); }
void frmSplash::lblversion_Click() { leadOn(); }
void frmSplash::lblAutoren_Click() { leadOn(); }
void frmSplash::lblVelmor3_Click() { leadOn(); }
void frmSplash::lblVelmor2_Click() { leadOn(); }

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Only keys that produce a character: Enter and Escape do, arrows,
        // function keys and Shift do not.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && key->key() != Qt::Key_Delete) {
            const int code = text.at(0).unicode();
            platform::runGuarded([this, code] { Form_KeyPress(code); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

} // namespace welcome
