// The referee judges the red windows by the game's log, whatever the
// player's clicks were: a double click can close one red window and open
// the next, and its lines then come nested. A window without a wrong click,
// a wrong click without its window and counts off the log still fail. The
// second click of a double click may instead be left uncounted, on a wrong
// tile only.
#include "Referee.h"

#include "XSession.h"

#include <QTest>

namespace {

const QString kPictures = QStringLiteral("Ball.png | Haus.png | Hund.png | Maus.png | Igel.png");

QString wrongClick(int index, const QString &tag, int fehler)
{
    return QStringLiteral("click %1 \"%2\" wrong: Fehler %3, Richtige 0").arg(index).arg(tag).arg(fehler);
}

// Round 1 spells "Ball" on tiles 4, 7, 1 and 9; `play` comes before its
// first correct click, and round 2 begins once the word is praised.
QStringList round(const QStringList &play, int fehler)
{
    QStringList lines = {QStringLiteral("round 1: ") + kPictures, QStringLiteral("tiles \"Ball\": 4=B 7=a 1=l 9=l")};
    lines += play;
    const QStringList spelt = {"4 \"B\"", "7 \"a\"", "1 \"l\"", "9 \"l\""};
    for (int i = 0; i < spelt.size(); ++i)
        lines << QStringLiteral("click %1 correct: Fehler %2, Richtige %3").arg(spelt.at(i)).arg(fehler).arg(i + 1);
    lines << QStringLiteral("load frmRichtig") << QStringLiteral("unload frmRichtig") << QStringLiteral("round 2: ") + kPictures;
    return lines;
}

} // namespace

class RefereeTest : public QObject {
    Q_OBJECT
private slots:
    void judgesRedWindowsByTheLog_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("failure"); // empty: the log adds up

        const QString load = QStringLiteral("load frmFehler");
        const QString unload = QStringLiteral("unload frmFehler");
        QTest::newRow("a wrong click and its window") << round({load, unload, wrongClick(7, "a", 1)}, 1) << QString();
        QTest::newRow("a double click on the window and a wrong tile, judged in turn")
            << round({load, unload, wrongClick(7, "a", 1), load, unload, wrongClick(9, "l", 2)}, 2) << QString();
        QTest::newRow("a double click on the window and a wrong tile, the second judged first")
            << round({load, unload, load, unload, wrongClick(9, "l", 1), wrongClick(7, "a", 2)}, 2) << QString();
        const QString notCounted = QStringLiteral("click 9 \"l\" not counted: double click through a closed window");
        QTest::newRow("a double click on the window, the wrong tile beneath not counted")
            << round({load, unload, wrongClick(7, "a", 1), notCounted}, 1) << QString();
        QTest::newRow("the right tile left uncounted")
            << round({QStringLiteral("click 4 \"B\" not counted: double click through a closed window")}, 0)
            << QStringLiteral("the right tile 4 \"B\" left uncounted");
        QTest::newRow("a red window without a wrong click")
            << round({load, unload}, 0) << QStringLiteral("1 red windows for 0 wrong clicks");
        QTest::newRow("one window for two wrong clicks")
            << round({load, unload, wrongClick(9, "l", 1), wrongClick(7, "a", 2)}, 2)
            << QStringLiteral("wrong click 2 counted without its red window");
        QTest::newRow("a wrong click counted while its window is open")
            << round({load, wrongClick(7, "a", 1), unload}, 1) << QStringLiteral("wrong click 1 counted without");
        QTest::newRow("a count off the log")
            << round({load, unload, wrongClick(7, "a", 2)}, 2) << QStringLiteral("the counters say Fehler 2");
    }

    void judgesRedWindowsByTheLog()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, failure);
        Referee referee({"Ball.png", "Haus.png", "Hund.png", "Maus.png", "Igel.png"}, {});
        QString failed;
        try {
            referee.feed(QStringLiteral("load frmOberflaeche"));
            for (const QString &line : lines)
                referee.feed(line);
        } catch (const xsession::Failure &f) {
            failed = f.what;
        }
        if (failure.isEmpty())
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        else
            QVERIFY2(failed.contains(failure), qPrintable(QStringLiteral("failed with: \"%1\"").arg(failed)));
    }
};

QTEST_GUILESS_MAIN(RefereeTest)
#include "test_referee.moc"
