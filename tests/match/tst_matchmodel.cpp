// SPDX-License-Identifier: GPL-3.0-or-later
// The match as one value, without a window: every action is one notice with
// the states around it, what a signal announces is shown before it sounds,
// the winner is recorded with how the bout was won, and a state put back
// (undo, restore) sounds nothing. This program links QtCore alone.

#include "match/matchsession.h"
#include "sessionsteps.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Records each signal with the state the views were last given.
class Recorder : public SoundPlayer {
public:
    // The constructor stores every state sent to the views and installs itself as the sound
    // player. Each play() call therefore records what the views showed at that moment.
    explicit Recorder(MatchSession &s)
    {
        QObject::connect(&s, &MatchSession::updated, &s,
                         [this](const MatchState &state, bool) { shown = state; });
        s.setSoundPlayer(this);
    }
    // The string argument is ignored; only the signal kind and the last shown state are kept.
    void play(SignalKind kind, const QString &) override { plays.append({kind, shown}); }
    struct Play {
        SignalKind kind;
        MatchState shownBefore;
    };
    QList<Play> plays;
    MatchState shown;
};

} // namespace

class tst_MatchModel : public QObject {
    Q_OBJECT
private slots:
    void action_isOneNoticeWithTheStatesAroundIt();
    void stateNotice_oncePerEvent();
    void signals_soundAfterTheViewsShowWhatTheyAnnounce();
    void winner_isRecordedWithHow_data();
    void winner_isRecordedWithHow();
    void techniqueCounts_followAwardsNotCorrections();
    void blinkPhase_livesInTheMatch();
    void applyState_putsBackWithoutASignal();
    void decision_onlyForALevelBoutWithoutSenshuAtTimeUp();
};

void tst_MatchModel::action_isOneNoticeWithTheStatesAroundIt()
{
    MatchSession s;
    Recorder sound(s);
    // Each actionTaken notice carries three values in order: the action, the state before it and
    // the state after it.
    QSignalSpy taken(&s, &MatchSession::actionTaken);
    s.award(Side::Ao, 3);
    s.award(Side::Ao, 3);
    const MatchState before = s.state();
    // 3 plus 3 plus 2 gives Ao 8 against 0.
    s.award(Side::Ao, 2); // 0 : 8, the usual gap

    // The award, then the end signal it sounded, each once.
    QCOMPARE(taken.size(), 4);
    // Index 2 is the third award, the one that reached the gap. Index 3 is the end signal it
    // caused, which makes four notices in all.
    const auto award = taken.at(2).at(0).value<MatchAction>();
    QCOMPARE(award, (MatchAction{Action::Award, Side::Ao, 2}));
    QCOMPARE(taken.at(2).at(1).value<MatchState>(), before);
    QCOMPARE(taken.at(2).at(2).value<MatchState>(), s.state());
    QCOMPARE(taken.at(3).at(0).value<MatchAction>().action, Action::EndSignal);
    QCOMPARE(sound.plays.size(), 1);

    // An action that changes nothing is no notice: a start at 0:00.
    setClock(s, "0", "0", "0");
    taken.clear();
    // The clock cannot start from zero, so nothing changes and no notice is sent.
    s.startClock();
    QVERIFY(taken.isEmpty());
    QVERIFY(!s.state().clock.running);
}

void tst_MatchModel::stateNotice_oncePerEvent()
{
    MatchSession s;
    QSignalSpy published(&s, &MatchSession::stateChanged);
    s.award(Side::Aka, 1);
    s.award(Side::Aka, 2);
    s.setSenshu(Side::Aka, true);
    // stateChanged is not sent while the calls run; the three changes wait for the event loop.
    QVERIFY(published.isEmpty());
    // QTRY_COMPARE handles events until the single combined notice arrives.
    QTRY_COMPARE(published.size(), 1);
    // The notice carries the latest state: Aka's 1 plus 2 makes 3.
    QCOMPARE(published.at(0).at(0).value<MatchState>().side(Side::Aka).score, 3);
    // Waiting a further 20 ms shows that no second notice follows.
    QTest::qWait(20);
    QCOMPARE(published.size(), 1);
}

