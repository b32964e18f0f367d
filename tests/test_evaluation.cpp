// The evaluation screen: the child's name and " !!!" always whole, the
// counts of the game, and "E N D E" a button a child finds.
#include "TestSupport.h"
#include "assets/StoredPictures.h"
#include "screens/frmAuswertung.h"
#include "session/Module1.h"

#include <QTest>

class TestEvaluation : public QObject {
    Q_OBJECT
private slots:
    void nameIsShownWhole_data();
    void nameIsShownWhole();
    void endeIsABigButtonOverNoLabel();
};

void TestEvaluation::nameIsShownWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shrunk"); // set smaller than the layout's font

    QTest::newRow("one letter") << "A" << false;
    QTest::newRow("short name") << "Mia" << false;
    // The "%1" must come through literally: the shown text still has to equal the name plus "
    // !!!".
    QTest::newRow("placeholder") << "Tom%1" << false;
    QTest::newRow("15 narrow letters") << "iiiiiiiiiiiiiii" << false;
    QTest::newRow("15 letters") << "Maximilianchen1" << false;
    // Only the wide-letter name needs a smaller font. A 15-letter name in narrow or ordinary
    // letters fits at full size.
    QTest::newRow("15 wide letters") << "WWWWWWWWWWWWWWW" << true;
}

void TestEvaluation::nameIsShownWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, shrunk);
    // The log is emptied so that the check after the load sees only the line this load writes.
    testsupport::clearLog();
    Module1::strName = name;
    Module1::bytPunkte = 18;
    Module1::bytFehler = 4;
    screens::frmAuswertung *end = platform::Form::load<screens::frmAuswertung>();
    const QString shown = end->lblEnde2->text();
    QCOMPARE(shown, name + " !!!");
    // The whole text must fit the label's content width. On failure, the message gives the font
    // size in points.
    QVERIFY2(end->lblEnde2->fontMetrics().horizontalAdvance(shown) <= end->lblEnde2->contentsRect().width(),
             qPrintable(QString::number(end->lblEnde2->font().pointSizeF())));
    // lblEnde1's size serves as the layout's font size, so shrunk holds exactly when lblEnde2 went
    // below it.
    QCOMPARE(end->lblEnde2->font().pointSizeF() < end->lblEnde1->font().pointSizeF(), shrunk);
    QCOMPARE(end->lblStat1->text(), QString("18"));
    QCOMPARE(end->lblStat2->text(), QString("4"));
    QVERIFY(testsupport::logLines().contains("evaluation \"" + name + "\": Richtige 18, Fehler 4"));
    end->unload();
    delete end;
}

void TestEvaluation::endeIsABigButtonOverNoLabel()
{
    // The widest name is used so that a label stretched for it is also checked against the
    // button's place.
    Module1::strName = "WWWWWWWWWWWWWWW";
    screens::frmAuswertung *end = platform::Form::load<screens::frmAuswertung>();
    const QRect button = end->cmdEnde->geometry();
    QVERIFY(button.width() >= 96 && button.height() >= 48);
    QVERIFY(end->rect().contains(button));
    QVERIFY(button.contains(QPoint(364, 12))); // the earlier thin bar's centre
    QVERIFY(end->cmdEnde->font().bold() && end->cmdEnde->font().pointSizeF() >= 14);
    QCOMPARE(end->cmdEnde->text(), QString("E N D E"));
    QCOMPARE(end->cmdEnde->picture().cacheKey(), assets::exitPicture().cacheKey());
    const QSize picture = end->cmdEnde->iconSize();
    QVERIFY(picture.height() >= 32 && picture.height() <= button.height());
    // Asked at device pixel ratio 3.5, the picture must return 3.5 times the icon size, e.g. 32 x
    // 32 gives 112 x 112.
    QCOMPARE(end->cmdEnde->picture().pixmap(picture, 3.5).size(), picture * 3.5);
    QVERIFY(end->cmdEnde->isDefault()); // Enter ends, as before
    // The button may overlap none of these six labels; a failure names the label by its text.
    for (platform::Label *label : {end->lblEnde1, end->lblEnde2, end->lblStat1, end->lblStat2, end->Label1, end->Label2})
        QVERIFY2(!button.intersects(label->geometry()), qPrintable(label->text()));
    // The form is unloaded before it is deleted.
    end->unload();
    delete end;
}

QTEST_MAIN(TestEvaluation)
#include "test_evaluation.moc"
