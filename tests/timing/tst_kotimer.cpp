// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"
#include "widgets/design.h"

#include <QTest>

// The ten-second KO count on both windows.
class tst_KoTimer : public QObject {
    Q_OBJECT
private slots:
    void ko_whileClockRuns_stopsClockAndCoversClockPanel();
    void ko_placesScoreboardDisplayFromStoredHeight_data();
    void ko_placesScoreboardDisplayFromStoredHeight();
    void koTicks_countUpWithWarningAndEnd_data();
    void koTicks_countUpWithWarningAndEnd();
    void koTick_stopsWinnerBlinkingOnlyWhenCounting();
    void stop_restoresClockDisplayOnBothWindows_data();
    void stop_restoresClockDisplayOnBothWindows();
    void koTick_withScoreboardRebuilt_showsTheCountThere();
    void koTick_late_schedulesNextSecondAgainstTrueTime_data();
    void koTick_late_schedulesNextSecondAgainstTrueTime();
    void everyButtonInSight_isUncovered();
    void koTimerButtonUnderPanel_takesNoKeysUntilStop_data();
    void koTimerButtonUnderPanel_takesNoKeysUntilStop();
};

namespace {

// Calls the KO count's timeout handler directly n times. Each call counts one second without
// waiting on real time or on Timer2 firing.
void ticks(Vurodo &w, int n)
{
    for (int i = 0; i < n; ++i)
        w.session().Timer2_Timer();
}

} // namespace

// Labels and frames laid out near buttons must not count as covering them,
// or ordinary buttons would stop taking keys.
void tst_KoTimer::everyButtonInSight_isUncovered()
{
    Scenario s;
    Vurodo &w = s.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // seen counts only visible buttons whose centre lies inside the window. Requiring more than 10
    // stops the test from passing with nothing checked.
    int seen = 0;
    for (MyButton *b : w.findChildren<MyButton *>()) {
        if (!b->isVisible() || !w.rect().contains(b->mapTo(&w, b->rect().center())))
            continue;
        ++seen;
        QVERIFY2(!b->isCovered(), qPrintable(b->objectName()));
    }
    QVERIFY(seen > 10);
}

void tst_KoTimer::koTimerButtonUnderPanel_takesNoKeysUntilStop_data()
{
    // Rows press Space, Return or keypad Enter on the covered button. After 4 ticks the count is
    // still running; after 10 it has ended. shown is the count that must remain on both windows.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("space at 04") << 4 << int(Qt::Key_Space) << "04";
    QTest::newRow("enter at 04") << 4 << int(Qt::Key_Return) << "04";
    QTest::newRow("keypad enter at 04") << 4 << int(Qt::Key_Enter) << "04";
    QTest::newRow("space after 10") << 10 << int(Qt::Key_Space) << "10";
    QTest::newRow("enter after 10") << 10 << int(Qt::Key_Return) << "10";
}

void tst_KoTimer::koTimerButtonUnderPanel_takesNoKeysUntilStop()
{
    QFETCH(int, seconds);
    QFETCH(int, key);
    QFETCH(QString, shown);
    Scenario s;
    Vurodo &w = s.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The button is uncovered before the KO count starts, so the covered state checked later comes
    // from the count's panel.
    QVERIFY(!w.Command11->isCovered());

    QTest::mouseClick(w.Command11, Qt::LeftButton);
    QVERIFY(w.Timer2->isActive());
    // Whether or not the click left the focus on it.
    w.Command11->setFocus();
    ticks(w, seconds);
    // counting records whether Timer2 still runs after the ticks (true at 4, false at 10). The key
    // press must leave that state as it was, neither restarting nor stopping the count.
    const bool counting = w.Timer2->isActive();
    QVERIFY(w.Command11->isCovered());
    QTest::keyClick(w.Command11, Qt::Key(key));
    QCOMPARE(w.Label20->text(), shown);
    QCOMPARE(w.kb().label1(14)->text(), shown);
    QCOMPARE(w.Timer2->isActive(), counting);

    // Once "Stop" has put the clock panel back, Enter on the focused button
    // starts a new count (Space is the clock's key everywhere).
    QTest::mouseClick(w.Command15, Qt::LeftButton);
    QVERIFY(!w.Command11->isCovered());
    w.Command11->setFocus();
    // Return on the uncovered button starts a fresh count at 00.
    QTest::keyClick(w.Command11, Qt::Key_Return);
    QVERIFY(w.Timer2->isActive());
    QCOMPARE(w.Label20->text(), QStringLiteral("00"));
    // Timer2 is stopped so that no timeout runs after the checks.
    w.Timer2->stop();
}

