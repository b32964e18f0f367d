// The game on one screen at one scale, started the way the program starts:
//
//   any_screen WIDTHxHEIGHT DPI SCALE|fitted TOTAL
//
// The offscreen platform gets a screen of that many screen pixels at that
// logical DPI (144: a desktop at 150 %). The game's scale is chosen as the
// program chooses it, with --scale's value or fitted to the screen; TOTAL is
// the number of screen pixels each layout pixel must get. Whatever the scale,
// every window keeps its layout, the shipped pictures are drawn from their
// twins with twice the pixels wherever the screen has more pixels than the
// layout, and the whole board lies on the screen. Below a scale of 1 two
// layout pixels can fall on one screen pixel, so sizes and places may be off
// by one there.
#include "TestSupport.h"
#include "assets/PictureFiles.h"
#include "assets/StoredPictures.h"
#include "assets/TileImages.h"
#include "board/frmOberflaeche.h"
#include "scaling/WindowScale.h"
#include "screens/frmAuswertung.h"
#include "screens/frmFehler.h"
#include "screens/frmRichtig.h"
#include "session/Module1.h"
#include "startup/Program.h"
#include "welcome/frmSplash.h"
#include "welcome/frmStart.h"

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

struct Screen {
    QSize pixels;
    int dpi = 96;
};

// Device pixel ratio the shipped pictures must have on this screen.
qreal pictureRatioFor(double total) { return total > 1 ? 2 : 1; }

// Unloads a window however its test ends, so the next one starts with none.
struct Unloader {
    platform::Form *window;
    ~Unloader()
    {
        window->unload();
        QTRY_COMPARE_WITH_TIMEOUT(platform::Form::loadedCount(), 0, 5000);
    }
};

QString ratios(const QList<qreal> &values)
{
    QStringList texts;
    for (qreal v : values)
        texts << QString::number(v);
    return texts.join(u' ');
}

} // namespace

class TestAnyScreen : public QObject {
    Q_OBJECT
public:
    TestAnyScreen(const scaling::WindowScale &scale, double total) : m_scale(scale), m_total(total) {}

private slots:
    void initTestCase();
    void drawnAtTheScale();
    void windowsKeepTheirLayout_data();
    void windowsKeepTheirLayout();
    void boardShowsSharpPicturesAndLiesOnTheScreen();
    void feedbackWindowsKeepTheirPlaceOnTheBoard();
    void handCursorPointsWithItsFingertip();
    void drawnTileHasTheScreensPixels();
    void teachersPhotoIsReadAtTheScreensSize();
    void unloadedWindowLetsGoOfItsPictures();

private:
    // How far a size or place may be off, in layout pixels.
    int slack() const { return m_total < 1 ? 1 : 0; }

    scaling::WindowScale m_scale;
    double m_total;
};

void TestAnyScreen::initTestCase()
{
    // The shipped picture set, twins and all.
    startup::setProgramFolder(QStringLiteral(PLIMBARO_SOURCE_DIR "/data"));
    Module1::strName = QStringLiteral("Mia");
}

void TestAnyScreen::drawnAtTheScale()
{
    QVERIFY(QGuiApplication::primaryScreen());
    QVERIFY2(qAbs(scaling::screenRatio() - m_total) < 0.001,
             qPrintable(QString("%1 screen pixels per layout pixel, expected %2")
                            .arg(scaling::screenRatio())
                            .arg(m_total)));
    QCOMPARE(scaling::pictureRatio(), int(pictureRatioFor(m_total)));
    const QString report = scaling::scaleReport(m_scale);
    QVERIFY2(report.startsWith(QStringLiteral("scale %1 %2: board ")
                                   .arg(m_scale.scale)
                                   .arg(m_scale.fitted ? "fitted" : "chosen")),
             qPrintable(report));
    // Programs the game starts get the window system's own scale.
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
}

void TestAnyScreen::windowsKeepTheirLayout_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << "frmSplash" << QSize(656, 475);
    QTest::newRow("name entry") << "frmStart" << QSize(800, 600);
    QTest::newRow("board") << "frmOberflaeche" << QSize(800, 600);
    QTest::newRow("evaluation") << "frmAuswertung" << QSize(732, 579);
}

