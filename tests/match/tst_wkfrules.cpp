// SPDX-License-Identifier: GPL-3.0-or-later
// The WKF rule set in the match model, without a window: the penalty line
// with Shikkaku and Kiken, the decision chain at time-up, the lead of 8,
// Senshu withdrawn in the last seconds, the short signals, video review,
// medical time with the ten-second count, rest, and what a category or a
// row of the draw brings. This program links QtCore alone.

#include "match/matchsession.h"
#include "match/wkfrules.h"
#include "sessionsteps.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Registers itself as the session's sound player on construction and records only the kind of each
// signal, in order.
class Sounds : public SoundPlayer {
public:
    explicit Sounds(MatchSession &s) { s.setSoundPlayer(this); }
    void play(SignalKind kind, const QString &) override { plays.append(kind); }
    QList<SignalKind> plays;
};

// Any word beginning with "aka" is Aka; everything else falls to Ao, "timeup" included.
Side sideOf(const QString &word)
{
    return word.startsWith(u"aka") ? Side::Aka : Side::Ao;
}

// Steps of a script, each for a side ("aka..." or "ao..."):
//   ao+ / ao-      a penalty step, a step back
//   aoS / aoS-     Shikkaku given / cleared;  aoKK / aoKK-  Kiken
//   ao3 ao2 ao1    Ippon, Waza-ari, Yuko
//   aoSenshu       Senshu given
//   timeup         the clock runs out
void run(MatchSession &s, const QString &script)
{
    // Steps are split on spaces, empty pieces are dropped, and the steps are applied in order. An
    // unknown step makes QFAIL mark the test failed and return from run.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        const Side side = sideOf(step);
        // Removes the side prefix: "aoKK-" leaves "KK-", and "aka3" leaves "3".
        const QString what = step.mid(side == Side::Aka ? 3 : 2);
        // Checked first, because "timeup" would otherwise be read as an Ao step.
        if (step == u"timeup")
            timeUp(s);
        else if (what == u"+")
            s.stepPenalty(side);
        else if (what == u"-")
            s.stepPenaltyBack(side);
        else if (what == u"S" || what == u"S-")
            s.setShikkaku(side, what == u"S");
        else if (what == u"KK" || what == u"KK-")
            s.setKiken(side, what == u"KK");
        else if (what == u"Senshu")
            s.setSenshu(side, true);
        else if (what.size() == 1 && what.front().isDigit())
            s.award(side, what.toInt());
        else
            QFAIL(qPrintable(step));
    }
}

// Returns "both" when both sides are marked winners, so a test can tell that apart from no winner.
QString winnerOf(const MatchState &m)
{
    const bool aka = m.side(Side::Aka).winner;
    const bool ao = m.side(Side::Ao).winner;
    if (aka && ao)
        return QStringLiteral("both");
    return aka ? QStringLiteral("aka") : ao ? QStringLiteral("ao") : QString();
}

// Gives how the single winner won, and is empty when there is no winner or there are two.
QString howOf(const MatchState &m)
{
    const QString w = winnerOf(m);
    return w.isEmpty() || w == u"both" ? QString() : m.side(sideOf(w)).how;
}

} // namespace

// Each slot drives MatchSession alone, recording signal kinds with Sounds and the actions through
// a signal spy.
class tst_WkfRules : public QObject {
    Q_OBJECT
private slots:
    void penaltyLadder_data();
    void penaltyLadder();
    void decisionChain_data();
    void decisionChain();
    void senshuWithdrawal_data();
    void senshuWithdrawal();
    void signals_areShortUnderTheWkfRules();
    void videoReview_cardsKeptAndLost();
    void medicalTime_andTheTenSecondCount();
    void rest_runsBetweenBoutsUntilTheClockStarts();
    void undoableSteps_putBackExactly();
    void undoAndRestore_leaveTheTimesBesideTheClock();
    void categoryAndDrawRow_carryTheBoutsRules();
    void everyAction_hasAKeyOfItsOwn();
};

