#include "frmTor.h"

#include "LinkTarget.h"
#include "NumberWords.h"
#include "platform/Fatal.h"
#include "platform/Log.h"
#include "platform/SystemColours.h"

#include <QFrame>
#include <QRandomGenerator>

#include <optional>

using platform::guarded;

namespace links {

namespace {
constexpr int kWidth = 400;
constexpr int kHeight = 210;

// The gate's numbers come from the system's chance, or from a fixed seed
// that a test sets so its run is the same every time.
std::optional<QRandomGenerator> &seededNumbers()
{
    static std::optional<QRandomGenerator> numbers;
    return numbers;
}

int drawNumber()
{
    QRandomGenerator *source = seededNumbers() ? &*seededNumbers() : QRandomGenerator::global();
    return int(source->bounded(100, 1000));
}

QString question(const QString &target, int number)
{
    const QString what = target.startsWith(QStringLiteral("mailto:")) ? QStringLiteral("eine E-Mail zu schreiben")
                                                                       : QStringLiteral("die Seite zu öffnen");
    return QStringLiteral("Für Erwachsene: Um %1, geben Sie die Zahl %2 in Ziffern ein.").arg(what, germanNumberWord(number));
}
} // namespace

frmTor::frmTor(QWidget *owner, const QString &target)
    : Form(QStringLiteral("frmTor"), kWidth, kHeight), m_target(target)
{
    // A child window of the owner: it stays in front of it, and keys typed
    // here never pass through the owner's own key handling.
    setParent(owner, windowFlags());
    setWindowTitle(QStringLiteral("Für Erwachsene"));
    setBackgroundColour(platform::kButtonFace);

    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setGeometry(0, 0, kWidth, kHeight);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblFrage = new platform::Label(this, QString(), platform::layoutFont(QStringLiteral("Arial"), 11), platform::kButtonText);
    lblFrage->setGeometry(20, 16, kWidth - 40, 76);
    lblFrage->setWordWrap(true);
    lblFrage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtZahl = new AnswerField(this);
    txtZahl->setFont(platform::layoutFont(QStringLiteral("Arial"), 16, true));
    txtZahl->setGeometry((kWidth - 90) / 2, 100, 90, 40);

    // The buttons take no keyboard focus: Tab and the space bar cannot press
    // them, and Enter presses nothing. Only a click on "Öffnen" tries.
    const QFont buttons = platform::layoutFont(QStringLiteral("Arial"), 11);
    cmdZurueck = new platform::Button(this, QStringLiteral("Zurück"), buttons);
    cmdZurueck->setGeometry(20, 156, 120, 36);
    cmdOeffnen = new platform::Button(this, QStringLiteral("Öffnen"), buttons);
    cmdOeffnen->setGeometry(kWidth - 140, 156, 120, 36);
    for (platform::Button *button : {cmdZurueck, cmdOeffnen})
        button->setFocusPolicy(Qt::NoFocus);
    connect(cmdZurueck, &QPushButton::clicked, this, guarded([this] { finish(false); }));
    connect(cmdOeffnen, &QPushButton::clicked, this, guarded([this] { cmdOeffnen_Click(); }));

    // A gate left alone goes by itself, so the game never waits on it.
    tmrZu = new platform::Timer(this, kOpenForMs);
    connect(tmrZu, &platform::Timer::tick, this, guarded([this] { finish(false); }));

    lblFrage->setObjectName(QStringLiteral("lblFrage"));
    txtZahl->setObjectName(QStringLiteral("txtZahl"));
    cmdOeffnen->setObjectName(QStringLiteral("cmdOeffnen"));
    cmdZurueck->setObjectName(QStringLiteral("cmdZurueck"));

    askAnew();
    // In front of the owner, which the splash screen is centred on as well.
    centreOnScreen();
}

frmTor *frmTor::openGateOf(QWidget *owner)
{
    for (frmTor *gate : owner->findChildren<frmTor *>(Qt::FindDirectChildrenOnly)) {
        if (!gate->isUnloaded())
            return gate;
    }
    return nullptr;
}

void frmTor::seedNumbers(quint32 seed) { seededNumbers().emplace(seed); }

void frmTor::showGate()
{
    setWindowModality(Qt::ApplicationModal);
    tmrZu->setEnabled(true);
    showPlain();
    txtZahl->setFocus();
}

void frmTor::askAnew()
{
    // Another number than the one just missed, so a wrong try never stands.
    const int missed = m_number;
    do
        m_number = drawNumber();
    while (m_number == missed);
    lblFrage->setText(question(m_target, m_number));
    txtZahl->clear();
    // Where the log is on, the tests that drive the real program read it here.
    qCDebug(lcLinks).noquote() << "gate asks for" << m_number;
}

void frmTor::cmdOeffnen_Click()
{
    if (txtZahl->text() != QString::number(m_number)) {
        askAnew();
        txtZahl->setFocus();
        return;
    }
    finish(openLink(m_target));
}

void frmTor::closeUnopened() { finish(false); }

// Every gate ends with one of these two lines.
void frmTor::finish(bool opened)
{
    if (isUnloaded())
        return;
    qCInfo(lcSpeech).noquote() << QStringLiteral("link \"%1\" %2").arg(m_target, opened ? "opened" : "not opened");
    unload();
}

} // namespace links
