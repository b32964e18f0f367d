// Plays whole games through the real board, headless, with the results
// record on as the settings say ($XDG_CONFIG_HOME/plimbaro/plimbaro.conf),
// the child's name changing from game to game and now and then a wrong
// tile before the right one, a few milliseconds between clicks. The kill
// and two-writer tests run it and hold the record against its log.
//
//   records_player --games N --seed S
//
// Before each click it announces the click on the log, so a log cut off by
// a kill still tells the click the board was handling:
//   play game G: NAME
//   play click SLOT "TAG" correct|wrong, due "TAG"
#include "TestSupport.h"
#include "board/Random.h"
#include "board/frmOberflaeche.h"
#include "platform/Form.h"
#include "platform/Log.h"
#include "records/RecordWriter.h"
#include "records/Recording.h"
#include "session/Module1.h"
#include "startup/CommandLine.h"
#include "startup/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

Q_LOGGING_CATEGORY(lcPlayer, "plimbaro.player")

namespace {

const QStringList kWords = {QStringLiteral("Schaf"), QStringLiteral("Eule"), QStringLiteral("Käse"), QStringLiteral("Ball"),
                            QStringLiteral("Stern"), QStringLiteral("Zebra"), QStringLiteral("Öl"), QStringLiteral("Maus")};
// Names as children type them: umlauts, quotes, an apostrophe.
const QStringList kNames = {QStringLiteral("Lena"), QStringLiteral("Jörg"), QStringLiteral("Ömer \"Öz\""),
                            QStringLiteral("Zoë"), QStringLiteral("Lu'ka"), QStringLiteral("Mia-Sophie")};

// The tags of the last `tiles` line, in spelling order.
QStringList tagsInSpellingOrder()
{
    const QString line = testsupport::logLinesStartingWith(QStringLiteral("tiles ")).last();
    QStringList tags;
    static const QRegularExpression pair(QStringLiteral("\\d+=(\\S+)"));
    for (const auto &m : pair.globalMatch(line.section(QStringLiteral(": "), 1)))
        tags << m.captured(1);
    return tags;
}

class Player {
public:
    explicit Player(quint32 seed) : m_chance(seed) {}

    void playGame(int number)
    {
        Module1::strName = kNames.at(int((m_chance.bounded(kNames.size()) + number) % kNames.size()));
        qCDebug(lcPlayer).noquote() << QStringLiteral("play game %1: %2").arg(number).arg(Module1::strName);
        QPointer<board::frmOberflaeche> b = platform::Form::load<board::frmOberflaeche>();
        for (int round = 1; round <= 5; ++round) {
            testsupport::playUntilTilesAreLaidOut(b, int(m_chance.bounded(5)));
            spell(b);
            // The last tile glides home and the praise opens, tick by tick.
            while (b->tmrGleiten->isActive())
                b->tmrGleiten_Timer();
            b->cmdWeiter_Click(); // after round 5: the evaluation, answered at once
        }
        delete b.data();
    }

private:
    void spell(board::frmOberflaeche *b)
    {
        const QList<int> places = testsupport::tilesInSpellingOrder();
        const QStringList tags = tagsInSpellingOrder();
        for (int unit = 0; unit < places.size(); ++unit) {
            // A wrong tile, one not yet booked with other letters, about
            // every third unit.
            QList<int> wrong;
            for (int later = unit + 1; later < places.size(); ++later)
                if (tags.at(later).compare(tags.at(unit), Qt::CaseInsensitive) != 0)
                    wrong << later;
            if (!wrong.isEmpty() && m_chance.bounded(3) == 0)
                click(b, places, tags, wrong.at(int(m_chance.bounded(wrong.size()))), unit);
            click(b, places, tags, unit, unit);
        }
    }

    void click(board::frmOberflaeche *b, const QList<int> &places, const QStringList &tags, int unit, int due)
    {
        QTest::qWait(2 + int(m_chance.bounded(8)));
        qCDebug(lcPlayer).noquote() << QStringLiteral("play click %1 \"%2\" %3, due \"%4\"")
                                           .arg(QString::number(places.at(unit)), tags.at(unit),
                                                unit == due ? QStringLiteral("correct") : QStringLiteral("wrong"),
                                                tags.at(due));
        b->picLetter_Click(places.at(unit));
    }

    QRandomGenerator m_chance;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption gamesOption(QStringLiteral("games"), QStringLiteral("Games to play."), QStringLiteral("N"),
                                         QStringLiteral("1"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of every draw."), QStringLiteral("S"),
                                        QStringLiteral("1"));
    parser.addOptions({gamesOption, seedOption});
    parser.process(app);
    const int games = parser.value(gamesOption).toInt();
    const quint32 seed = parser.value(seedOption).toUInt();

    const startup::Settings settings = startup::readSettings(startup::CommandLine{});
    for (const QString &warning : settings.warnings)
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    if (!settings.record.value) {
        std::fprintf(stderr, "records_player: the record is off in the settings ([Protokoll] Aktiv=ja)\n");
        return 2;
    }

    testsupport::ProgramFolder folder;
    for (const QString &word : kWords)
        folder.addWordPicture(word + QStringLiteral(".png"));
    folder.addTilesFor(kWords);
    folder.addFrames();
    board::seedRandom(seed);

    records::RecordWriter writer(settings.recordTarget);
    records::setWriter(&writer, 1.0);
    testsupport::answerLikeAChild();
    Player player(seed);
    for (int game = 1; game <= games; ++game)
        player.playGame(game);
    testsupport::stopAnswering();

    records::programEnds();
    const int lost = writer.finish(5000);
    records::setWriter(nullptr);
    return lost == 0 ? 0 : 1;
}