void tst_KoTimer::ko_whileClockRuns_stopsClockAndCoversClockPanel()
{
    Scenario s;
    Vurodo &w = s.w;
    // The three clock labels are set to read "112", and the clock is started so that Timer1 is
    // running when the KO count begins.
    setClock(w, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    w.session().starten();
    // The scoreboard count is preset to "10", so the later "00" check proves that starting the
    // count rewrites it.
    w.kb().label1(14)->setText(QStringLiteral("10"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // click() goes through the button's click signal, unlike the direct Command11_Click calls
    // elsewhere.
    w.Command11->click();

    // Starting the KO count stops the running clock but leaves its digits at "112".
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.Command3->isHidden());
    QCOMPARE(w.Label1->text() + w.Label2->text() + w.Label7->text(), QStringLiteral("112"));
    QCOMPARE(w.Label20->text(), QStringLiteral("00"));
    QVERIFY(w.Timer2->isActive());
    // Frame12 moves to these design coordinates. After Stop it returns to top 7920 at the same
    // left.
    QCOMPARE(design::top(w.Frame12), 500.0);
    QCOMPARE(design::left(w.Frame12), 2400.0);
    // The KO panel, not the clock panel, is what shows over the clock.
    const QPoint clockCentre = w.Frame1->mapTo(w.centralWidget(), w.Frame1->rect().center());
    // childAt returns the topmost child at the point, so this checks the stacking order and not
    // just visibility.
    QWidget *top = w.centralWidget()->childAt(clockCentre);
    QVERIFY(top);
    QVERIFY2(top == w.Frame12 || w.Frame12->isAncestorOf(top), qPrintable(top->objectName()));

    kubord &board = w.kb();
    QVERIFY(board.Frame1->isHidden());
    // isVisibleTo(&board) checks the board's children whether or not the board window itself is
    // shown.
    QVERIFY(board.Frame2->isVisibleTo(&board));
    QVERIFY(board.Shape4(21)->isVisibleTo(&board));
    QVERIFY(board.label1(14)->isVisibleTo(&board));
    QCOMPARE(board.label1(14)->text(), QStringLiteral("00"));
    w.Timer2->stop();
}

void tst_KoTimer::ko_placesScoreboardDisplayFromStoredHeight_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<double>("boxTop");
    QTest::addColumn<double>("panelTop");
    QTest::addColumn<QString>("verticalAfter");

    // Each row gives the stored scoreboard height and vertical correction. boxTop and panelTop are
    // the expected design tops of Shape4(21) and Frame2. With a correction of 1.5, both tops are
    // divided by it: 216 / 1.5 = 144 and 936 / 1.5 = 624.
    QTest::newRow("1080-pixel scoreboard") << "16200"
                                           << "1" << 216.0 << 936.0 << "1";
    // A vertical correction of 0, empty or negative is used as 1, and vsch is written back as "1".
    QTest::newRow("vertical correction 0 counts as 1") << "16200"
                                                       << "0" << 216.0 << 936.0 << "1";
    QTest::newRow("vertical correction empty counts as 1") << "16200"
                                                           << "" << 216.0 << 936.0 << "1";
    QTest::newRow("negative vertical correction counts as 1, as on the scoreboard")
        << "16200"
        << "-2" << 216.0 << 936.0 << "1";
    QTest::newRow("vertical correction 1.5") << "16200"
                                             << "1.5" << 144.0 << 624.0 << "1.5";
    // An empty stored height puts both the box and the panel at top 0.
    QTest::newRow("scoreboard never opened") << ""
                                             << "1" << 0.0 << 0.0 << "1";
}

void tst_KoTimer::ko_placesScoreboardDisplayFromStoredHeight()
{
    QFETCH(QString, height);
    QFETCH(QString, vertical);
    QFETCH(double, boxTop);
    QFETCH(double, panelTop);
    QFETCH(QString, verticalAfter);

    Scenario s;
    Vurodo &w = s.w;
    w.shtxt->setText(height);
    w.vsch->setText(vertical);
    // hsch is given as "0" and must come back as "1", while fsch keeps "0.8".
    w.hsch->setText(QStringLiteral("0"));
    w.fsch->setText(QStringLiteral("0.8"));
    // The handler is called without showing the window, and the layout is checked through design
    // coordinates only.
    w.Command11_Click();
    QCOMPARE(design::top(w.kb().Shape4(21)), boxTop);
    QCOMPARE(design::top(w.kb().Frame2), panelTop);
    QCOMPARE(w.vsch->text(), verticalAfter);
    QCOMPARE(w.hsch->text(), QStringLiteral("1"));
    QCOMPARE(w.fsch->text(), QStringLiteral("0.8"));
    w.Timer2->stop();
}

void tst_KoTimer::koTicks_countUpWithWarningAndEnd_data()
{
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("counting");
    QTest::addColumn<bool>("bothBlink");

    // The count goes up from 00, one per tick. The warning sounds once at 07 and not again at 09.
    // At 10, Timer2 stops, one end signal fires and both sides blink.
    QTest::newRow("first second") << 1 << "01" << 0 << true << false;
    QTest::newRow("06 before the warning") << 6 << "06" << 0 << true << false;
    QTest::newRow("07 sounds the warning") << 7 << "07" << 1 << true << false;
    QTest::newRow("09 quiet after the warning") << 9 << "09" << 1 << true << false;
    QTest::newRow("10 ends the count, both blink") << 10 << "10" << 1 << false << true;
}

void tst_KoTimer::koTicks_countUpWithWarningAndEnd()
{
    QFETCH(int, tickCount);
    QFETCH(QString, shown);
    QFETCH(int, warnings);
    QFETCH(bool, counting);
    QFETCH(bool, bothBlink);

    Scenario s;
    Vurodo &w = s.w;
    w.Command11_Click();
    ticks(w, tickCount);
    QCOMPARE(w.Label20->text(), shown);
    QCOMPARE(w.kb().label1(14)->text(), shown);
    // warnings and endSignals count over the whole run, so a value of 1 at tick 9 means the
    // warning was not repeated.
    QCOMPARE(s.warnings(), warnings);
    QCOMPARE(s.endSignals(), bothBlink ? 1 : 0);
    QCOMPARE(w.Timer2->isActive(), counting);
    QCOMPARE(s.akaBlinks(), bothBlink);
    QCOMPARE(s.aoBlinks(), bothBlink);
    w.Timer2->stop();
}

void tst_KoTimer::koTick_stopsWinnerBlinkingOnlyWhenCounting()
{
    Scenario s;
    Vurodo &w = s.w;
    // After this script the aka side blinks as the winner, as the check below shows.
    s.run("box:2 tick");
    w.Command11_Click();
    // Starting the count leaves the winner blinking; the first tick stops it.
    QVERIFY(s.akaBlinks());
    // An ordinary counting tick stops the blinking and returns the digits on both windows to
    // white.
    ticks(w, 1);
    QVERIFY(!s.akaBlinks());
    QCOMPARE(s.controlDigits(true), Scenario::white);
    QCOMPARE(s.boardDigits(true), Scenario::white);

    // The warning tick leaves a winner blinking.
    ticks(w, 5);
    s.run("box:7");
    // The warning tick 07 leaves the winner blinking, and tick 08 stops it.
    ticks(w, 1);
    QCOMPARE(w.Label20->text(), QStringLiteral("07"));
    QVERIFY(s.akaBlinks());
    ticks(w, 1);
    QVERIFY(!s.akaBlinks());
    w.Timer2->stop();
}

void tst_KoTimer::stop_restoresClockDisplayOnBothWindows_data()
{
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QString>("hiddenCount");

    QTest::newRow("stop at 04") << 4 << "04";
    QTest::newRow("stop after 10") << 10 << "10";
}

void tst_KoTimer::stop_restoresClockDisplayOnBothWindows()
{
    QFETCH(int, tickCount);
    QFETCH(QString, hiddenCount);

    Scenario s;
    Vurodo &w = s.w;
    w.Command11_Click();
    ticks(w, tickCount);
    // After the count has ended at 10, one blink step is run, so Stop is tested once the
    // end-of-count blinking has advanced.
    if (tickCount == 10)
        s.tickBlink();

    w.Command15->click();

    QVERIFY(!w.Timer2->isActive());
    QVERIFY(!w.Timer1->isActive());
    // Stop returns Frame12 to its resting top while keeping the left it had during the count.
    QCOMPARE(design::top(w.Frame12), 7920.0);
    QCOMPARE(design::left(w.Frame12), 2400.0);
    QCOMPARE(w.Label20->text(), QStringLiteral("00"));
    kubord &board = w.kb();
    QVERIFY(board.Frame1->isVisibleTo(&board));
    QVERIFY(board.Frame2->isHidden());
    QVERIFY(board.Shape4(21)->isHidden());
    QVERIFY(board.label1(14)->isHidden());
    // The hidden scoreboard count keeps its last text. Only the next start resets it to 00, as
    // checked below.
    QCOMPARE(board.label1(14)->text(), hiddenCount);
    QVERIFY(!s.akaBlinks());
    QVERIFY(!s.aoBlinks());
    // Stop clears blinking and white digits for both the aka and the ao side on both windows.
    for (bool aka : {true, false}) {
        QCOMPARE(s.controlDigits(aka), Scenario::white);
        QCOMPARE(s.boardDigits(aka), Scenario::white);
    }

    // The next count starts again from 00 with the display shown.
    w.Command11_Click();
    QCOMPARE(board.label1(14)->text(), QStringLiteral("00"));
    QVERIFY(board.label1(14)->isVisibleTo(&board));
    ticks(w, 1);
    QCOMPARE(w.Label20->text(), QStringLiteral("01"));
    w.Timer2->stop();
}

// A scoreboard built anew while the KO count runs shows the count, as the
// control window does.
void tst_KoTimer::koTick_withScoreboardRebuilt_showsTheCountThere()
{
    Scenario s;
    Vurodo &w = s.w;
    w.Command11_Click();
    ticks(w, 1);
    // discardScoreboard drops the board, and kb() below returns the rebuilt one. That board must
    // show the KO layout and the count 02 after one more tick, so each tick sets the count display
    // on whichever board exists.
    w.discardScoreboard();
    ticks(w, 1);
    kubord &board = w.kb();
    QCOMPARE(board.label1(14)->text(), QStringLiteral("02"));
    QVERIFY(board.Frame1->isHidden());
    QVERIFY(board.Frame2->isVisibleTo(&board));
    QVERIFY(board.Shape4(21)->isVisibleTo(&board));
    QCOMPARE(w.Label20->text(), QStringLiteral("02"));
    w.Timer2->stop();
}

void tst_KoTimer::koTick_late_schedulesNextSecondAgainstTrueTime_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("longestNextWait");
    // A plain interval timer would wait a whole second again.
    QTest::newRow("a tick 300 ms late waits only the rest of the next second") << 1300 << 720;
    QTest::newRow("a tick after a stall past the next second comes at once") << 2300 << 0;
}

void tst_KoTimer::koTick_late_schedulesNextSecondAgainstTrueTime()
{
    QFETCH(int, lateMs);
    QFETCH(int, longestNextWait);
    Scenario s;
    Vurodo &w = s.w;
    w.Command11_Click();
    // qSleep blocks the thread without running events, so Timer2's own timeout cannot fire and the
    // handler is called by hand.
    QTest::qSleep(lateMs); // the GUI thread busy: the first second's timeout comes late
    w.session().Timer2_Timer();
    QCOMPARE(w.Label20->text(), QStringLiteral("01"));
    QVERIFY(w.Timer2->isActive());
    // interval() is the wait that the tick last armed Timer2 with.
    QVERIFY2(w.Timer2->interval() <= longestNextWait, qPrintable(QString::number(w.Timer2->interval())));
    // The Stop handler, called directly, must leave Timer2 stopped.
    w.Command15_Click();
    QVERIFY(!w.Timer2->isActive());
}

QTEST_MAIN(tst_KoTimer)
#include "tst_kotimer.moc"