void tst_WkfRules::penaltyLadder_data()
{
    // Columns: whether the WKF rules are set, the steps, Ao's penalty symbol afterwards, the
    // winner and how, and the number of two-short signals.
    QTest::addColumn<bool>("wkf");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("aoPenalty");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("endSignals");

    QTest::newRow("one step: 1C") << true << "ao+"
                                  << "1C"
                                  << ""
                                  << "" << 0;
    // Four steps reach HC and the bout continues; the fifth, H, gives the opponent the win with
    // one signal.
    QTest::newRow("four steps: HC, the bout goes on") << true << "ao+ ao+ ao+ ao+"
                                                      << "HC"
                                                      << ""
                                                      << "" << 0;
    QTest::newRow("five steps: H, the opponent wins") << true << "ao+ ao+ ao+ ao+ ao+"
                                                      << "H"
                                                      << "aka"
                                                      << "H" << 1;
    // A sixth step stays at H and does not sound again.
    QTest::newRow("no step beyond H") << true << "ao+ ao+ ao+ ao+ ao+ ao+"
                                      << "H"
                                      << "aka"
                                      << "H" << 1;
    // Stepping back from H removes the win, but the signal already sounded stays counted.
    QTest::newRow("a step back from H takes the win back") << true << "ao+ ao+ ao+ ao+ ao+ ao-"
                                                           << "HC"
                                                           << ""
                                                           << "" << 1;
    // A step back from no penalty stays at none, so back, on, back, back ends with nothing.
    QTest::newRow("no step back below none") << true << "ao- ao+ ao- ao-"
                                             << ""
                                             << ""
                                             << "" << 0;
    QTest::newRow("Shikkaku") << true << "aoS"
                              << ""
                              << "aka"
                              << "S" << 1;
    QTest::newRow("Shikkaku cleared") << true << "aoS aoS-"
                                      << ""
                                      << ""
                                      << "" << 1;
    QTest::newRow("Kiken of Aka") << true << "akaKK"
                                  << ""
                                  << "ao"
                                  << "KK" << 1;
    // Shikkaku after H changes how to S and sounds a second signal.
    QTest::newRow("Shikkaku after H says S") << true << "ao+ ao+ ao+ ao+ ao+ aoS"
                                             << "H"
                                             << "aka"
                                             << "S" << 2;
    // With one side disqualified and the other withdrawn, no winner is named and only one signal
    // sounds.
    QTest::newRow("both sides out: nobody wins") << true << "aoS akaKK"
                                                 << ""
                                                 << ""
                                                 << "" << 1;
    // Ao's 6-point lead does not hold off the loss by H.
    QTest::newRow("H stands against a lead") << true << "ao3 ao3 ao+ ao+ ao+ ao+ ao+"
                                             << "H"
                                             << "aka"
                                             << "H" << 1;
    // Under the design rules none of these steps has any effect or produces any action.
    QTest::newRow("design rules: no line, no Shikkaku") << false << "ao+ ao+ ao+ ao+ ao+ aoS akaKK"
                                                        << ""
                                                        << ""
                                                        << "" << 0;
}

void tst_WkfRules::penaltyLadder()
{
    QFETCH(bool, wkf);
    QFETCH(QString, script);
    QFETCH(QString, aoPenalty);
    QFETCH(QString, winner);
    QFETCH(QString, how);
    QFETCH(int, endSignals);

    MatchSession s;
    Sounds sound(s);
    if (wkf)
        s.setRules(Rules::Wkf);
    // The clock runs before the script, so the check below can show that an ending bout stopped
    // it.
    s.startClock();
    QSignalSpy taken(&s, &MatchSession::actionTaken);
    run(s, script);
    const MatchState &m = s.state();
    QCOMPARE(wkfPenaltySymbol(m.side(Side::Ao).wkfPenalty), aoPenalty);
    QCOMPARE(winnerOf(m), winner);
    QCOMPARE(howOf(m), how);
    QCOMPARE(sound.plays.count(SignalKind::TwoShort), endSignals);
    // A bout that ends stops the clock; the winner blinks on its own timer.
    QCOMPARE(m.clock.running, winner.isEmpty() && endSignals == 0);
    // Timer3 blinks only for Aka's win, and Timer4 only for Ao's.
    QCOMPARE(s.Timer3->isActive(), winner == u"aka");
    QCOMPARE(s.Timer4->isActive(), winner == u"ao");
    // Every step that changed the line is an action that undo can take back.
    for (const QList<QVariant> &args : taken) {
        // Each spy entry holds the signal's arguments, the first being the action.
        const auto a = args.at(0).value<MatchAction>();
        if (a.action == Action::PenaltyStep || a.action == Action::PenaltyBack)
            QVERIFY(isUndoable(a.action));
    }
    if (!wkf)
        QVERIFY(taken.isEmpty());
}