void TestAnyScreen::windowsKeepTheirLayout()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    platform::Form *window = nullptr;
    if (form == u"frmSplash")
        window = platform::Form::load<welcome::frmSplash>();
    else if (form == u"frmStart")
        window = platform::Form::load<welcome::frmStart>();
    else if (form == u"frmOberflaeche")
        window = platform::Form::load<board::frmOberflaeche>();
    else
        window = platform::Form::load<screens::frmAuswertung>();
    const Unloader unload{window};
    window->showPlain();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize off = window->size() - size;
    QVERIFY2(qAbs(off.width()) <= slack() && qAbs(off.height()) <= slack(),
             qPrintable(QString("%1 x %2").arg(window->width()).arg(window->height())));
    // Centred on the screen in layout pixels, as at the basic size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1 + slack());
    // The background is the stored scene's twin where the screen needs it.
    if (!window->backgroundPicture().isNull())
        QCOMPARE(window->backgroundPicture().devicePixelRatio(), pictureRatioFor(m_total));
}

void TestAnyScreen::boardShowsSharpPicturesAndLiesOnTheScreen()
{
    auto *board = platform::Form::load<board::frmOberflaeche>();
    const Unloader unload{board};
    board->centreOnScreen();
    board->showPlain();
    QVERIFY(QTest::qWaitForWindowExposed(board));

    // On the screen, in its own pixels: nothing of the board is cut off.
    const QScreen *screen = board->screen();
    const QRect onScreen(board->geometry().topLeft() * m_total, board->size() * m_total);
    const QRect screenPixels(screen->geometry().topLeft(), screen->geometry().size() * m_total);
    QVERIFY2(screenPixels.adjusted(-1, -1, 1, 1).contains(onScreen),
             qPrintable(QString("board %1,%2 %3 x %4 on a screen of %5 x %6")
                            .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())
                            .arg(screenPixels.width()).arg(screenPixels.height())));

    // The layout is the basic one.
    for (int slot = 0; slot < board::kPictures; ++slot)
        QCOMPARE(board->picBilder[slot]->x(), board::kPictureLefts[slot]);

    const qreal wanted = pictureRatioFor(m_total);
    QList<qreal> words;
    for (auto *picture : board->picBilder)
        words << picture->picture().devicePixelRatio();
    QVERIFY2(words == QList<qreal>(board::kPictures, wanted), qPrintable(ratios(words)));
    QCOMPARE(board->picBox[0]->picture().devicePixelRatio(), wanted);
    for (auto *picture : board->picBilder)
        QCOMPARE(picture->size(), picture->picture().deviceIndependentSize().toSize() + QSize(2, 2));

    // A picture chosen: the pot shakes its frames and the tiles come out.
    board->picBilder_Click(0);
    QList<qreal> frames;
    while (board->Timer1->isActive())
        board->Timer1_Timer();
    while (board->tmrBox->isActive()) {
        board->tmrBox_Timer();
        frames << board->picBox[0]->picture().devicePixelRatio();
    }
    QVERIFY(!frames.isEmpty());
    QVERIFY2(frames == QList<qreal>(frames.size(), wanted), qPrintable(ratios(frames)));
    QList<qreal> tiles;
    for (auto *tile : board->picLetter) {
        if (tile->isVisible()) {
            tiles << tile->picture().devicePixelRatio();
            QCOMPARE(tile->size(), QSize(49, 49));
        }
    }
    QVERIFY(!tiles.isEmpty());
    QVERIFY2(tiles == QList<qreal>(tiles.size(), wanted), qPrintable(ratios(tiles)));
}

