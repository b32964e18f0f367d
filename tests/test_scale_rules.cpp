// The scale the game is drawn at: fitted to the screen, or as a teacher
// types it after --scale.
#include "scaling/ScaleRule.h"

#include <QTest>

class TestScaleRules : public QObject {
    Q_OBJECT
private slots:
    void fittedScale_data();
    void fittedScale();
    void chosenScaleThatFits_data();
    void chosenScaleThatFits();
    void readScale_data();
    void readScale();
};

// The rows treat 800 x 600 as the board's own size at scale 1 and, above it, expect the smaller of
// the two ratios rounded down to a quarter: 1920 x 1080 gives 2.4 and 1.8, so 1.75.
void TestScaleRules::fittedScale_data()
{
    QTest::addColumn<QSizeF>("available"); // layout pixels of the screen's free area
    QTest::addColumn<double>("scale");

    QTest::newRow("the board's own size") << QSizeF(800, 600) << 1.0;
    QTest::newRow("1024 x 768") << QSizeF(1024, 768) << 1.25;
    // The height ratio 738 / 600 is 1.23, below the width's 1.28, so the quarter below it is 1.0.
    QTest::newRow("1024 x 768 above a panel") << QSizeF(1024, 738) << 1.0;
    QTest::newRow("1280 x 1024, the width decides") << QSizeF(1280, 1024) << 1.5;
    QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << 1.75;
    QTest::newRow("2560 x 1440") << QSizeF(2560, 1440) << 2.25;
    QTest::newRow("3840 x 2160") << QSizeF(3840, 2160) << 3.5;
    // Both ratios are just under 1.75 (1399.9 / 800 is 1.749875), so rounding down gives 1.5.
    QTest::newRow("just short of a quarter") << QSizeF(1399.9, 1049.9) << 1.5;
    // Below 1 the rows expect thousandths rounded down, not quarters: 512 / 600 is 0.8533, so
    // 0.853, and 799 / 800 is 0.99875, so 0.998.
    QTest::newRow("1366 x 768 at 150 %") << QSizeF(910.667, 512) << 0.853;
    QTest::newRow("one pixel too narrow") << QSizeF(799, 600) << 0.998;
    QTest::newRow("800 x 480") << QSizeF(800, 480) << 0.8;
    QTest::newRow("a sliver") << QSizeF(4, 3) << 0.005;
    // An empty size gives 1, and the fit checks in the test are skipped for it.
    QTest::newRow("no screen") << QSizeF() << 1.0;
}

void TestScaleRules::fittedScale()
{
    QFETCH(QSizeF, available);
    QFETCH(double, scale);
    const double fitted = scaling::fittedScale(available);
    QCOMPARE(fitted, scale);
    // Never a board larger than the screen.
    if (!available.isEmpty()) {
        QVERIFY(scaling::kBoardSize.width() * fitted <= available.width());
        QVERIFY(scaling::kBoardSize.height() * fitted <= available.height());
    }
}

void TestScaleRules::chosenScaleThatFits_data()
{
    QTest::addColumn<double>("chosen");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("scale");

    // A chosen scale stays whenever the board fits at it, quarter or not; otherwise the rows
    // expect the fitted scale for that area.
    QTest::newRow("fits exactly") << 2.0 << QSizeF(1600, 1200) << 2.0;
    QTest::newRow("fits, not a quarter") << 1.3 << QSizeF(1920, 1080) << 1.3;
    QTest::newRow("4 on 1024 x 768: quarters, as fitted") << 4.0 << QSizeF(1024, 768) << 1.25;
    QTest::newRow("1.5 on 1024 x 768") << 1.5 << QSizeF(1024, 768) << 1.25;
    QTest::newRow("4 above a panel") << 4.0 << QSizeF(1024, 738) << 1.0;
    // 1199 / 600 is 1.998, so 2 does not fit and the fitted 1.75 replaces it.
    QTest::newRow("one pixel too short") << 2.0 << QSizeF(1600, 1199) << 1.75;
    QTest::newRow("the basic size on 800 x 480") << 1.0 << QSizeF(800, 480) << 0.8;
    QTest::newRow("1 on 1366 x 768 at 150 %") << 1.0 << QSizeF(910.667, 512) << 0.853;
    QTest::newRow("the smallest on a sliver") << 0.5 << QSizeF(4, 3) << 0.005;
    // With no screen size there is nothing to fit against, so the chosen 4 stays.
    QTest::newRow("no screen: as chosen") << 4.0 << QSizeF() << 4.0;
}

void TestScaleRules::chosenScaleThatFits()
{
    QFETCH(double, chosen);
    QFETCH(QSizeF, available);
    QFETCH(double, scale);
    const double fits = scaling::scaleThatFits(chosen, available);
    QCOMPARE(fits, scale);
    if (!available.isEmpty()) {
        QVERIFY(scaling::kBoardSize.width() * fits <= available.width());
        QVERIFY(scaling::kBoardSize.height() * fits <= available.height());
    }
}

// Accepted are numbers from 0.5 to 4 inclusive, written with a point or a comma and with spaces
// trimmed; any other text yields an empty optional.
void TestScaleRules::readScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale"); // 0: refused

    QTest::newRow("whole") << "2" << 2.0;
    QTest::newRow("point") << "1.5" << 1.5;
    QTest::newRow("German comma") << "1,25" << 1.25;
    QTest::newRow("spaces around") << " 1.75 " << 1.75;
    QTest::newRow("smallest") << "0,5" << 0.5;
    QTest::newRow("largest") << "4" << 4.0;
    QTest::newRow("too small") << "0.49" << 0.0;
    QTest::newRow("too large") << "4.01" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-1" << 0.0;
    QTest::newRow("a word") << "groß" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // The text is refused as a whole rather than read up to its second comma.
    QTest::newRow("two commas") << "1,5,0" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
    QTest::newRow("infinite") << "inf" << 0.0;
    QTest::newRow("a percentage") << "150%" << 0.0;
}

void TestScaleRules::readScale()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    const std::optional<double> read = scaling::readScale(text);
    // For a refused row, a value that was wrongly accepted is printed in the failure message.
    if (scale == 0)
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read, std::optional(scale));
}

QTEST_MAIN(TestScaleRules)
#include "test_scale_rules.moc"