void tst_WkfRules::decisionChain_data()
{
    // Columns: the scoring steps, whether a draw is allowed, whether a decision is open after
    // them, the decision steps, and the expected winner, how and decision text.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("drawAllowed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("decide");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("decision");

    QTest::newRow("more points") << "aka3 ao1 timeup" << false << false << ""
                                 << "aka"
                                 << "time"
                                 << "";
    // Level at 3:3 (Ao 3, Aka 2+1), Senshu decides before any count.
    QTest::newRow("level: Senshu") << "ao3 aka2 aka1 aoSenshu timeup" << false << false << ""
                                   << "ao"
                                   << "senshu"
                                   << "";
    // Level at 3:3 without Senshu: Aka's one Ippon against none.
    QTest::newRow("level: more Ippon") << "aka3 ao2 ao1 timeup" << false << false << ""
                                       << "aka"
                                       << "ippon"
                                       << "";
    // Level at 3:3 with no Ippon: Aka's one Waza-ari against none.
    QTest::newRow("level: more Waza-ari") << "aka2 aka1 ao1 ao1 ao1 timeup" << false << false << ""
                                          << "aka"
                                          << "wazaari"
                                          << "";
    // Level at 2:2 with no Ippon: Ao's Waza-ari outweighs Aka's two Yuko.
    QTest::newRow("level: Waza-ari before Yuko") << "aka1 aka1 ao2 timeup" << false << false << ""
                                                 << "ao"
                                                 << "wazaari"
                                                 << "";
    // When everything is equal a decision is left open, and Hantei for Ao settles it.
    QTest::newRow("all equal: Hantei") << "aka2 ao2 timeup" << false << true << "hantei:ao"
                                       << "ao"
                                       << "hantei"
                                       << "hantei";
    // Where no draw is allowed Hikiwake is refused, leaving no winner and no decision text.
    QTest::newRow("all equal: no Hikiwake in an elimination bout")
        << "aka1 ao1 timeup" << false << true << "hikiwake"
        << ""
        << ""
        << "";
    QTest::newRow("all equal: Hikiwake where a draw is allowed") << "timeup" << true << true << "hikiwake"
                                                                 << ""
                                                                 << ""
                                                                 << "hikiwake";
    // 3+3+2 = 8 ends the bout by the gap before time-up.
    QTest::newRow("8-point lead before time-up") << "aka3 aka3 aka2" << false << false << ""
                                                 << "aka"
                                                 << "gap"
                                                 << "";
    QTest::newRow("7-point lead goes on") << "ao3 ao3 ao1" << false << false << ""
                                          << ""
                                          << ""
                                          << "";
    // Ao's later Yuko makes the score 2:3 and takes the Hantei back: Ao wins on time and the
    // decision text is cleared.
    QTest::newRow("a score after Hantei takes it back")
        << "aka2 ao2 timeup" << false << true << "hantei:aka ao1"
        << "ao"
        << "time"
        << "";
}

