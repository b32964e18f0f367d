/*
 * Builds the name entry window at fixed pixel positions: a name box that is cleaned as the child
 * types, the Weiter and X buttons, and a ListChooser. The chooser is built only when no list is
 * fixed yet and the picture folder holds more than one list. Weiter checks the name, stores it and
 * the checked list in Module1, unloads this window and shows the board modally. A refused name
 * instead clears the box and flashes it. A single list is stored already at construction.
 */
#include "frmStart.h"

#include "assets/PictureFiles.h"
#include "assets/StoredPictures.h"
#include "board/frmOberflaeche.h"
#include "platform/Fatal.h"
#include "platform/Log.h"
#include "session/Module1.h"
#include "speech/Guidance.h"

#include "ChildName.h"

#include <QTimer>
#include <QValidator>

using platform::guarded;
using platform::layoutFont;

namespace welcome {

namespace {

// The lists' buttons: right of the wizard, under the name box, above Weiter.
constexpr QRect kListArea(400, 160, 385, 310);
constexpr int kBlinkMs = 200;
// Each tick counts down from 6, and odd counts colour the box. It is coloured at 5, 3 and 1 and
// cleared at 4, 2 and 0, where the timer stops: 6 × 200 ms = 1.2 s.
constexpr int kBlinkSteps = 6; // on and off three times

// Keeps out of the box what may not be in a name, typed or pasted.
class NameFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString cleaned = welcome::cleanedName(input);
        if (cleaned != input) {
            // The cursor goes to the length of the cleaned text that stood before it, capped at
            // the whole cleaned length, so it stays just after the last kept character.
            pos = qMin(int(welcome::cleanedName(input.left(pos)).size()), int(cleaned.size()));
            input = cleaned;
        }
        // Always Acceptable: the text is corrected in place rather than refused.
        return Acceptable;
    }
};

} // namespace

frmStart::frmStart() : Form(QStringLiteral("frmStart"), 800, 600)
{
    setWindowTitle(QStringLiteral("Anmeldung"));
    setWindowIcon(assets::pencilIcon());
    setBackgroundPicture(assets::startScene());

    txtName = new QLineEdit(this);
    txtName->setGeometry(488, 96, 297, 45);
    txtName->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 24));
    txtName->setValidator(new NameFilter(txtName));

    cmdOK = new platform::Button(this, QStringLiteral("Weiter"), layoutFont(QStringLiteral("MS Sans Serif"), 18),
                                 QColor(255, 255, 0));
    cmdOK->setGeometry(648, 480, 137, 29);
    // The default button: Enter in the text box clicks it.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, guarded([this] { cmdOK_Click(); }));

    Label1 = new platform::Label(this, QStringLiteral("Willkommen beim Plimbaro..."),
                                 layoutFont(QStringLiteral("Arial"), 27.75, true), Qt::white);
    Label1->setGeometry(16, 16, 777, 57);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = new platform::Label(this, QStringLiteral("Name:"), layoutFont(QStringLiteral("MS Sans Serif"), 24), Qt::black);
    Label2->setGeometry(384, 104, 97, 33);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdAbbr = new platform::Button(this, QStringLiteral("X"), layoutFont(QStringLiteral("MS Sans Serif"), 12, true),
                                   QColor(255, 0, 0));
    cmdAbbr->setGeometry(8, 536, 25, 25);
    connect(cmdAbbr, &QPushButton::clicked, this, guarded([this] { cmdAbbr_Click(); }));

    // A list fixed by the teacher, or the only one, is no choice.
    if (Module1::strListe.isEmpty()) {
        // With no lists at all, neither branch runs: Module1::strListe stays empty and no chooser
        // is made.
        const QList<assets::WordList> lists = assets::wordLists(assets::pictureFolder());
        if (lists.size() == 1)
            chooseList(lists.first());
        else if (lists.size() > 1)
            offerLists(lists);
    }

    // Tab order: the name box, then each list button, then Weiter, then X.
    QWidget *previous = txtName;
    if (lstListen) {
        for (QWidget *button : lstListen->buttons()) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, cmdOK);
    setTabOrder(cmdOK, cmdAbbr);
    txtName->setFocus();
    centreOnScreen();
}

void frmStart::Form_Load()
{
    speech::guide(speech::Cue::NameEntry);
    if (lstListen)
        speech::guide(speech::Cue::ChooseList);
}

void frmStart::offerLists(const QList<assets::WordList> &lists)
{
    lstListen = new ListChooser(lists, kListArea, this);
    QStringList offered;
    for (const assets::WordList &list : lists)
        offered << QStringLiteral("\"%1\"%2").arg(platform::printable(list.name), list.playable() ? "" : " too small");
    qCDebug(lcGame).noquote() << QStringLiteral("lists offered: ") + offered.join(QStringLiteral(", "));
}

void frmStart::chooseList(const assets::WordList &list)
{
    Module1::strListe = list.folder;
    qCDebug(lcGame).noquote() << QStringLiteral("list \"%1\"").arg(platform::printable(list.name));
}

void frmStart::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // Focus is set again on every show, so the name box has it whenever the window appears.
    txtName->setFocus();
}

void frmStart::cmdOK_Click()
{
    const std::optional<QString> name = welcome::acceptedName(txtName->text());
    if (!name) {
        txtName->setText(QString());
        txtName->setFocus();
        speech::guide(speech::Cue::NameMissing);
        blinkNameBox();
        return;
    }
    Module1::strName = *name;
    // The group is exclusive, so at most one button is checked. With none checked,
    // Module1::strListe keeps whatever it held.
    if (lstListen) {
        for (const ListButton *button : lstListen->buttons()) {
            if (button->isChecked())
                chooseList(button->list());
        }
    }
    unload();
    // Returns when the game is over and its last window has gone.
    Form::load<board::frmOberflaeche>()->showModal();
}

void frmStart::cmdAbbr_Click() { unload(); }

void frmStart::blinkNameBox()
{
    // Three flashes in a bit more than a second; a second Weiter meanwhile
    // starts them again.
    auto *blink = txtName->findChild<QTimer *>(QStringLiteral("blink"));
    // The timer lives on the name box and is found by its object name. Repeated Weiter clicks
    // therefore reuse one timer and restart its count, instead of starting a second timer.
    if (!blink) {
        blink = new QTimer(txtName);
        blink->setObjectName(QStringLiteral("blink"));
        blink->setInterval(kBlinkMs);
        connect(blink, &QTimer::timeout, txtName, [this, blink] {
            const int left = blink->property("left").toInt() - 1;
            blink->setProperty("left", left);
            txtName->setStyleSheet(left % 2 == 1 ? QStringLiteral("QLineEdit { background: #ffe14d; }") : QString());
            if (left <= 0)
                blink->stop();
        });
    }
    blink->setProperty("left", kBlinkSteps);
    blink->start();
}

} // namespace welcome
