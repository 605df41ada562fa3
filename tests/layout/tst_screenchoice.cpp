// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/screenchoice.h"

#include <QtTest>

class TestScreenChoice : public QObject {
    Q_OBJECT
private slots:
    void scoreboardScreen_picksScreen_data();
    void scoreboardScreen_picksScreen();
};

void TestScreenChoice::scoreboardScreen_picksScreen_data()
{
    // screens are geometries in virtual desktop coordinates, primary is an index into them (-1
    // when unknown), and expected is the chosen index (-1 for none).
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("expected");

    const QRect primary(0, 0, 1920, 1080);
    QTest::newRow("no screen") << QList<QRect>{} << 0 << -1;
    // A single screen is used even though it is the primary.
    QTest::newRow("one screen alone") << QList<QRect>{primary} << 0 << 0;
    QTest::newRow("screen beside on the right") << QList<QRect>{primary, {1920, 0, 1024, 768}} << 0 << 1;
    QTest::newRow("right neighbour listed first, primary second")
        << QList<QRect>{{1920, 0, 1280, 1024}, primary} << 1 << 0;
    QTest::newRow("right neighbour preferred to a left one")
        << QList<QRect>{primary, {-1280, 0, 1280, 1024}, {1920, 0, 1280, 1024}} << 0 << 2;
    QTest::newRow("right neighbour lower but overlapping")
        << QList<QRect>{primary, {1920, 500, 1920, 1080}} << 0 << 1;
    // The screen at (1920, 1080) only touches the primary's corner. No screen is beside the
    // primary, so the first other screen, index 1, is picked.
    QTest::newRow("screen right but below the primary is not beside it")
        << QList<QRect>{primary, {1920, 1080, 800, 600}, {0, -768, 1024, 768}} << 0 << 1;
    // The screen at x 2000 leaves an 80-pixel gap, so it does not count as beside the primary, and
    // index 1 wins as the first other screen.
    QTest::newRow("gap between the screens: first other screen")
        << QList<QRect>{primary, {0, 1080, 1024, 768}, {2000, 0, 1024, 768}} << 0 << 1;
    QTest::newRow("only a screen on the left") << QList<QRect>{primary, {-1024, 0, 1024, 768}} << 0 << 1;
    // With primary -1, index 0 is treated as primary, so its right neighbour at index 1 is picked.
    QTest::newRow("unknown primary counts as the first")
        << QList<QRect>{primary, {1920, 0, 1024, 768}} << -1 << 1;
}

void TestScreenChoice::scoreboardScreen_picksScreen()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(int, primary);
    QFETCH(int, expected);
    QCOMPARE(scoreboardScreen(screens, primary), expected);
}

QTEST_GUILESS_MAIN(TestScreenChoice)
#include "tst_screenchoice.moc"