void tst_WkfRules::decisionChain()
{
    QFETCH(QString, script);
    QFETCH(bool, drawAllowed);
    QFETCH(bool, open);
    QFETCH(QString, decide);
    QFETCH(QString, winner);
    QFETCH(QString, how);
    QFETCH(QString, decision);

    MatchSession s;
    Sounds sound(s);
    s.setRules(Rules::Wkf);
    // The setup row's gap is the program's own rules' business.
    s.setWinningGapText(QStringLiteral("2"));
    // drawAllowed is a state field, so it is set by applying an edited state.
    MatchState m = s.state();
    m.drawAllowed = drawAllowed;
    s.applyState(m, false);
    QCOMPARE(s.hikiwakeAllowed(), drawAllowed);
    run(s, script);
    QCOMPARE(s.decisionOpen(), open);
    // Decision steps run after the scripted ones; any step that is not a decision word goes
    // through run.
    for (const QString &step : decide.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"hikiwake")
            s.decide(Decision::Hikiwake);
        else if (step.startsWith(u"hantei:"))
            s.decide(Decision::Hantei, sideOf(step.mid(7)));
        else
            run(s, step);
    }
    QCOMPARE(winnerOf(s.state()), winner);
    QCOMPARE(howOf(s.state()), how);
    QCOMPARE(s.state().decision, decision);
    // Time-up sounds two short signals, the lead of 8 too.
    if (script.endsWith(u"timeup") || how == u"gap")
        QCOMPARE(sound.plays.count(SignalKind::TwoShort), 1);
}

void tst_WkfRules::senshuWithdrawal_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("blocked");
    // Clock texts are minutes, tens and units, so "014" means 0:14.
    QTest::newRow("0:14: none for the rest of the bout") << "014" << true;
    QTest::newRow("0:15: Senshu can be given again") << "015" << false;
    QTest::newRow("1:20") << "120" << false;
}

void tst_WkfRules::senshuWithdrawal()
{
    QFETCH(QString, clock);
    QFETCH(bool, blocked);
    MatchSession s;
    s.setRules(Rules::Wkf);
    // Level at 3:3, with Senshu for Aka.
    run(s, "aka3 ao2 ao1 akaSenshu");
    const QByteArray c = clock.toLatin1();
    setClock(s, c.left(1).constData(), c.mid(1, 1).constData(), c.right(1).constData());
    QSignalSpy taken(&s, &MatchSession::actionTaken);
    // The withdrawal sends one SenshuWithdrawn action for Aka at any time; only below 0:15 does it
    // also block Senshu.
    s.withdrawSenshu();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.at(0).at(0).value<MatchAction>(), (MatchAction{Action::SenshuWithdrawn, Side::Aka}));
    QVERIFY(!s.state().senshu());
    QCOMPARE(s.state().senshuBlocked, blocked);
    QCOMPARE(s.senshuAllowed(), !blocked);
    // A new Senshu for Ao is refused while Senshu is blocked.
    s.setSenshu(Side::Ao, true);
    QCOMPARE(s.state().side(Side::Ao).senshu, !blocked);
    if (!blocked)
        return;
    // Nothing left to withdraw; at time-up the counts decide the level bout.
    s.withdrawSenshu();
    // A second withdrawal, with no Senshu left to take, sends nothing.
    QCOMPARE(taken.size(), 1);
    s.startClock();
    // 14 ticks run the clock from 0:14 to time-up. At 3:3 with no Senshu, Aka's one Ippon decides.
    tick(s.Timer1, 14);
    QCOMPARE(winnerOf(s.state()), QStringLiteral("aka"));
    QCOMPARE(howOf(s.state()), QStringLiteral("ippon"));
    // A new bout gives Senshu again.
    s.resetMatch();
    QVERIFY(s.senshuAllowed());
}

void tst_WkfRules::signals_areShortUnderTheWkfRules()
{
    MatchSession s;
    Sounds sound(s);
    s.setSignalFile(SignalKind::End, QStringLiteral("end.wav"));
    s.setRules(Rules::Wkf);
    // From 0:16, one tick reaches 0:15 and sounds one short signal; 15 more reach time-up and
    // sound two short.
    setClock(s, "0", "1", "6");
    s.startClock();
    tick(s.Timer1);
    QCOMPARE(sound.plays, QList<SignalKind>{SignalKind::OneShort});
    tick(s.Timer1, 15);
    QCOMPARE(sound.plays, (QList<SignalKind>{SignalKind::OneShort, SignalKind::TwoShort}));
    // The end signal's file, where one is chosen, sounds for the two short.
    QCOMPARE(s.signalFile(SignalKind::TwoShort), QStringLiteral("end.wav"));
}

