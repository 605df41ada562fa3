// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include <QTest>

// How a match ends: the point gap, time-up, the final penalty and Senshu,
// and the blinking of the winner's score on both windows.
class tst_MatchEnd : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls each _data slot first and then runs the paired slot once per row it adds.
    void scriptedMatch_endsWithExpectedWinner_data();
    void scriptedMatch_endsWithExpectedWinner();
    void blinkTicks_alternateDigitsOnBothWindows();
    void blinkTick_whileScoreboardClosed_keepsOnePhase();
    void blinkTimer_whenEnabled_ticksOnItsOwn();
    void secondFinalPenalty_keepsBlinkPhase();
    void penaltyBox_setAndCleared_showsAndHidesItsLamp_data();
    void penaltyBox_setAndCleared_showsAndHidesItsLamp();
    void penaltyBox_setFromCode_runsLikeAClick();
    void senshuBoxes_click_showsOneHolderOnScoreboard_data();
    void senshuBoxes_click_showsOneHolderOnScoreboard();
};

void tst_MatchEnd::scriptedMatch_endsWithExpectedWinner_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("akaBlinks");
    QTest::addColumn<bool>("aoBlinks");
    // endSignals counts every end signal sounded over the whole script. A side that blinked and
    // then stopped still counts, so a row can expect no blinking and still one signal.
    QTest::addColumn<int>("endSignals");

    // Point gap.
    QTest::newRow("gap 8 reached by Ippon") << "ao=5 ao+3" << false << true << 1;
    // Aka at 4 plus 3 makes 7 against Ao's 0, one short of the usual gap of 8, so nothing sounds.
    QTest::newRow("gap 7 falls short") << "aka=4 aka+3" << false << false << 0;
    // After Ao reaches 8:0, Aka's point cuts the gap to 7 and stops the blinking. The end signal
    // has already sounded once and stays counted.
    QTest::newRow("gap 8 lost to opponent's point") << "ao=5 ao+3 tick aka+1" << false << false << 1;
    // Another point for the side already 8 ahead sounds the end signal a second time, and Ao keeps
    // blinking.
    QTest::newRow("leader scores again while blinking") << "ao=5 ao+3 tick ao+1" << false << true << 2;
    // Ao reaches 9:0, and the correction brings it back to 8:0. The gap still holds, but the
    // blinking ends and no new signal sounds.
    QTest::newRow("correction keeps gap but stops blinking") << "ao=6 ao+3 tick ao-1" << false << false << 1;
    // With a required gap of 0, the scores end level at 1:1, both sides count as reaching it, and
    // two end signals are expected.
    QTest::newRow("gap 0 with level scores: both blink") << "gap=0 aka=1 ao+1" << true << true << 2;
    // With gap 0, a 1:0 lead makes only the leader a winner.
    QTest::newRow("gap 0 with a lead: leader blinks") << "gap=0 aka+1" << true << false << 1;
    // The operator's gap of 6 is met by 3 plus 3 against 0.
    QTest::newRow("gap 6 set by the operator") << "gap=6 aka=3 aka+3" << true << false << 1;
    // An empty gap entry falls back to 8, so 5 plus 3 ends the bout.
    QTest::newRow("empty gap counts as 8, reached") << "gap= ao=5 ao+3" << false << true << 1;
    QTest::newRow("empty gap counts as 8, not reached") << "gap= ao+2" << false << false << 0;
    // Letters are not a number and also fall back to 8, which one point does not reach.
    QTest::newRow("letters in gap count as 8") << "gap=abc ao+1" << false << false << 0;
    // The tab is skipped and the gap reads as 5, so Aka's 3 plus 2 reaches it.
    QTest::newRow("gap with a leading tab") << "gap=\t5 aka+3 aka+2" << true << false << 1;

    // Time-up (the end signal comes from the clock).
    QTest::newRow("time-up level with Aka's Senshu") << "aka=3 ao=3 senshu:aka timeup" << true << false << 1;
    // A level score at time-up with no Senshu makes no winner, but the clock still sounds its end
    // signal once.
    QTest::newRow("time-up level without Senshu") << "aka=3 ao=3 timeup" << false << false << 1;
    // Senshu only breaks a tie; Ao's 3:2 lead wins.
    QTest::newRow("time-up Senshu ignored when behind")
        << "aka=2 ao=3 senshu:aka timeup" << false << true << 1;
    // More points at time-up win even when the other side holds Senshu.
    QTest::newRow("time-up Aka ahead") << "aka=4 ao=3 senshu:ao timeup" << true << false << 1;
    // The later Senshu click moves Senshu to Aka, so Aka wins the 3:3 tie.
    QTest::newRow("time-up after Senshu switched sides")
        << "aka=3 ao=3 senshu:ao senshu:aka timeup" << true << false << 1;
    // Box 2, Ao's category-1 H, makes Aka a winner first. Ao's 3:1 lead at time-up then adds Ao,
    // giving both sides blinking and two signals.
    QTest::newRow("time-up adds to blinking from Ao's H")
        << "aka=1 ao=3 box:2 tick timeup" << true << true << 2;

    // Final penalty.
    QTest::newRow("Ao's H in category 1") << "box:2" << true << false << 1;
    // Box 7 is Ao's second-category H. The second H sounds again, but the winner stays Aka.
    QTest::newRow("Ao's H in both categories") << "box:2 tick box:7" << true << false << 2;
    // Box 2 is Ao's H and box 15 is Aka's, so each side wins by the other's H.
    QTest::newRow("H on both sides") << "box:2 box:15" << true << true << 2;
    // Boxes 11 and 15 are both Aka's H. Clearing box 11 stops Ao's blinking even though box 15
    // stays set.
    QTest::newRow("clearing one of two H boxes") << "box:11 box:15 tick box:11" << false << false << 2;
    // The gap already made Ao the winner. Aka's H in box 11 sounds a second time, and clearing it
    // ends all blinking.
    QTest::newRow("clearing H stops gap blinking") << "ao=5 ao+3 box:11 tick box:11" << false << false << 2;
    // Box 1 is Ao's category-1 C, so clearing it leaves the win from box 2 in place.
    QTest::newRow("clearing a C box leaves blinking") << "box:2 box:1 tick box:1" << true << false << 1;
    // Boxes 3 and 14 are HC for Ao and Aka; an HC alone ends nothing.
    QTest::newRow("HC without C or K") << "box:3 box:14" << false << false << 0;

    // Senshu.
    QTest::newRow("Senshu click stops blinking") << "ao=5 ao+3 tick senshu:ao" << false << false << 1;
    // Box 7 gives Aka the win; clicking Aka's Senshu again clears it and stops the blinking.
    QTest::newRow("Senshu cleared stops blinking")
        << "senshu:aka box:7 tick senshu:aka" << false << false << 1;
}