void TestAnyScreen::feedbackWindowsKeepTheirPlaceOnTheBoard()
{
    auto *board = platform::Form::load<board::frmOberflaeche>();
    const Unloader unload{board};
    board->moveTwips(1680, 1260);
    board->showPlain();
    QVERIFY(QTest::qWaitForWindowExposed(board));
    const struct {
        screens::FeedbackWindow *window;
        QPointF offsetTwips;
        QSize size;
    } windows[] = {
        {platform::Form::load<screens::frmRichtig>(board), {3555, 5535}, {326, 231}},
        {platform::Form::load<screens::frmFehler>(board), {3532.5, 5535}, {329, 231}},
    };
    for (const auto &[window, offset, size] : windows) {
        // Placed from where the board is, as at the basic size.
        const QPointF placed(window->leftTwips() - board->leftTwips(), window->topTwips() - board->topTwips());
        const QSize off = window->size() - size;
        window->unload();
        QCOMPARE(placed, offset);
        QVERIFY(qAbs(off.width()) <= slack() && qAbs(off.height()) <= slack());
    }
}

void TestAnyScreen::handCursorPointsWithItsFingertip()
{
    // X shows the cursor pixel for pixel and takes its hot spot in those
    // pixels: the hand comes at the screen's size, hot spot with it.
    const double ratio = qMax(1.0, m_total);
    const QCursor hand = assets::handCursor();
    QCOMPARE(hand.pixmap().size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
    QCOMPARE(hand.hotSpot(), QPoint(qRound(12 * ratio), qRound(1 * ratio)));
}

void TestAnyScreen::drawnTileHasTheScreensPixels()
{
    // A tile without an image is drawn, its letters as sharp as any text.
    const QPixmap tile = assets::drawnTile(QStringLiteral("é"));
    QCOMPARE(tile.devicePixelRatio(), qMax(1.0, m_total));
    QCOMPARE(tile.deviceIndependentSize().toSize(), QSize(47, 47));
}

void TestAnyScreen::teachersPhotoIsReadAtTheScreensSize()
{
    // A photo without a twin: read at the size the screen needs, never at
    // the layout's 98 pixels and then enlarged.
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("Tafel.jpg"));
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QVERIFY(big.save(photo));
    const QImage read = assets::readWordPicture(photo);
    const double ratio = qMax(1.0, m_total);
    QCOMPARE(read.devicePixelRatio(), ratio);
    QCOMPARE(read.size(), (QSizeF(98, 73) * ratio).toSize());
    QCOMPARE(read.deviceIndependentSize().toSize(), QSize(98, 73)); // as at the basic size
}

void TestAnyScreen::unloadedWindowLetsGoOfItsPictures()
{
    // The name entry, unloaded as the board opens, lives on until the game
    // ends; what it drew with must not.
    auto *start = platform::Form::load<welcome::frmStart>();
    start->showPlain();
    QVERIFY(QTest::qWaitForWindowExposed(start));
    QVERIFY(!start->backgroundPicture().isNull());
    QVERIFY(start->backingStore());
    QVERIFY(start->backingStore()->size().width() >= 800);
    start->unload();
    QVERIFY(start->backgroundPicture().isNull());
    QVERIFY(start->backingStore()->size().width() <= 1);
    QTRY_COMPARE(platform::Form::loadedCount(), 0);
}

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: any_screen WIDTHxHEIGHT DPI SCALE|fitted TOTAL\n");
        return 2;
    }
    const QStringList size = QString::fromLatin1(argv[1]).split(u'x');
    const Screen screen{{size.value(0).toInt(), size.value(1).toInt()}, QByteArray(argv[2]).toInt()};
    const QByteArray scaleArgument(argv[3]);
    const double total = QByteArray(argv[4]).toDouble();

    // The offscreen platform's screen, from a configuration file.
    QTemporaryDir config;
    const QString configFile = config.filePath(QStringLiteral("screen.json"));
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    const QJsonObject screenConfig{{"name", "any"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"width", screen.pixels.width()},
                                   {"height", screen.pixels.height()},
                                   {"logicalDpi", screen.dpi},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1}};
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screenConfig}}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configFile).toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");

    std::optional<double> chosen;
    if (scaleArgument != "fitted")
        chosen = scaleArgument.toDouble();
    int count = 1; // Qt Test reads no arguments of this program
    const scaling::WindowScale scale = scaling::setUpWindowScale(count, argv, chosen);
    QApplication app(count, argv);
    scaling::windowScaleApplied();
    TestAnyScreen test(scale, total);
    return QTest::qExec(&test, count, argv);
}

#include "any_screen.moc"