void tst_WkfRules::videoReview_cardsKeptAndLost()
{
    MatchSession s;
    // The category has 180 seconds, the WKF rules, a draw allowed and two review cards.
    s.setCategoryList({{QStringLiteral("Team"), 180, Rules::Wkf, true, 2}});
    // "team" finds "Team", so the category lookup ignores case.
    s.applyCategoryTime(QStringLiteral("team"));
    QCOMPARE(s.rules(), Rules::Wkf);
    QCOMPARE(s.state().side(Side::Ao).review.cards, 2);
    s.startClock();

    s.startReview(Side::Ao);
    QVERIFY(!s.state().clock.running);
    QVERIFY(s.state().side(Side::Ao).review.inReview);
    // A review stops the match clock and counts down 30 seconds.
    QCOMPARE(s.state().reviewSecondsLeft, 30);
    // One review at a time.
    QVERIFY(!s.reviewAllowed(Side::Aka));
    // When the count runs out its timer stops, but the review stays open until endReview.
    tick(s.reviewTimer(), 30);
    QCOMPARE(s.state().reviewSecondsLeft, 0);
    QVERIFY(!s.reviewTimer()->isActive());
    QVERIFY(s.state().side(Side::Ao).review.inReview);
    // A kept review keeps its card and a lost one costs it: two losses take 2 cards to 0, after
    // which no review may start.
    s.endReview(Side::Ao, true);
    QCOMPARE(s.state().side(Side::Ao).review, (ReviewState{2, false, QStringLiteral("kept")}));

    for (int i = 0; i < 2; ++i) {
        s.startReview(Side::Ao);
        s.endReview(Side::Ao, false);
    }
    QCOMPARE(s.state().side(Side::Ao).review, (ReviewState{0, false, QStringLiteral("lost")}));
    QVERIFY(!s.reviewAllowed(Side::Ao));
    // A start without cards is ignored.
    s.startReview(Side::Ao);
    QVERIFY(!s.state().side(Side::Ao).review.inReview);
    // Cards are counted per side, so Aka still has 2.
    QCOMPARE(s.state().side(Side::Aka).review.cards, 2);
    // The next bout holds the category's cards again.
    s.resetMatch();
    QCOMPARE(s.state().side(Side::Ao).review, (ReviewState{2, false, QString()}));
}