void tst_MatchModel::signals_soundAfterTheViewsShowWhatTheyAnnounce()
{
    MatchSession s;
    Recorder sound(s);
    // This sets the clock to 0:16, so one tick brings it to 0:15.
    setClock(s, "0", "1", "6");
    s.award(Side::Aka, 1);
    s.startClock();
    tick(s.Timer1);
    QCOMPARE(sound.plays.size(), 1);
    QCOMPARE(sound.plays[0].kind, SignalKind::Warning);
    // The views already showed 0:15 when the warning sounded.
    QCOMPARE(sound.plays[0].shownBefore.clock.text(), QStringLiteral("0:15"));
    QVERIFY(s.state().clock.warning);

    // From 0:01, one tick reaches 0:00 and ends time.
    setClock(s, "0", "0", "1");
    s.startClock();
    tick(s.Timer1);
    QCOMPARE(sound.plays.size(), 2);
    const MatchState &atEnd = sound.plays[1].shownBefore;
    QCOMPARE(sound.plays[1].kind, SignalKind::End);
    QCOMPARE(atEnd.clock.text(), QStringLiteral("0:00"));
    QVERIFY(!atEnd.clock.running);
    // Aka's 1:0 lead at time-up is already marked as the win in the state shown before the end
    // signal.
    QVERIFY(atEnd.side(Side::Aka).winner);
    // Once time is up, the warning flag is cleared and Timer1 is stopped.
    QVERIFY(!s.state().clock.warning);
    QVERIFY(!s.Timer1->isActive());
}

void tst_MatchModel::winner_isRecordedWithHow_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("aka");
    QTest::addColumn<bool>("ao");
    QTest::addColumn<QString>("how");
    QTest::newRow("gap") << "ao3 ao3 ao2" << false << true << "gap";
    QTest::newRow("more points at time-up") << "aka1 timeup" << true << false << "time";
    QTest::newRow("level with Senshu at time-up") << "aka1 ao1 senshu:ao timeup" << false << true << "senshu";
    QTest::newRow("Ao's H") << "box:2" << true << false << "H";
    QTest::newRow("KO count to 10") << "ko ko10" << true << true << "KO";
    QTest::newRow("Hantei") << "timeup hantei:aka" << true << false << "hantei";
    // Aka's point after Ao's 8:0 gap win takes the win back, so no side holds a winner or a how.
    QTest::newRow("a score after the end takes it back") << "ao3 ao3 ao2 aka1" << false << false << "";
}

