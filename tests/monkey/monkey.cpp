// A monkey plays whole games of the real program, each in an X server of its
// own, and mixes correct play with what a restless child does: clicks
// anywhere on the screen, fast double and triple clicks while tiles glide
// and while the pot shakes, clicks on the pictures while one flies, clicks
// and keys while a feedback window is open, odd names, and a picture folder
// with files that are no pictures. The Referee checks every line of the
// game's log. A game passes when it reaches the evaluation with the counts
// of the clicks and ends with exit status 0 after "E N D E", without a
// sanitizer report and without 20 s in which the game logs nothing.
//
//   monkey --seed S [--seed S2 ...]   these games
//   monkey --random N                 N games with random seeds
//   monkey ... --jobs J               J games at a time
//
// A seed fixes the monkey's choices and the game's PLIMBARO_SEED, so
// `monkey --seed S` plays a failing game again. Screenshots and logs of
// failing games go to <build>/monkey-artifacts/.
#include "Referee.h"
#include "BoardPlaces.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using namespace xsession;

// One game; cut off well before the ctest timeout.
constexpr int kGameMs = 240'000;
// Longer than any step of a game takes with the sanitizers on a busy
// machine: a game this long without a log line hangs.
constexpr int kQuietMs = 20'000;
// How long a click on a tile may take to be judged, a window to open or to
// close: far beyond what a working game needs.
constexpr int kAnswerMs = 8'000;

// ---- places on the screen ---------------------------------------------------

// Places in the game's windows are in layout pixels: XSession turns them into
// screen pixels at the game's scale (1.25 on this 1024 x 768 screen).
// On the board (800 x 600).
using namespace boardplaces;
// On the name entry screen (800 x 600). "X" ends the program without a game.
const QRect kNameBox(488, 96, 297, 45);
const QRect kWeiter(648, 480, 137, 29);
const QRect kCloseButton(8, 536, 25, 25);
// On the splash screen: the logo, the college, the school, the mail address.
const QPoint kSplashLinks[] = {{334, 315}, {118, 232}, {408, 232}, {275, 411}};
// The parental gate a link shows (400 x 210): its text and box, where a
// click closes nothing, and "Zurück".
constexpr int kGateWidth = 400;
constexpr int kGateHeight = 210;
const QRect kGateAbove(0, 0, kGateWidth, 150);
const QPoint kGateBack(80, 174);
// On the evaluation (732 x 579).
// The feedback windows are told apart by their widths.
constexpr int kRedWidth = 329;
constexpr int kGreenWidth = 326;
constexpr int kFeedbackHeight = 231;

QRect cellRect(int index) { return {kTileCells[index], QSize(kTileSize, kTileSize)}; }
QRect pictureRect(int slot) { return {kPictureLefts[slot], kPictureTop, kPictureSize, kPictureSize}; }

// Keys that must not close a feedback window or the evaluation.
const QStringList kIdleKeys = {"a", "Escape", "Tab", "Left", "BackSpace", "F1", "shift+z", "ctrl+w", "alt+F4", "Delete"};
// Keys for the board, where nothing takes text: Enter and space as well.
const QStringList kBoardKeys = kIdleKeys + QStringList{"space", "Return", "KP_Enter", "Up", "x"};

// ---- the monkey's dice ------------------------------------------------------

class Dice {
public:
    explicit Dice(quint32 seed) : m_rng(seed) {}
    quint32 raw() { return m_rng.generate(); }
    int below(int n) { return int(m_rng.bounded(quint32(n))); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    QString pick(const QStringList &list) { return list.at(below(int(list.size()))); }
    QPoint inside(const QRect &r, int margin)
    {
        return {r.left() + margin + below(qMax(1, r.width() - 2 * margin)),
                r.top() + margin + below(qMax(1, r.height() - 2 * margin))};
    }

private:
    QRandomGenerator m_rng;
};

// ---- names ------------------------------------------------------------------

enum class Expect { Taken, Refused };

struct Name {
    QString text;
    Expect expect = Expect::Taken;
};

constexpr int kLongestName = 15; // the longest name the game takes

// How the game must judge a name that arrived other than typed.
Expect expectFor(const QString &arrived)
{
    return arrived.isEmpty() || arrived.size() > kLongestName ? Expect::Refused : Expect::Taken;
}

Name drawName(Dice &dice)
{
    const QString upper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß");
    auto word = [&](int length) {
        QString s(upper.at(dice.below(int(upper.size()))));
        while (s.size() < length)
            s += lower.at(dice.below(int(lower.size())));
        return s;
    };
    switch (dice.below(7)) {
    case 0:
        return {word(kLongestName)};
    case 1:
        return {word(kLongestName + 1), Expect::Refused};
    case 2:
        return {dice.pick({"<b>Tom</b>", "<i>Ida</i>", "<img src=x>", "&amp;Leo", "<u>Ben"})};
    case 3:
        return {dice.pick({"%1", "Tom%1", "%1%2%3", "%L1 Ida", "50%", "%n"})};
    case 4:
        return {dice.pick({"Jörg", "Ömer", "Ülla", "Änne", "Käthe", "Jürgen", "Grüße", "Öz Üzüm"})};
    case 5:
        return {dice.pick({"Mia🐱", "🦊Fuchs", "Ben😀", "Lea🌈Sol"})};
    default:
        return {dice.pick({"Ida", "Leon", "Anna-Lena", "O'Neil", "Tom & Jerry", "Li Na"})};
    }
}

// Capital umlauts as shift and the small letter: `xdotool type` loses them.
void typeName(const Rect &window, const QString &name)
{
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty())
            type(window, pending);
        pending.clear();
    };
    for (const char32_t c : name.toUcs4()) {
        const char *capital = c == U'Ä' ? "shift+adiaeresis" : c == U'Ö' ? "shift+odiaeresis" : c == U'Ü' ? "shift+udiaeresis" : nullptr;
        if (capital) {
            flush();
            key(window, QString::fromLatin1(capital));
        } else {
            pending += QString::fromUcs4(&c, 1);
        }
    }
    flush();
}