void tst_WkfRules::medicalTime_andTheTenSecondCount()
{
    MatchSession s;
    Sounds sound(s);
    s.setRules(Rules::Wkf);
    s.award(Side::Aka, 2);
    s.startClock();
    QSignalSpy taken(&s, &MatchSession::actionTaken);

    // Medical time stops the match clock and shows its own count.
    s.startMedical(Side::Ao);
    const MedicalState &m = s.state().side(Side::Ao).medical;
    QVERIFY(!s.state().clock.running);
    QVERIFY(m.running && m.shown);
    tick(s.medicalTimer(Side::Ao), 20);
    // 20 ticks leave 160 seconds; stopping keeps them shown, and extendMedical adds 60 for 220.
    QCOMPARE(m.secondsLeft, 160);
    s.stopMedical(Side::Ao);
    QVERIFY(!m.running && m.shown);
    QVERIFY(!s.medicalTimer(Side::Ao)->isActive());
    s.extendMedical(Side::Ao);
    QCOMPARE(m.secondsLeft, 220);
    s.startMedical(Side::Ao);
    // Running out sends MedicalTimeUp and then an EndSignal action, and sounds one two-short
    // signal; the time stays shown at 0.
    tick(s.medicalTimer(Side::Ao), 220);
    QVERIFY(!m.running && m.shown);
    QCOMPARE(m.secondsLeft, 0);
    QCOMPARE(taken.last().at(0).value<MatchAction>().action, Action::EndSignal);
    QCOMPARE(taken.at(taken.size() - 2).at(0).value<MatchAction>(),
             (MatchAction{Action::MedicalTimeUp, Side::Ao}));
    QCOMPARE(sound.plays, QList<SignalKind>{SignalKind::TwoShort});
    s.endMedical(Side::Ao);
    // endMedical puts the side's medical state back to its default.
    QCOMPARE(m, MedicalState{});

    // Aka is down: stood up at 6, then down again and out at 10.
    s.startDownCount(Side::Aka);
    const MedicalState &aka = s.state().side(Side::Aka).medical;
    QCOMPARE(aka.downCount, 0);
    // The down count counts up from 0, and stopping it sets -1, meaning no count.
    tick(s.downCountTimer(Side::Aka), 6);
    QCOMPARE(aka.downCount, 6);
    s.stopDownCount(Side::Aka);
    QCOMPARE(aka.downCount, -1);
    // A restart counts from 0 again. Nine ticks are not enough; the tenth ends the count, gives
    // Aka Kiken, and Ao wins by KK.
    s.startDownCount(Side::Aka);
    tick(s.downCountTimer(Side::Aka), 9);
    QVERIFY(!s.state().side(Side::Aka).kiken);
    tick(s.downCountTimer(Side::Aka));
    QVERIFY(!s.downCountTimer(Side::Aka)->isActive());
    QCOMPARE(aka.downCount, -1);
    QVERIFY(s.state().side(Side::Aka).kiken);
    QCOMPARE(winnerOf(s.state()), QStringLiteral("ao"));
    QCOMPARE(howOf(s.state()), QStringLiteral("KK"));
    // The end of the count is also reported as a DownCountEnd action for Aka.
    bool counted = false;
    for (const QList<QVariant> &args : taken)
        counted = counted || args.at(0).value<MatchAction>() == MatchAction{Action::DownCountEnd, Side::Aka};
    QVERIFY(counted);
}

// Medical time is not taken back by an undo of a step taken while it ran;
// a restore puts it back paused, and rest running.
void tst_WkfRules::undoAndRestore_leaveTheTimesBesideTheClock()
{
    MatchSession s;
    s.setRules(Rules::Wkf);
    s.startMedical(Side::Aka);
    // Five ticks in, the snapshot is taken at 175 seconds.
    tick(s.medicalTimer(Side::Aka), 5);
    const MatchState before = s.state();
    s.stepPenalty(Side::Ao);
    tick(s.medicalTimer(Side::Aka), 3);
    // Three more ticks pass after the snapshot. The undo brings the penalty line back, but medical
    // time stays at 172 and keeps running.
    s.applyState(before, false); // the penalty step undone
    QCOMPARE(s.state().side(Side::Ao).wkfPenalty, WkfPenalty::None);
    QCOMPARE(s.state().side(Side::Aka).medical.secondsLeft, 172);
    QVERIFY(s.state().side(Side::Aka).medical.running);
    QVERIFY(s.medicalTimer(Side::Aka)->isActive());

    MatchState saved = s.state();
    // A saved state with a down count at 7 and 200 seconds of rest.
    saved.side(Side::Ao).medical.downCount = 7;
    saved.restSecondsLeft = 200;
    MatchSession restored;
    // Restoring into a fresh session shows medical time paused at 172 and keeps the down count.
    // Rest runs at once, so one tick gives 199.
    restored.applyState(saved, true);
    const SideState &aka = restored.state().side(Side::Aka);
    QCOMPARE(aka.medical.secondsLeft, 172);
    QVERIFY(aka.medical.shown && !aka.medical.running);
    QVERIFY(!restored.medicalTimer(Side::Aka)->isActive());
    QCOMPARE(restored.state().side(Side::Ao).medical.downCount, 7);
    QCOMPARE(restored.state().restSecondsLeft, 200);
    tick(restored.restTimer());
    QCOMPARE(restored.state().restSecondsLeft, 199);
}

