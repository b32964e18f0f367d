/*
 * Gives each test a throwaway program folder, a record of the game's plimbaro.* log messages and
 * automatic answers for modal windows. A static Setup object runs before main(): it points the XDG
 * folders at a private temporary directory, chooses the offscreen platform unless one is already
 * set, and switches the plimbaro logging categories on. The capture handler appends matching
 * messages to a mutex-guarded list and passes every message on to the handler that was current
 * before it. ensureCapture reinstalls capture whenever the log or a ProgramFolder is touched.
 * Modal answers are polled by a 5 ms timer, which hands each newly shown modal window to the
 * one-shot answer if one is pending, and otherwise to the standing one.
 */
#include "TestSupport.h"

#include "board/frmOberflaeche.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "screens/frmAuswertung.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "speech/Guidance.h"
#include "startup/Program.h"
#include "words/TileUnits.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

namespace {

// Built on first use, so capture can append to it whenever a message arrives, even before the rest
// of this file's statics exist.
QStringList &capturedLines()
{
    static QStringList lines;
    return lines;
}

// The record's writer and the voice log from threads of their own.
QMutex &captureMutex()
{
    static QMutex mutex;
    return mutex;
}

// The handler that was installed before capture; every message, kept or not, is forwarded to it,
// so the usual output still appears.
QtMessageHandler g_previous = nullptr;

// Stores only the message text, without its category, and only for categories whose name begins
// with "plimbaro.". A message with no category is just forwarded.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category).startsWith("plimbaro.")) {
        QMutexLocker lock(&captureMutex());
        capturedLines().append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

// Runs before QTEST_MAIN's main(): quiet, headless, logging on.
struct Setup {
    // The temporary directory is static, so it lives for the whole run. Its permissions are
    // limited to the owner because Qt warns about a runtime directory that others can read.
    Setup()
    {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // No picture or tile from this machine's data folders (an installed
        // copy of the game, say) reaches a test.
        qputenv("XDG_DATA_HOME", (runtime.path() + QStringLiteral("/home-data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (runtime.path() + QStringLiteral("/system-data")).toLocal8Bit());
        // A platform chosen from outside, for example to watch the windows, is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without this rule the game's debug messages would be filtered out before they reach
        // capture, and the log helpers would see nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("plimbaro.*=true"));
        platform::setUpFonts();
        // Tests drive windows themselves; the program must not quit under them.
        platform::Form::setQuitWhenLastUnloaded(false);
    }
} g_setup;

// Qt Test installs its own message handler when it starts; ours goes on top
// of whatever handler is current whenever the log is touched.
void ensureCapture()
{
    // qInstallMessageHandler returns the handler it replaces. If that handler was capture itself,
    // g_previous keeps the handler underneath; otherwise capture would forward to itself without
    // end.
    const QtMessageHandler current = qInstallMessageHandler(capture);
    if (current != capture)
        g_previous = current;
}

// once takes precedence over every. lastAnswered stops a window that is still up on the next 5 ms
// tick from being answered a second time.
struct ModalAnswerer {
    QTimer timer;
    std::function<void(QWidget *)> once;
    std::function<void(QWidget *)> every;
    QPointer<QWidget> lastAnswered;
};

ModalAnswerer &answerer()
{
    // Allocated once and never deleted, so the timer and the lambda that captures the raw pointer
    // stay valid across all tests in the run.
    static ModalAnswerer *a = [] {
        auto *a = new ModalAnswerer;
        a->timer.setInterval(5);
        QObject::connect(&a->timer, &QTimer::timeout, [a] {
            QWidget *modal = QApplication::activeModalWidget();
            // QPointer clears itself when the answered window is destroyed, so a new window that
            // happens to get the same address is still answered.
            if (!modal || !modal->isVisible() || modal == a->lastAnswered)
                return;
            // The one-shot answer is moved out and cleared before it runs, so it applies to
            // exactly one window; after that the standing answer, if any, takes over.
            auto answer = a->once ? std::exchange(a->once, nullptr) : a->every;
            if (!answer)
                return;
            // Marked before the call because the answer may click a button that opens a nested
            // modal loop, during which this timer keeps firing.
            a->lastAnswered = modal;
            answer(modal);
        });
        return a;
    }();
    return *a;
}

} // namespace

// Takes the last log line that starts with "tiles ", keeps the part after ": " and collects the
// number before each "=". For a line `tiles "Eis": 3=Ei 0=s` the result is {3, 0}.
QList<int> tilesInSpellingOrder()
{
    const QStringList lines = logLinesStartingWith(QStringLiteral("tiles "));
    QList<int> order;
    static const QRegularExpression pair(QStringLiteral("(\\d+)=\\S+"));
    for (const auto &m : pair.globalMatch(lines.last().section(QStringLiteral(": "), 1)))
        order << m.captured(1).toInt();
    return order;
}

// Calls the timer handlers directly instead of waiting for the timers, so the fly-in and the box
// stage finish at once whatever their intervals. Each loop ends when its handler stops its own
// timer; the fly-in's last tick starts tmrBox.
void playUntilTilesAreLaidOut(board::frmOberflaeche *board, int slot)
{
    board->picBilder_Click(slot);
    while (board->Timer1->isActive())
        board->Timer1_Timer();
    while (board->tmrBox->isActive())
        board->tmrBox_Timer();
}

// Capture is installed here as well, so messages from the game's start are recorded even before a
// test reads the log.
ProgramFolder::ProgramFolder()
{
    ensureCapture();
    // The game reads its word pictures from bilder/; badFolderEndsWithMessage removes this folder
    // to test its absence.
    QDir(m_dir.path()).mkdir(QStringLiteral("bilder"));
    startup::setProgramFolder(m_dir.path());
    speech::forgetPhrases(); // read again from this folder
}

// The folder is unset before m_dir's own destructor deletes the directory, so the game is never
// left pointing at a removed path.
ProgramFolder::~ProgramFolder()
{
    startup::setProgramFolder(QString());
    speech::forgetPhrases();
}

void ProgramFolder::addImage(const QString &relativePath, QSize size, const QColor &colour)
{
    // A plain one-colour image; the tests tell where a picture came from by its colour or its
    // size.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Saved as PNG whatever the name says: the readers go by content.
    const QString path = m_dir.path() + u'/' + relativePath;
    // Creates any folders named in relativePath, such as bilder/, before saving.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, "PNG");
}

void ProgramFolder::addWordPicture(const QString &fileName, QSize size, const QColor &colour)
{
    addImage(QStringLiteral("bilder/") + fileName, size, colour);
}

// Replaces an existing file. If the file cannot be opened, nothing is written and nothing is
// reported.
void ProgramFolder::addFile(const QString &relativePath, const QByteArray &content)
{
    QFile file(m_dir.path() + u'/' + relativePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// For each unit of each word, only the first of its image file names is created. 47 x 47 plus the
// one-pixel border gives the 49 x 49 tile the board tests expect.
void ProgramFolder::addTilesFor(const QStringList &words)
{
    for (const QString &word : words) {
        for (const words::TileUnit &unit : words::splitIntoUnits(word))
            addImage(unit.imageFiles.first(), {47, 47}, QColor(192, 192, 255));
    }
}

// 206 x 174 plus the border gives the 208 x 176 pot that the box-stage tests expect.
void ProgramFolder::addFrames()
{
    addImage(QStringLiteral("01.gif"), {206, 174}, Qt::red);
    addImage(QStringLiteral("02.gif"), {206, 174}, Qt::green);
    addImage(QStringLiteral("03.gif"), {206, 174}, Qt::blue);
}

// Returns a copy taken under the lock, so callers can go through it while the game's threads go on
// logging.
QStringList logLines()
{
    ensureCapture();
    QMutexLocker lock(&captureMutex());
    return capturedLines();
}

QStringList logLinesStartingWith(const QString &prefix)
{
    QStringList result;
    for (const QString &line : logLines()) {
        if (line.startsWith(prefix))
            result.append(line);
    }
    return result;
}

void clearLog()
{
    ensureCapture();
    QMutexLocker lock(&captureMutex());
    capturedLines().clear();
}

QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    names.sort();
    return names;
}

// Starting the timer while it already runs just restarts it.
void answerNextModal(std::function<void(QWidget *)> answer)
{
    answerer().once = std::move(answer);
    answerer().timer.start();
}

void answerEveryModal(std::function<void(QWidget *)> answer)
{
    answerer().every = std::move(answer);
    answerer().timer.start();
}

// lastAnswered is not reset, so a window that is still open is not answered again if answering
// resumes.
void stopAnswering()
{
    answerer().once = nullptr;
    answerer().every = nullptr;
    answerer().timer.stop();
}

// Modal windows of any other type are left open.
void answerLikeAChild()
{
    answerEveryModal([](QWidget *w) {
        if (auto *fehler = qobject_cast<screens::frmFehler *>(w))
            QTest::keyClick(fehler, Qt::Key_Return);
        else if (auto *richtig = qobject_cast<screens::frmRichtig *>(w))
            QTest::mouseClick(richtig->Label1, Qt::LeftButton);
        else if (auto *end = qobject_cast<screens::frmAuswertung *>(w))
            QTest::mouseClick(end->cmdEnde, Qt::LeftButton);
    });
}

} // namespace testsupport
