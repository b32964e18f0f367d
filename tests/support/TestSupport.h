#pragma once
// Helpers shared by the tests: a program folder of the test's own, the
// diagnostic log as lines, and answers for modal windows.
#include <QColor>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QWidget;

namespace board {
class frmOberflaeche;
}

namespace testsupport {

// A program folder in a temporary directory that the game reads its
// pictures from while the object lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString pictureFolder() const { return m_dir.path() + QStringLiteral("/bilder"); }

    // A word picture in bilder/, a plain picture of the given size.
    void addWordPicture(const QString &fileName, QSize size = {98, 98}, const QColor &colour = Qt::darkGreen);
    // Any file, relative to the program folder.
    void addFile(const QString &relativePath, const QByteArray &content);
    // Tile images for the letters and groups of these words, and the frames.
    void addTilesFor(const QStringList &words);
    void addFrames();
    void addImage(const QString &relativePath, QSize size, const QColor &colour);

private:
    QTemporaryDir m_dir;
};

// The plimbaro.* log lines written since the last clear, without category.
QStringList logLines();
QStringList logLinesStartingWith(const QString &prefix);
void clearLog();
// Tile indices of the word's units, in spelling order, from the last `tiles` line.
QList<int> tilesInSpellingOrder();
// Chooses the picture in `slot` and runs the fly-in and the shake tick by
// tick, until the tiles lie out.
void playUntilTilesAreLaidOut(board::frmOberflaeche *board, int slot);

// The names of the process's threads, as the system shows them.
QStringList threadNames();

// Runs `answer` on the next modal window as soon as it is shown (polled from
// the event loop, so it works inside nested modal calls).
void answerNextModal(std::function<void(QWidget *)> answer);
// Answers every modal window that opens from now on, until cleared.
void answerEveryModal(std::function<void(QWidget *)> answer);
void stopAnswering();
// Answers every modal window as a child does: Enter on the red window, a
// click on the green one, "E N D E" on the evaluation.
void answerLikeAChild();

} // namespace testsupport