void tst_WkfRules::rest_runsBetweenBoutsUntilTheClockStarts()
{
    MatchSession s;
    Sounds sound(s);
    s.startRest(180);
    QCOMPARE(s.state().restSecondsLeft, -1); // the program's own rules have none
    s.setRules(Rules::Wkf);
    s.setMatchTime(QStringLiteral("2"), QStringLiteral("00"));
    // Under WKF the rest offered equals the match time, so 2:00 gives 120.
    QCOMPARE(s.restOffer(), 120);
    s.startRest(s.restOffer());
    tick(s.restTimer(), 3);
    QCOMPARE(s.state().restSecondsLeft, 117);
    // A new bout keeps the rest; its start ends it.
    s.resetMatch();
    QCOMPARE(s.state().restSecondsLeft, 117);
    // Starting the clock ends the rest and stops its timer.
    s.startClock();
    QCOMPARE(s.state().restSecondsLeft, -1);
    QVERIFY(!s.restTimer()->isActive());

    s.stopClock();
    // Once the long rest runs out the count returns to -1, with one two-short signal.
    s.startRest(wkfrules::longRestSeconds);
    tick(s.restTimer(), 300);
    QCOMPARE(s.state().restSecondsLeft, -1);
    QCOMPARE(sound.plays, QList<SignalKind>{SignalKind::TwoShort});
}

void tst_WkfRules::undoableSteps_putBackExactly()
{
    MatchSession s;
    s.setRules(Rules::Wkf);
    QList<std::pair<MatchState, MatchState>> steps;
    // Records the states before and after each undoable action, in the order taken.
    connect(&s, &MatchSession::actionTaken, this,
            [&steps](const MatchAction &a, const MatchState &before, const MatchState &after) {
                if (isUndoable(a.action))
                    steps.append({before, after});
            });
    const MatchState start = s.state();
    // Penalties, Senshu, two reviews, a withdrawal of Senshu, Kiken and a switch back to the
    // design rules; the test expects 11 undoable steps from them.
    run(s, "ao3 akaSenshu ao+ ao+ aka+");
    s.startReview(Side::Aka);
    tick(s.reviewTimer(), 4);
    s.endReview(Side::Aka, false);
    s.startReview(Side::Ao);
    tick(s.reviewTimer(), 2);
    // 0:09 puts the withdrawal in the last seconds.
    setClock(s, "0", "0", "9");
    s.withdrawSenshu();
    run(s, "akaKK");
    s.setRules(Rules::Design);
    const MatchState end = s.state();
    QCOMPARE(steps.size(), 11);

    // Undo as the journal does it: each step's state before, the clock left
    // alone; then redo each step's state after.
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        // Undo applies each before-state from last to first. The clock is copied from the session
        // because undo leaves it alone, so every other field must match exactly.
        s.applyState(steps.at(i).first, false);
        MatchState expected = steps.at(i).first;
        expected.clock = s.state().clock;
        QCOMPARE(s.state(), expected);
        // Back under the WKF rules, Ao's review counts on where it stood.
        if (i == steps.size() - 1)
            QVERIFY(s.reviewTimer()->isActive());
    }
    // With every step undone, the session equals the start and no review is counting.
    MatchState back = start;
    back.clock = s.state().clock;
    QCOMPARE(s.state(), back);
    QVERIFY(!s.reviewTimer()->isActive());
    // Redo applies the after-states in order and must arrive at the end state.
    for (const auto &step : std::as_const(steps))
        s.applyState(step.second, false);
    MatchState again = end;
    again.clock = s.state().clock;
    QCOMPARE(s.state(), again);
    QVERIFY(!s.reviewTimer()->isActive());
}