// ---- the program folder -----------------------------------------------------

struct PictureFolder {
    QSet<QString> usable;
    QSet<QString> unusable;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Some pictures of the shipped set beside files that look like pictures and
// are none: empty, cut short, text, a folder, one without read permission
// and a link to nowhere.
PictureFolder makePictureFolder(const QString &programFolder, Dice &dice)
{
    const QString shippedSet = QStringLiteral(PLIMBARO_BINARY_DIR "/bilder");
    // The plain pictures of all the shipped lists, by name; each brings its
    // twin with twice the pixels along, which is no picture of its own.
    QMap<QString, QString> shippedPaths;
    for (QDirIterator it(shippedSet, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file(it.next());
        if (!file.fileName().contains(QStringLiteral("@2x.")))
            shippedPaths.insert(file.fileName(), file.filePath());
    }
    QStringList files = shippedPaths.keys();
    if (files.size() < 10)
        fail(QStringLiteral("only %1 shipped pictures in %2").arg(files.size()).arg(shippedSet));
    const QString folder = programFolder + QStringLiteral("/bilder");
    QDir().mkpath(folder + QStringLiteral("/Ordner.png"));

    PictureFolder pictures;
    QString first;
    for (int count = dice.between(6, 9); count > 0; --count) {
        const QString name = files.takeAt(dice.below(int(files.size())));
        const QFileInfo source(shippedPaths.value(name));
        if (!QFile::copy(source.filePath(), folder + u'/' + name))
            fail(QStringLiteral("cannot copy %1").arg(name));
        const QString twin = source.completeBaseName() + QStringLiteral("@2x.") + source.suffix();
        if (source.dir().exists(twin))
            QFile::copy(source.dir().filePath(twin), folder + u'/' + twin);
        pictures.usable.insert(name);
        if (first.isEmpty())
            first = name;
    }
    QFile some(shippedPaths.value(first));
    if (!some.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(some.fileName()));
    const QByteArray picture = some.readAll();

    writeFile(folder + QStringLiteral("/Leer.png"), {});
    writeFile(folder + QStringLiteral("/Kaputt.png"), picture.left(100));
    writeFile(folder + QStringLiteral("/.png"), "kein Bild\n");
    writeFile(folder + QStringLiteral("/Notiz.png"), "Das ist kein Bild.\n");
    // A picture inside the folder named like one: the game does not look in there.
    writeFile(folder + QStringLiteral("/Ordner.png/Tief.png"), picture);
    if (!QFile::link(QStringLiteral("nirgends/Weg.png"), folder + QStringLiteral("/Weg.png")))
        fail(QStringLiteral("cannot make a link to nowhere"));
    pictures.unusable = {"Leer.png", "Kaputt.png", ".png", "Notiz.png", "Ordner.png", "Tief.png", "Weg.png"};

    // Root reads it all the same: then it is one more good picture.
    const QString locked = folder + QStringLiteral("/Gesperrt.png");
    writeFile(locked, picture);
    QFile::setPermissions(locked, {});
    QFile probe(locked);
    (probe.open(QIODevice::ReadOnly) ? pictures.usable : pictures.unusable).insert(QStringLiteral("Gesperrt.png"));
    return pictures;
}

// A link would open through this script, which notes the address: a
// child's play never passes the parental gate, so it notes none.
// ---- the monkey -------------------------------------------------------------

class Monkey {
public:
    Monkey(Game &game, Referee &referee, Dice &dice, const Name &name)
        : m_game(game), m_referee(referee), m_dice(dice), m_name(name)
    {
        m_sinceLine.start();
        m_sinceClick.start();
    }

    void play()
    {
        pumpUntil([&] { return m_referee.isLoaded(QStringLiteral("frmSplash")); }, kAnswerMs, "no splash screen");
        splash();
        nameEntry();
        for (int round = 1; round <= 5; ++round)
            playRound(round);
        evaluation();
    }

    QString typedName() const { return m_typed; }

private:
    // ---- the log --------------------------------------------------------

    // Reads and checks what the game logs for `ms`, at least once.
    void pump(int ms)
    {
        const QDeadlineTimer deadline(ms);
        do {
            if (m_game.process.state() == QProcess::Running)
                m_game.process.waitForReadyRead(qBound(1, int(deadline.remainingTime()), 50));
            else
                pause(20);
            m_game.readLines();
            while (m_seen < m_game.lines().size()) {
                m_referee.feed(m_game.lines().at(m_seen++));
                m_sinceLine.restart();
            }
            static const QRegularExpression sanitizer(
                QStringLiteral("(AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:)"));
            for (; m_seenOutput < m_game.output().size(); ++m_seenOutput) {
                if (sanitizer.match(m_game.output().at(m_seenOutput)).hasMatch())
                    fail(QStringLiteral("sanitizer report: ") + m_game.output().at(m_seenOutput));
            }
            if (m_game.process.state() == QProcess::NotRunning && !m_mayEnd)
                fail(QStringLiteral("the game ended by itself, exit status %1").arg(m_game.process.exitCode()));
            if (m_sinceLine.elapsed() > kQuietMs)
                fail(QStringLiteral("no log line for %1 s").arg(kQuietMs / 1000));
            if (elapsedMs() > kGameMs)
                fail(QStringLiteral("the game takes longer than %1 s").arg(kGameMs / 1000));
        } while (!deadline.hasExpired());
    }

    void pumpUntil(const std::function<bool()> &done, int ms, const char *what)
    {
        const QDeadlineTimer deadline(ms);
        pump(0);
        while (!done()) {
            if (deadline.hasExpired()) {
                const qint64 quiet = m_sinceLine.elapsed() / 1000;
                fail(QString::fromUtf8(what)
                     + (quiet >= 5 ? QStringLiteral(" (the game has logged nothing for %1 s)").arg(quiet) : QString()));
            }
            pump(30);
        }
    }

    // ---- mouse and keys -------------------------------------------------

    void clickAt(QPoint at, int times = 1)
    {
        // `mousemove --sync` onto the place the pointer is already at waits
        // for ever when a window lies there.
        QStringList args = {"click"};
        if (at != m_pointer)
            args = QStringList{"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())} + args;
        m_pointer = at;
        if (times > 1)
            args << "--repeat" << QString::number(times) << "--delay" << QString::number(m_dice.between(25, 70));
        run(QStringLiteral("xdotool"), args << "1");
        m_sinceClick.restart();
        say(QStringLiteral("  click %1,%2%3").arg(at.x()).arg(at.y()).arg(times > 1 ? QStringLiteral(" x%1").arg(times) : QString()));
    }

    void clickOnBoard(QPoint at, int times = 1) { clickAt(m_board.at(at), times); }

    // One, two or three clicks, mostly one.
    int clicks()
    {
        const int roll = m_dice.below(100);
        return roll < 70 ? 1 : roll < 90 ? 2 : 3;
    }

    // A point anywhere on the screen but in `avoid`, and never on the "X" of
    // the name entry screen while that may be open.
    QPoint anywhere(const QList<QRect> &avoid = {})
    {
        QList<QRect> out = avoid;
        if (!m_referee.everLoaded(QStringLiteral("frmOberflaeche")))
            out << startWindow().area(kCloseButton).adjusted(-10, -10, 10, 10);
        for (;;) {
            const QPoint p = m_dice.inside(QRect(QPoint(0, 0), screenSize()), 0);
            if (std::none_of(out.begin(), out.end(), [&](const QRect &r) { return r.contains(p); }))
                return p;
        }
    }

    // Keys to whichever window has the keyboard.
    void keyAnywhere(const QString &keyName)
    {
        run(QStringLiteral("xdotool"), {"key", keyName});
        say(QStringLiteral("  key %1").arg(keyName));
    }

    // A key for a window that may be gone or blocked by a modal one by then:
    // no waiting for the focus, and no failure when the window has gone.
    bool noiseKey(const Rect &window, const QString &keyName)
    {
        int status = 0;
        run(QStringLiteral("xdotool"), {"windowfocus", window.window, "key", keyName}, &status);
        say(QStringLiteral("  key %1").arg(keyName));
        return status == 0;
    }

    // Lets clicks already sent arrive before what comes next is judged.
    void settle() { pump(qMax<qint64>(0, 800 - m_sinceClick.elapsed())); }

    // ---- the screens ----------------------------------------------------

    // Clicks on the links, which show the parental gate: keys and clicks on
    // it open nothing, "Zurück" closes it. A key or a click elsewhere leads on.
    void splash()
    {
        const Rect splash = waitForWindow(m_game.process.processId(), 656, 475, QStringLiteral("splash"));
        for (int noise = m_dice.below(3); noise > 0; --noise) {
            say(QStringLiteral("splash: a link"));
            clickAt(splash.at(kSplashLinks[m_dice.below(4)]));
            pumpUntil([&] { return m_referee.isLoaded(QStringLiteral("frmTor")); }, kAnswerMs, "a link showed no gate");
            const Rect gate = waitForWindow(m_game.process.processId(), kGateWidth, kGateHeight, QStringLiteral("gate"));
            for (int n = m_dice.between(1, 4); n > 0; --n) {
                if (m_dice.chance(50))
                    noiseKey(gate, m_dice.pick({"4", "7", "a", "Return", "space", "Tab", "Escape", "BackSpace"}));
                else
                    clickAt(gate.at(m_dice.inside(kGateAbove, 2)));
                pump(100);
            }
            closeGate();
        }
        while (!m_referee.isLoaded(QStringLiteral("frmStart"))) {
            // A click elsewhere can hit a link as well.
            if (m_referee.isLoaded(QStringLiteral("frmTor"))) {
                closeGate();
                continue;
            }
            if (m_dice.chance(50)) {
                noiseKey(splash, m_dice.pick({"space", "a", "Return", "Escape", "m"}));
            } else {
                clickAt(anywhere(), clicks());
            }
            // A key that comes late would go to the name box.
            pump(600);
        }
    }

    void closeGate()
    {
        const Rect gate = waitForWindow(m_game.process.processId(), kGateWidth, kGateHeight, QStringLiteral("gate"));
        say(QStringLiteral("gate: Zurück"));
        clickAt(gate.at(kGateBack));
        pumpUntil([&] { return !m_referee.isLoaded(QStringLiteral("frmTor")); }, kAnswerMs, "the gate stays");
    }

    void clearNameBox(const Rect &start)
    {
        clickAt(start.at(m_dice.inside(kNameBox, 6)));
        key(start, QStringLiteral("ctrl+a"));
        key(start, QStringLiteral("BackSpace"));
    }

    // The X selection's time stamp: selecting text takes the selection
    // anew, with a new stamp; empty while nothing holds it.
    QString selectionStamp()
    {
        int status = 0;
        const QString stamp = run(QStringLiteral("xclip"), {"-o", "-selection", "primary", "-t", "TIMESTAMP"}, &status);
        return status == 0 ? stamp : QString();
    }

    // What the name box holds: selecting it all hands the text to the X
    // selection. The game can answer a request for the selection before it
    // has handled the key sent just before: a new stamp tells that it has.
    // An empty box has nothing to select and keeps the old stamp.
    QString readNameBox(const Rect &start)
    {
        const QString before = selectionStamp();
        key(start, QStringLiteral("ctrl+a"));
        const QDeadlineTimer deadline(kAnswerMs);
        while (selectionStamp() == before) {
            if (deadline.hasExpired())
                return {};
            pump(50);
        }
        return run(QStringLiteral("xclip"), {"-o", "-selection", "primary", "-t", "UTF8_STRING"});
    }

    // Types the name, looks at what arrived and, as a child would, types it
    // again where a key went missing (xdotool loses one now and then on a
    // busy machine). Returns what the box holds in the end.
    QString typeUntilItArrives(const Rect &start, const QString &name)
    {
        QString arrived;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            clearNameBox(start);
            typeName(start, name);
            arrived = readNameBox(start);
            if (arrived == name)
                break;
            say(QStringLiteral("name entry: \"%1\" arrived, not \"%2\"").arg(arrived, name));
        }
        return arrived;
    }

    void confirmName(const Rect &start)
    {
        if (m_dice.chance(50))
            key(start, QStringLiteral("Return"));
        else
            clickAt(start.at(m_dice.inside(kWeiter, 4)));
    }

    // Whether the name entry screen is gone within `ms`.
    bool nameTaken(int ms)
    {
        const QDeadlineTimer deadline(ms);
        while (m_referee.isLoaded(QStringLiteral("frmStart")) && !deadline.hasExpired())
            pump(50);
        return !m_referee.isLoaded(QStringLiteral("frmStart"));
    }

    void nameEntry()
    {
        pumpUntil([&] { return !m_referee.isLoaded(QStringLiteral("frmSplash")); }, kAnswerMs, "the splash screen stays");
        m_start = waitForWindow(m_game.process.processId(), 800, 600, QStringLiteral("name entry"));
        clearNameBox(m_start); // of a key that came after the splash screen had gone
        for (int noise = m_dice.below(4); noise > 0; --noise) {
            clickAt(anywhere(), clicks());
            pump(150);
        }
        if (m_dice.chance(35)) {
            say(QStringLiteral("name entry: an empty name"));
            clearNameBox(m_start);
            confirmName(m_start);
            if (nameTaken(1500))
                fail(QStringLiteral("an empty name was taken"));
        }
        say(QStringLiteral("name entry: \"%1\"").arg(m_name.text));
        // The game judges what arrived.
        m_typed = typeUntilItArrives(m_start, m_name.text);
        const Expect expect = m_typed == m_name.text ? m_name.expect : expectFor(m_typed);
        confirmName(m_start);
        const bool taken = nameTaken(expect == Expect::Taken ? kAnswerMs : 3000);
        if (taken && expect == Expect::Refused)
            fail(QStringLiteral("the name \"%1\" (%2 characters) was taken").arg(m_typed).arg(m_typed.size()));
        if (!taken && expect == Expect::Taken)
            fail(QStringLiteral("the name \"%1\" was refused").arg(m_typed));
        if (!taken) {
            say(QStringLiteral("name entry: refused, now \"Ole\""));
            m_typed = typeUntilItArrives(m_start, QStringLiteral("Ole"));
            confirmName(m_start);
            if (!nameTaken(kAnswerMs))
                fail(QStringLiteral("the name \"%1\" was refused").arg(m_typed));
        }
        pumpUntil([&] { return m_referee.isLoaded(QStringLiteral("frmOberflaeche")); }, kAnswerMs, "no board");
        // The name entry screen has the same size and place: wait for the new window.
        const QDeadlineTimer deadline(kAnswerMs);
        for (m_board = {}; m_board.window.isEmpty(); pause(100)) {
            for (const Rect &r : visibleWindows(m_game.process.processId())) {
                if (hasLayoutSize(r, 800, 600) && r.window != m_start.window)
                    m_board = r;
            }
            if (m_board.window.isEmpty() && deadline.hasExpired())
                fail(QStringLiteral("no board window on the screen"));
        }
    }

    void playRound(int round)
    {
        pumpUntil([&] { return m_referee.round() == round; }, kQuietMs, "the round did not begin");
        say(QStringLiteral("round %1").arg(round));
        choosePicture();
        spell();
        answerGreen();
        nextRound(round);
    }

    // Clicks beside the pictures, then one on a picture, then more on the
    // pictures and the tiles' cells while it flies and the pot shakes.
    void choosePicture()
    {
        QList<QRect> pictures;
        for (int slot = 0; slot < 5; ++slot)
            pictures << m_board.area(pictureRect(slot)).adjusted(-4, -4, 4, 4);
        for (int noise = m_dice.below(3); noise > 0; --noise) {
            if (m_dice.chance(70))
                clickAt(anywhere(pictures), clicks());
            else
                noiseKey(m_board, m_dice.pick(kBoardKeys));
            pump(m_dice.between(30, 200));
        }
        const int slot = m_dice.below(5);
        say(QStringLiteral("click on picture %1, %2").arg(slot + 1).arg(m_referee.roundPictures().at(slot)));
        m_referee.expectWordOf(m_referee.roundPictures().at(slot));
        clickOnBoard(m_dice.inside(pictureRect(slot), 8), clicks());

        while (!m_referee.tilesLaid()) {
            const int roll = m_dice.below(100);
            if (roll < 35)
                clickOnBoard(m_dice.inside(pictureRect(m_dice.below(5)), 8), clicks());
            else if (roll < 70)
                clickOnBoard(m_dice.inside(cellRect(m_dice.below(12)), 6), m_dice.between(2, 3));
            else if (roll < 85)
                clickAt(anywhere(), clicks());
            pump(m_dice.between(80, 300));
        }
        say(QStringLiteral("tiles for \"%1\"").arg(m_referee.word()));
    }

    // Tiles clicked in spelling order, mixed with wrong tiles, clicks
    // anywhere, clicks where a tile has just left and keys.
    void spell()
    {
        int lastBooked = -1;
        while (!m_referee.wordComplete()) {
            if (m_referee.isLoaded(QStringLiteral("frmFehler"))) {
                answerFeedback(QStringLiteral("frmFehler"), kRedWidth);
                continue;
            }
            QList<Tile> right, wrong;
            for (const Tile &tile : m_referee.tiles()) {
                if (!m_referee.booked(tile.index))
                    (tile.tag == m_referee.nextTag() ? right : wrong) << tile;
            }
            if (right.isEmpty())
                fail(QStringLiteral("no tile left for \"%1\" in \"%2\"").arg(m_referee.nextTag(), m_referee.word()));
            const int roll = m_dice.below(100);
            if (roll < 50) {
                const Tile tile = right.at(m_dice.below(int(right.size())));
                clickTile(tile, true);
                lastBooked = tile.index;
            } else if (roll < 60 && !wrong.isEmpty() && m_wrongPlanned > 0) {
                --m_wrongPlanned;
                clickTile(wrong.at(m_dice.below(int(wrong.size()))), false);
            } else if (roll < 75) {
                clickAt(anywhere(), clicks());
            } else if (roll < 90 && lastBooked >= 0) {
                // Where a booked tile sat or still glides: the click goes through.
                clickOnBoard(m_dice.inside(cellRect(lastBooked), 6), m_dice.between(1, 3));
            } else {
                noiseKey(m_board, m_dice.pick(kBoardKeys));
            }
            pump(m_dice.between(20, 300));
        }
    }

    // A tile that is on the board and not booked takes the click, whatever
    // glides over it; unless a red window came first, it must be judged.
    void clickTile(const Tile &tile, bool right)
    {
        const int times = clicks();
        say(QStringLiteral("%1 tile %2 \"%3\"%4")
                .arg(right ? "right" : "wrong")
                .arg(tile.index)
                .arg(tile.tag, times > 1 ? QStringLiteral(" x%1").arg(times) : QString()));
        const int events = m_referee.feedbackEvents();
        const int judged = m_referee.judged();
        clickOnBoard(m_dice.inside(cellRect(tile.index), 6), times);
        if (right)
            pumpUntil([&] { return m_referee.booked(tile.index) || m_referee.feedbackEvents() != events; }, kAnswerMs,
                      "a click on the right tile was not judged");
        else
            pumpUntil([&] { return m_referee.feedbackEvents() != events || m_referee.judged() != judged; }, kAnswerMs,
                      "a click on a wrong tile opened no red window");
    }

    // The green window opens once the last tile has arrived in the row.
    void answerGreen()
    {
        for (int noise = m_dice.below(3); noise > 0 && !m_referee.greenShown(); --noise) {
            clickAt(anywhere(), clicks());
            pump(m_dice.between(50, 200));
        }
        pumpUntil([&] { return m_referee.greenShown(); }, kQuietMs, "no green window after the word");
        if (m_referee.isLoaded(QStringLiteral("frmRichtig")))
            answerFeedback(QStringLiteral("frmRichtig"), kGreenWidth);
    }

    // The feedback window on the screen, or none once it has closed.
    Rect findFeedback(const QString &form, int width)
    {
        const QDeadlineTimer deadline(kAnswerMs);
        while (m_referee.isLoaded(form)) {
            for (const Rect &r : visibleWindows(m_game.process.processId())) {
                if (hasLayoutSize(r, width, kFeedbackHeight))
                    return r;
            }
            if (deadline.hasExpired())
                fail(QStringLiteral("%1 is loaded but not on the screen").arg(form));
            pump(50);
        }
        return {};
    }

    // Clicks beside the window and keys other than Enter leave it open;
    // Enter or a click on it closes it.
    void answerFeedback(const QString &form, int width)
    {
        settle(); // the rest of a double click may close it
        Rect window = findFeedback(form, width);
        if (window.window.isEmpty())
            return;
        for (int noise = m_dice.below(4); noise > 0; --noise) {
            QString what;
            const int roll = m_dice.below(3);
            if (roll == 0) {
                const QPoint at = anywhere({window.screenRect().adjusted(-6, -6, 6, 6)});
                what = QStringLiteral("a click at %1,%2").arg(at.x()).arg(at.y());
                clickAt(at, clicks());
            } else {
                const QString keyName = m_dice.pick(kIdleKeys);
                what = QStringLiteral("the key ") + keyName;
                if (roll == 1)
                    noiseKey(window, keyName);
                else
                    keyAnywhere(keyName);
            }
            pump(150);
            if (!m_referee.isLoaded(form))
                fail(QStringLiteral("%1 closed on %2").arg(form, what));
        }
        // The second click of a double click on the window lands on the
        // board once the window has gone: a wrong tile there is not counted
        // and opens no second red window.
        const bool byEnter = m_dice.chance(50);
        while (m_referee.isLoaded(form)) {
            const int events = m_referee.feedbackEvents();
            if (byEnter) {
                say(QStringLiteral("Enter on %1").arg(form));
                // A window that went in between (a second red one came): find it again.
                if (!noiseKey(window, QStringLiteral("Return"))) {
                    window = findFeedback(form, width);
                    continue;
                }
            } else {
                say(QStringLiteral("click on %1").arg(form));
                clickAt(m_dice.inside(window.screenRect(), 5), m_dice.chance(85) ? 1 : 2);
            }
            pumpUntil([&] { return m_referee.feedbackEvents() != events; }, kAnswerMs,
                      byEnter ? "Enter did not close a feedback window" : "a click did not close a feedback window");
            if (m_referee.isLoaded(form))
                window = findFeedback(form, width);
        }
    }

    void nextRound(int round)
    {
        const auto moved = [&] { return m_referee.round() > round || !m_referee.isLoaded(QStringLiteral("frmOberflaeche")); };
        pump(m_dice.between(100, 300)); // the button shows once the green window has gone
        for (int noise = m_dice.below(3); noise > 0 && !moved(); --noise) {
            clickAt(anywhere(), clicks());
            pump(m_dice.between(50, 200));
        }
        for (int tries = 0; !moved(); ++tries) {
            if (tries == 5)
                fail(QStringLiteral("the next-round button does nothing"));
            say(QStringLiteral("next-round button"));
            clickOnBoard(m_dice.inside(kNextRoundButton, 4), m_dice.chance(80) ? 1 : 2);
            const QDeadlineTimer deadline(2000);
            while (!moved() && !deadline.hasExpired())
                pump(50);
        }
    }

    void evaluation()
    {
        pumpUntil([&] { return m_referee.evaluated(); }, kQuietMs, "no evaluation");
        const Rect end = waitForWindow(m_game.process.processId(), 732, 579, QStringLiteral("evaluation"));
        if (m_referee.evaluatedName() != m_typed)
            fail(QStringLiteral("the evaluation names \"%1\", the child typed \"%2\"").arg(m_referee.evaluatedName(), m_typed));
        const QRect ende = end.area(kEndeButton);
        for (int noise = m_dice.below(4); noise > 0; --noise) {
            QString what;
            if (m_dice.chance(60)) {
                const QPoint at = anywhere({ende.adjusted(-8, -8, 8, 8)});
                what = QStringLiteral("a click at %1,%2").arg(at.x()).arg(at.y());
                clickAt(at, clicks());
            } else {
                const QString keyName = m_dice.pick(kIdleKeys);
                what = QStringLiteral("the key ") + keyName;
                noiseKey(end, keyName);
            }
            pump(150);
            if (!m_referee.isLoaded(QStringLiteral("frmAuswertung")))
                fail(QStringLiteral("the evaluation closed on %1").arg(what));
        }
        say(QStringLiteral("E N D E"));
        m_mayEnd = true;
        if (m_dice.chance(80))
            clickAt(end.at(m_dice.inside(kEndeButton, 4)));
        else
            key(end, QStringLiteral("Return"));
        pumpUntil([&] { return !m_referee.isLoaded(QStringLiteral("frmAuswertung")); }, kAnswerMs,
                  "\"E N D E\" did not close the evaluation");
        pumpUntil([&] { return m_game.process.state() == QProcess::NotRunning; }, kQuietMs,
                  "the game did not end after \"E N D E\"");
        pump(0);
        if (m_game.process.exitStatus() != QProcess::NormalExit || m_game.process.exitCode() != 0)
            fail(QStringLiteral("the game ended with exit status %1").arg(m_game.process.exitCode()));
    }

    Game &m_game;
    Referee &m_referee;
    Dice &m_dice;
    Name m_name;
    QString m_typed;
    int m_wrongPlanned = m_dice.between(0, 8);
    qsizetype m_seen = 0;
    qsizetype m_seenOutput = 0;
    QElapsedTimer m_sinceLine;
    QElapsedTimer m_sinceClick;
    QPoint m_pointer{screenSize().width() / 2, screenSize().height() / 2}; // where Xvfb puts it
    bool m_mayEnd = false;
    // The name entry screen once it is found.
    Rect m_start;
    Rect m_board;

    // The name entry screen, or where it opens (centred) until it is found.
    Rect startWindow() const
    {
        if (!m_start.window.isEmpty())
            return m_start;
        Rect centred;
        centred.scale = scale() > 0 ? scale() : 1;
        centred.width = qRound(800 * centred.scale);
        centred.height = qRound(600 * centred.scale);
        centred.x = (screenSize().width() - centred.width) / 2;
        centred.y = (screenSize().height() - centred.height) / 2;
        return centred;
    }
};

// ---- one game ---------------------------------------------------------------

QString g_artifacts;

// Plays the game of one seed in this process; returns 0 when it passes.
int playGame(quint32 seed)
{
    startClock(kGameMs + 30'000);
    Dice dice(seed);
    const quint32 gameSeed = dice.raw();
    say(QStringLiteral("seed %1, PLIMBARO_SEED=%2").arg(seed).arg(gameSeed));
    QTemporaryDir folder;
    QProcess xvfb;
    Game game;
    int status = 0;
    try {
        if (!folder.isValid())
            fail(QStringLiteral("no temporary folder"));
        copyProgram(folder.path());
        const PictureFolder pictures = makePictureFolder(folder.path(), dice);
        const QString opened = folder.path() + QStringLiteral("/opened.txt");
        QMap<QString, QString> environment = standInBrowser(folder.path(), opened);
        environment.insert(QStringLiteral("PLIMBARO_SEED"), QString::number(gameSeed));
        const Name name = drawName(dice);
        Referee referee(pictures.usable, pictures.unusable);

        say(QStringLiteral("X server on %1").arg(startXServer(xvfb)));
        useGermanKeymap();
        startGame(game, folder.path(), environment);
        Monkey monkey(game, referee, dice, name);
        monkey.play();

        QFile addresses(opened);
        if (addresses.open(QIODevice::ReadOnly)) {
            for (const QString &address : QString::fromUtf8(addresses.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                fail(QStringLiteral("a child's clicks and keys opened %1").arg(address));
            }
        }
        std::printf("PASS seed %u: name \"%s\", Richtige %d, Fehler %d, left out %s, %.0f s\n", seed,
                    qUtf8Printable(monkey.typedName()), referee.correct(), referee.wrong(),
                    qUtf8Printable(referee.leftOut().join(u',')), elapsedMs() / 1000.0);
    } catch (const Failure &failure) {
        game.readLines();
        QString shot;
        try {
            shot = screenshot(QStringLiteral("seed-%1").arg(seed));
        } catch (const Failure &) {
        }
        const QStringList &out = game.output();
        std::printf("---- the game's last lines\n");
        for (qsizetype i = qMax<qsizetype>(0, out.size() - 30); i < out.size(); ++i)
            std::printf("  %s\n", qUtf8Printable(out.at(i)));
        std::printf("FAIL seed %u: %s (screenshot %s; again with: monkey --seed %u)\n", seed, qUtf8Printable(failure.what),
                    qUtf8Printable(shot.isEmpty() ? QStringLiteral("none") : shot), seed);
        status = 1;
    }
    std::fflush(stdout);
    stop(game.process);
    stop(xvfb);
    // The folder holds a file without permissions; give them back so it can go.
    QFile::setPermissions(folder.path() + QStringLiteral("/bilder/Gesperrt.png"), QFile::ReadOwner | QFile::WriteOwner);
    return status;
}

// ---- many games -------------------------------------------------------------

// Each game in a child process of its own, `jobs` at a time; prints one line
// per game and the failing seeds at the end.
int playGames(const QList<quint32> &seeds, int jobs)
{
    struct Running {
        quint32 seed;
        QProcess *process;
        QElapsedTimer clock;
    };
    QList<Running> running;
    QList<quint32> failed;
    int passed = 0;
    int skipped = 0;
    qsizetype next = 0;
    while (next < seeds.size() || !running.isEmpty()) {
        while (next < seeds.size() && running.size() < jobs) {
            auto *child = new QProcess;
            dieWithParent(*child);
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->start(QCoreApplication::applicationFilePath(), {"--seed", QString::number(seeds.at(next))});
            running.append({seeds.at(next++), child, {}});
            running.last().clock.start();
        }
        for (qsizetype i = 0; i < running.size();) {
            Running &game = running[i];
            if (!game.process->waitForFinished(20)) {
                ++i;
                continue;
            }
            const QString out = QString::fromUtf8(game.process->readAll());
            const int status = game.process->exitStatus() == QProcess::NormalExit ? game.process->exitCode() : -1;
            static const QRegularExpression verdict(QStringLiteral("^(PASS|FAIL) seed \\d+: (.*)$"),
                                                    QRegularExpression::MultilineOption);
            const QString said = verdict.match(out).captured(2);
            const int done = passed + skipped + int(failed.size()) + 1;
            if (status == 0) {
                ++passed;
                std::printf("[%d/%lld] seed %u: passed (%s)\n", done, (long long)seeds.size(), game.seed, qUtf8Printable(said));
            } else if (status == 77) {
                ++skipped;
                std::printf("[%d/%lld] seed %u: skipped\n", done, (long long)seeds.size(), game.seed);
            } else {
                failed << game.seed;
                const QString log = g_artifacts + QStringLiteral("/seed-%1.log").arg(game.seed);
                QFile file(log);
                if (file.open(QIODevice::WriteOnly))
                    file.write(out.toUtf8());
                std::printf("[%d/%lld] seed %u: FAILED after %.0f s: %s\n", done, (long long)seeds.size(), game.seed,
                            game.clock.elapsed() / 1000.0,
                            qUtf8Printable(said.isEmpty() ? QStringLiteral("exit status %1").arg(status) : said));
                const qsizetype tail = out.indexOf(QStringLiteral("---- the game's last lines"));
                const qsizetype verdictAt = out.lastIndexOf(QStringLiteral("FAIL seed"));
                if (tail >= 0 && verdictAt > tail)
                    std::printf("%s", qUtf8Printable(out.mid(tail, verdictAt - tail)));
                std::printf("    whole output: %s\n", qUtf8Printable(log));
            }
            std::fflush(stdout);
            delete game.process;
            running.removeAt(i);
        }
    }
    std::printf("%d passed, %lld failed\n", passed, (long long)failed.size());
    if (!failed.isEmpty()) {
        QStringList list;
        for (quint32 seed : failed)
            list << QString::number(seed);
        std::printf("failing seeds: %s (play one again: monkey --seed S)\n", qUtf8Printable(list.join(u' ')));
    }
    if (skipped == seeds.size())
        return 77;
    return failed.isEmpty() ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: monkey [--seed S]... [--random N] [--jobs J]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<quint32> seeds;
    bool drawn = false;
    int jobs = 1;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = false;
        const QString value = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (args.at(i) == u"--seed") {
            seeds << value.toUInt(&ok);
        } else if (args.at(i) == u"--random") {
            drawn = true;
            for (int n = value.toInt(&ok); ok && n > 0; --n)
                seeds << QRandomGenerator::system()->bounded(1u, 1'000'000'000u);
        } else if (args.at(i) == u"--jobs") {
            jobs = value.toInt(&ok);
            ok = ok && jobs > 0;
        }
        if (!ok)
            return usage();
        ++i;
    }
    if (seeds.isEmpty())
        return usage();

    if (!toolsInstalled({"Xvfb", "xdotool", "setxkbmap", "import", "xclip"}))
        return 77;
    g_artifacts = QStringLiteral(PLIMBARO_BINARY_DIR "/monkey-artifacts");
    setArtifactsFolder(g_artifacts);
    // One game named by its seed is played here, with every step shown.
    if (seeds.size() == 1 && !drawn)
        return playGame(seeds.first());
    return playGames(seeds, jobs);
}