void tst_MatchModel::winner_isRecordedWithHow()
{
    QFETCH(QString, script);
    QFETCH(bool, aka);
    QFETCH(bool, ao);
    QFETCH(QString, how);
    MatchSession s;
    Recorder sound(s);
    for (const QString &step : script.split(u' ')) {
        // A step such as aka3 is the side name plus one digit, which is why the sizes are 4 for
        // aka and 3 for ao.
        if (step.startsWith(u"aka") && step.size() == 4)
            s.award(Side::Aka, step.right(1).toInt());
        else if (step.startsWith(u"ao") && step.size() == 3)
            s.award(Side::Ao, step.right(1).toInt());
        else if (step == u"timeup") {
            // Time-up is reached by setting 0:01, starting the clock and ticking once.
            setClock(s, "0", "0", "1");
            s.startClock();
            tick(s.Timer1);
        } else if (step == u"senshu:ao")
            s.setSenshu(Side::Ao, true);
        else if (step.startsWith(u"box:"))
            s.setPenalty(step.mid(4).toInt(), true);
        else if (step == u"ko")
            s.startKo();
        else if (step == u"ko10") {
            // Ten Timer2 ticks run the KO count up to 10.
            for (int i = 0; i < 10; ++i)
                tick(s.Timer2);
        } else if (step == u"hantei:aka")
            s.decide(Decision::Hantei, Side::Aka);
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(s.state().side(Side::Aka).winner, aka);
    QCOMPARE(s.state().side(Side::Ao).winner, ao);
    // Only a winner carries a how; a side that did not win keeps it empty.
    for (Side side : bothSides) {
        if (s.state().side(side).winner)
            QCOMPARE(s.state().side(side).how, how);
        else
            QVERIFY(s.state().side(side).how.isEmpty());
    }
    // Timer3 runs exactly when Aka has won, and Timer4 exactly when Ao has won.
    QCOMPARE(s.Timer3->isActive(), aka);
    QCOMPARE(s.Timer4->isActive(), ao);
}

void tst_MatchModel::techniqueCounts_followAwardsNotCorrections()
{
    MatchSession s;
    s.award(Side::Aka, 3);
    s.award(Side::Aka, 2);
    s.award(Side::Aka, 2);
    s.award(Side::Ao, 1);
    // The correction takes Aka from 7 back to 6 but leaves the technique counts at one 3-point and
    // two 2-point awards.
    s.correct(Side::Aka);
    const SideState &aka = s.state().side(Side::Aka);
    QCOMPARE(aka.score, 6);
    QCOMPARE(aka.ippon, 1);
    QCOMPARE(aka.wazaari, 2);
    QCOMPARE(aka.yuko, 0);
    QCOMPARE(s.state().side(Side::Ao).yuko, 1);
    // A new match clears the technique counts along with the scores.
    s.resetMatch();
    QCOMPARE(s.state().side(Side::Aka).ippon, 0);
    QCOMPARE(s.state().side(Side::Aka).wazaari, 0);
    QCOMPARE(s.state().side(Side::Ao).yuko, 0);
}

void tst_MatchModel::blinkPhase_livesInTheMatch()
{
    MatchSession s;
    s.setPenalty(2, true); // Ao's H: Aka wins
    // The blink phase starts with the digits shown.
    QVERIFY(s.state().side(Side::Aka).digitsShown);
    tick(s.Timer3);
    QVERIFY(!s.state().side(Side::Aka).digitsShown);
    tick(s.Timer3);
    QVERIFY(s.state().side(Side::Aka).digitsShown);
    // The third tick hides the digits again, so the award below has to show them.
    tick(s.Timer3);
    s.award(Side::Ao, 1); // any score ends the blinking, digits shown
    QVERIFY(!s.Timer3->isActive());
    QVERIFY(s.state().side(Side::Aka).digitsShown);
}

void tst_MatchModel::applyState_putsBackWithoutASignal()
{
    MatchSession s;
    Recorder sound(s);
    s.award(Side::Aka, 3);
    // Box 2 is Ao's H, which makes Aka the winner with how "H".
    s.setPenalty(2, true);
    // One tick hides Aka's digits, and that hidden phase is part of the saved state.
    tick(s.Timer3);
    const MatchState then = s.state();
    const qsizetype sounded = sound.plays.size();
    s.resetMatch();
    QVERIFY(!s.Timer3->isActive());

    // applyState restores the win, the blink phase and a running Timer3, and plays no sound.
    s.applyState(then, false);
    QCOMPARE(sound.plays.size(), sounded);
    QVERIFY(s.Timer3->isActive());
    QCOMPARE(s.state().side(Side::Aka).score, 3);
    QCOMPARE(s.state().side(Side::Aka).ippon, 1);
    QCOMPARE(s.state().side(Side::Aka).how, QStringLiteral("H"));
    QVERIFY(!s.state().side(Side::Aka).digitsShown);
    // Category index 0 with step H is box 2, the Ao penalty set above.
    QVERIFY(s.state().side(Side::Ao).penalty(0, PenaltyStep::H));
}

void tst_MatchModel::decision_onlyForALevelBoutWithoutSenshuAtTimeUp()
{
    MatchSession s;
    Recorder sound(s);
    s.award(Side::Aka, 2);
    s.award(Side::Ao, 2);
    // At 2:2 with the clock still running, no decision can be taken.
    QVERIFY(!s.decisionOpen()); // time is not up
    setClock(s, "0", "0", "1");
    s.startClock();
    tick(s.Timer1);
    QVERIFY(s.decisionOpen());
    // Hantei without a side is refused and leaves no decision.
    s.decide(Decision::Hantei); // Hantei names a side
    QCOMPARE(s.decision(), Decision::None);
    s.decide(Decision::Hikiwake);
    // Hikiwake is stored as the text hikiwake and declares no winner.
    QCOMPARE(s.state().decision, QStringLiteral("hikiwake"));
    QVERIFY(!s.state().side(Side::Aka).winner && !s.state().side(Side::Ao).winner);
    QVERIFY(!s.decisionOpen());
    // Any score after a decision takes the decision back.
    s.award(Side::Aka, 1); // a score takes the decision back
    QCOMPARE(s.decision(), Decision::None);
}

QTEST_GUILESS_MAIN(tst_MatchModel)
#include "tst_matchmodel.moc"