void tst_WkfRules::categoryAndDrawRow_carryTheBoutsRules()
{
    // Categories keep their extras in their lines, and read them back.
    const QList<Category> list{{QStringLiteral("Senior"), 180, Rules::Wkf, false, 1},
                               {QStringLiteral("Pool, team"), 120, Rules::Wkf, true, 2},
                               {QStringLiteral("Club"), 90, Rules::Design}};
    // Each line is name=m:ss followed by the rules word, "draw" when a draw is allowed, and
    // "cards:n". Senior's single card is not written, while Pool's 2 is.
    const QStringList lines = categories::toLines(list);
    QCOMPARE(lines, (QStringList{QStringLiteral("Senior=3:00,wkf"),
                                 QStringLiteral("Pool, team=2:00,wkf,draw,cards:2"),
                                 QStringLiteral("Club=1:30,design")}));
    // The lines read back to the same list.
    QCOMPARE(categories::fromLines(lines), list);
    // Spaces around items are dropped, unknown words are ignored, 12 cards read as maxReviewCards,
    // and a missing rules word gives nullopt.
    QCOMPARE(categories::fromLines({QStringLiteral("Kids=1:30, cards:12 ,shiny")}),
             (QList<Category>{{QStringLiteral("Kids"), 90, std::nullopt, false, wkfrules::maxReviewCards}}));

    const DrawFile file = draw::parse("bout,category,aka,aka club,ao,ao club,draw,round\n"
                                      "1,Pool,Sato,JPN,Weber,GER,yes,Pool A\n"
                                      "2,Senior,Rossi,ITA,Dupont,FRA,,Final\n");
    QVERIFY2(file.ok(), qPrintable(file.errors.join(u'\n')));
    MatchSession s;
    // Pool's entry has no rule set of its own, so loading its row keeps the design rules.
    s.setCategoryList({{QStringLiteral("Pool"), 120, std::nullopt, false, 2}, list.front()});
    s.setDraw(file.rows);
    // The first row's draw field "yes" allows a draw, its round is "Pool A", and the next row's
    // fighters are on deck.
    s.loadBout(0);
    // The row allows the draw; the category gives two cards and leaves the
    // rule set as it was.
    QCOMPARE(s.rules(), Rules::Design);
    QVERIFY(s.state().drawAllowed);
    QCOMPARE(s.state().round, QStringLiteral("Pool A"));
    QCOMPARE(s.state().onDeckAka, QStringLiteral("Rossi"));
    QCOMPARE(s.state().onDeckAo, QStringLiteral("Dupont"));
    QCOMPARE(s.state().side(Side::Aka).review.cards, 2);
    // The Senior row brings the WKF rules and one card. Its empty draw field allows no draw, and
    // no row follows to put anyone on deck.
    s.nextBout();
    QCOMPARE(s.rules(), Rules::Wkf);
    QVERIFY(!s.state().drawAllowed);
    QVERIFY(!s.hikiwakeAllowed());
    QCOMPARE(s.state().round, QStringLiteral("Final"));
    QVERIFY(s.state().onDeckAka.isEmpty());
    QCOMPARE(s.state().side(Side::Aka).review.cards, 1);
    // The rest offered is the bout just fought: the Pool's 2:00.
    QCOMPARE(s.restOffer(), 120);
}

void tst_WkfRules::everyAction_hasAKeyOfItsOwn()
{
    QSet<QString> keys;
    // Walks every integer from 0 to RestEnd as an Action. Each key must be non-empty and unique,
    // and must map back to the same action.
    for (int i = 0; i <= static_cast<int>(Action::RestEnd); ++i) {
        const auto a = static_cast<Action>(i);
        const QString key = actionKey(a);
        QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(QString::number(i)));
        keys.insert(key);
        QCOMPARE(actionFromKey(key), std::optional<Action>(a));
        // describe takes the action, a side and a value.
        QVERIFY(!describe({a, Side::Ao, 3}).isEmpty());
    }
    // A penalty step with value 4 reads as HC, the fourth step of the line.
    QCOMPARE(describe({Action::PenaltyStep, Side::Ao, 4}), QStringLiteral("Ao HC"));
}

QTEST_MAIN(tst_WkfRules)
#include "tst_wkfrules.moc"