void tst_MatchEnd::scriptedMatch_endsWithExpectedWinner()
{
    QFETCH(QString, script);
    QFETCH(bool, akaBlinks);
    QFETCH(bool, aoBlinks);
    QFETCH(int, endSignals);

    Scenario s;
    s.run(script);

    QCOMPARE(s.akaBlinks(), akaBlinks);
    QCOMPARE(s.aoBlinks(), aoBlinks);
    QCOMPARE(s.endSignals(), endSignals);
    // Each script is expected to run without a single warning.
    QCOMPARE(s.warnings(), 0);
    // A side that does not blink shows white digits on both windows.
    for (bool aka : {true, false}) {
        if (aka ? akaBlinks : aoBlinks)
            continue;
        QCOMPARE(s.controlDigits(aka), Scenario::white);
        QCOMPARE(s.boardDigits(aka), Scenario::white);
    }
    // Both windows show the same scores.
    QCOMPARE(s.w.scr->text(), s.w.kb().scr->text());
    QCOMPARE(s.w.scb->text(), s.w.kb().scb->text());
}

void tst_MatchEnd::blinkTicks_alternateDigitsOnBothWindows()
{
    Scenario s;
    // 5 plus 3 puts Aka 8 ahead of Ao's 0, which starts the blinking.
    s.run("aka=5 aka+3");
    QVERIFY(s.akaBlinks());
    // Right after the win, before any tick, the control window still shows white digits.
    QCOMPARE(s.controlDigits(true), Scenario::white);

    // The first tick turns both windows to Aka's red at once.
    s.tickBlink();
    QCOMPARE(s.boardDigits(true), Scenario::akaRed);
    QCOMPARE(s.controlDigits(true), Scenario::akaRed);
    // The second tick brings both back to white, so the phase alternates one step per tick.
    s.tickBlink();
    QCOMPARE(s.boardDigits(true), Scenario::white);
    QCOMPARE(s.controlDigits(true), Scenario::white);

    // Each tick turns both windows the same way.
    s.tickBlink();
    QCOMPARE(s.boardDigits(true), Scenario::akaRed);
    QCOMPARE(s.controlDigits(true), Scenario::akaRed);

    // Ao's digits are untouched by Aka's ticks.
    QCOMPARE(s.boardDigits(false), Scenario::white);
    QCOMPARE(s.controlDigits(false), Scenario::white);
}

void tst_MatchEnd::blinkTick_whileScoreboardClosed_keepsOnePhase()
{
    Scenario s;
    // Box 11 is Aka's H, so Ao wins; one tick puts Ao's digits in the blue phase.
    s.run("box:11 tick");
    QCOMPARE(s.controlDigits(false), Scenario::aoBlue);

    // The control window blinks on without a scoreboard, and a new one
    // shows the phase the match is in.
    s.w.discardScoreboard();
    // This tick runs with no scoreboard, and it still moves the control window from blue to white.
    s.tickBlink();
    QCOMPARE(s.controlDigits(false), Scenario::white);
    // The scoreboard used here only exists after the tick, yet it shows the same white phase.
    QCOMPARE(s.boardDigits(false), Scenario::white);
    // The next tick flips both windows back to blue together, so they stay in step.
    s.tickBlink();
    QCOMPARE(s.boardDigits(false), Scenario::aoBlue);
    QCOMPARE(s.controlDigits(false), Scenario::aoBlue);
}

void tst_MatchEnd::blinkTimer_whenEnabled_ticksOnItsOwn()
{
    Scenario s;
    s.run("box:7");
    // The blink timer fires every 500 ms.
    QCOMPARE(s.w.Timer3->interval(), 500);
    // QTRY_COMPARE_WITH_TIMEOUT handles events while it waits, so Timer3 ticks by itself. The test
    // waits up to 2000 ms for red, then for white.
    QTRY_COMPARE_WITH_TIMEOUT(s.boardDigits(true), Scenario::akaRed, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(s.controlDigits(true), Scenario::white, 2000);
    // knipperuit() stops the blinking, which the next check confirms.
    s.w.session().knipperuit();
    QVERIFY(!s.akaBlinks());
}

void tst_MatchEnd::secondFinalPenalty_keepsBlinkPhase()
{
    Scenario s;
    s.run("box:2");
    // Sleep without handling events, so the timer cannot fire meanwhile.
    QTest::qSleep(150);
    // After about 150 ms of a 500 ms interval, less than 400 ms should remain.
    const int before = s.w.Timer3->remainingTime();
    QVERIFY(before < 400);
    // Box 7 is Ao's second H. It must not restart the timer, otherwise the remaining time would
    // jump back up toward 500.
    s.run("box:7");
    QVERIFY(s.akaBlinks());
    QVERIFY(s.w.Timer3->remainingTime() <= before);
    // The blinking is stopped so the timer does not outlive the test.
    s.w.session().knipperuit();
}

void tst_MatchEnd::penaltyBox_setAndCleared_showsAndHidesItsLamp_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("lamp");
    QTest::addColumn<bool>("final");

    // Ao's boxes are 1 to 8 and light lamps 13 to 20. Within a category the box order differs from
    // the lamp order C, K, HC, H: in category 1 box 2 is H and box 4 is K.
    QTest::newRow("Ao cat 1 C") << 1 << 13 << false;
    QTest::newRow("Ao cat 1 K") << 4 << 14 << false;
    QTest::newRow("Ao cat 1 HC") << 3 << 15 << false;
    QTest::newRow("Ao cat 1 H") << 2 << 16 << true;
    QTest::newRow("Ao cat 2 C") << 8 << 17 << false;
    QTest::newRow("Ao cat 2 K") << 5 << 18 << false;
    QTest::newRow("Ao cat 2 HC") << 6 << 19 << false;
    QTest::newRow("Ao cat 2 H") << 7 << 20 << true;
    // Aka's boxes 9 to 16 light lamps 5 to 12, and again only the H rows end the bout.
    QTest::newRow("Aka cat 1 C") << 12 << 5 << false;
    QTest::newRow("Aka cat 1 K") << 9 << 6 << false;
    QTest::newRow("Aka cat 1 HC") << 10 << 7 << false;
    QTest::newRow("Aka cat 1 H") << 11 << 8 << true;
    QTest::newRow("Aka cat 2 C") << 16 << 9 << false;
    QTest::newRow("Aka cat 2 K") << 13 << 10 << false;
    QTest::newRow("Aka cat 2 HC") << 14 << 11 << false;
    QTest::newRow("Aka cat 2 H") << 15 << 12 << true;
}

void tst_MatchEnd::penaltyBox_setAndCleared_showsAndHidesItsLamp()
{
    QFETCH(int, box);
    QFETCH(int, lamp);
    QFETCH(bool, final);

    Scenario s;
    kubord &board = s.w.kb();
    // The box is clicked as a user would click it.
    s.w.Check[box]->click();
    QCOMPARE(s.w.Check[box]->value(), 1);
    // Exactly one lamp from 5 to 20 shows. isVisibleTo checks relative to the scoreboard, so it
    // holds even if the scoreboard window itself is not shown.
    for (int n = 5; n <= 20; ++n)
        QCOMPARE(board.Shape4(n)->isVisibleTo(&board), n == lamp);
    // Only an H lamp turns red; the other steps show white.
    QCOMPARE(board.Shape4(lamp)->fillColor(), final ? QColor(0xFF, 0x00, 0x00) : Scenario::white);
    QCOMPARE(s.endSignals(), final ? 1 : 0);
    // Ao's boxes 1..8: Aka wins; Aka's boxes 9..16: Ao wins.
    QCOMPARE(s.akaBlinks(), final && box <= 8);
    QCOMPARE(s.aoBlinks(), final && box > 8);

    // A second click clears the box.
    s.w.Check[box]->click();
    QVERIFY(board.Shape4(lamp)->isHidden());
    QVERIFY(!s.akaBlinks());
    QVERIFY(!s.aoBlinks());
    // Clearing sounds nothing, so the count stays where the first click left it.
    QCOMPARE(s.endSignals(), final ? 1 : 0);
}

void tst_MatchEnd::penaltyBox_setFromCode_runsLikeAClick()
{
    Scenario s;
    // Box 15 is Aka's category-2 H. Setting it from code must light lamp 12, start Ao's blinking
    // and sound once, just as a click does.
    s.w.Check[15]->setValue(1);
    QVERIFY(s.w.kb().Shape4(12)->isVisibleTo(&s.w.kb()));
    QVERIFY(s.aoBlinks());
    QCOMPARE(s.endSignals(), 1);
    s.w.Check[15]->setValue(0);
    QVERIFY(s.w.kb().Shape4(12)->isHidden());
    QVERIFY(!s.aoBlinks());
}

void tst_MatchEnd::senshuBoxes_click_showsOneHolderOnScoreboard_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("aka");
    QTest::addColumn<bool>("ao");

    QTest::newRow("Aka takes Senshu") << "senshu:aka" << true << false;
    QTest::newRow("Ao takes Senshu") << "senshu:ao" << false << true;
    QTest::newRow("Senshu switches from Ao to Aka") << "senshu:ao senshu:aka" << true << false;
    QTest::newRow("Senshu switches from Aka to Ao") << "senshu:aka senshu:ao" << false << true;
    QTest::newRow("holder clears Senshu") << "senshu:ao senshu:ao" << false << false;
}

void tst_MatchEnd::senshuBoxes_click_showsOneHolderOnScoreboard()
{
    QFETCH(QString, script);
    QFETCH(bool, aka);
    QFETCH(bool, ao);

    Scenario s;
    s.run(script);
    kubord &board = s.w.kb();
    // Box 20 holds Aka's Senshu and box 19 holds Ao's. Clicking one side clears the other, so at
    // most one is set.
    QCOMPARE(s.w.Check[20]->value(), aka ? 1 : 0);
    QCOMPARE(s.w.Check[19]->value(), ao ? 1 : 0);
    QCOMPARE(board.Shape4(37)->isVisibleTo(&board), aka);
    QCOMPARE(board.label1(15)->isVisibleTo(&board), aka);
    QCOMPARE(board.Shape4(38)->isVisibleTo(&board), ao);
    QCOMPARE(board.label1(16)->isVisibleTo(&board), ao);
    // In the row where the holder clears Senshu, this reads the hidden label 16, whose text still
    // says Senshu.
    QCOMPARE(board.label1(aka ? 15 : 16)->text(), QStringLiteral("Senshu"));
    // Senshu alone never ends the bout or changes a score.
    QCOMPARE(s.endSignals(), 0);
    QCOMPARE(s.w.scr->text(), QStringLiteral("0"));
    QCOMPARE(s.w.scb->text(), QStringLiteral("0"));
}

QTEST_MAIN(tst_MatchEnd)
#include "tst_matchend.moc"
