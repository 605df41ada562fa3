// SPDX-License-Identifier: GPL-3.0-or-later
// What the control window tells those who follow the match: one action
// notice per operator action, with the state before and after it, signals
// right after the action that sounded them, and one state notice per event.
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each test gets a new control window whose actionTaken notices are collected in notices_.
class TestMatchNotices : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void operatorAction_reportedWithStateBeforeAndAfter_data();
    void operatorAction_reportedWithStateBeforeAndAfter();
    void gapWin_reportsEndSignalAfterTheAward();
    void boxSetFromCode_isNoAction();
    void actionThatChangesNothing_isNotReported();
    void stateNotice_oneForEachEventAndOnlyOnChange();
    void matchState_followsTheOperatorsActions();

private:
    // One actionTaken emission: what the operator did and the match state before and after it.
    struct Notice {
        MatchAction action;
        MatchState before, after;
    };
    std::unique_ptr<WindowFixture> fixture_;
    Vurodo *w_ = nullptr;
    QList<Notice> notices_;
};

void TestMatchNotices::init()
{
    // A new window per test, so no notice or state carries over from the test before.
    fixture_ = std::make_unique<WindowFixture>();
    w_ = &fixture_->create();
    notices_.clear();
    // Connected before any click, so every notice from the test's own actions is collected in the
    // order it was emitted.
    connect(&w_->session(), &MatchSession::actionTaken, this,
            [this](const MatchAction &a, const MatchState &b, const MatchState &c) {
                notices_.append({a, b, c});
            });
}

void TestMatchNotices::cleanup()
{
    fixture_.reset();
    w_ = nullptr;
}

void TestMatchNotices::operatorAction_reportedWithStateBeforeAndAfter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("side"); // -1 none, 0 Aka, 1 Ao
    QTest::addColumn<int>("value");

    // The value is the action's number: points for awards (Ippon 3, Yuko 1), 9 for the box Check9,
    // and 0 where an action carries none.
    QTest::newRow("Ao Ippon") << "SanbonB" << int(Action::Award) << 1 << 3;
    QTest::newRow("Aka Yuko") << "Command7" << int(Action::Award) << 0 << 1;
    QTest::newRow("Aka penalty K, category 1") << "Check9" << int(Action::PenaltyOn) << 0 << 9;
    QTest::newRow("Ao Senshu") << "Check19" << int(Action::SenshuOn) << 1 << 0;
    QTest::newRow("clock start") << "Command3" << int(Action::ClockStart) << -1 << 0;
    // "tijdu" is the button that puts the clock one second forward.
    QTest::newRow("clock one second on") << "tijdu" << int(Action::ClockUp) << -1 << 0;
    QTest::newRow("KO timer") << "Command11" << int(Action::KoStart) << -1 << 0;
}

void TestMatchNotices::operatorAction_reportedWithStateBeforeAndAfter()
{
    QFETCH(QString, control);
    QFETCH(int, action);
    QFETCH(int, side);
    QFETCH(int, value);

    const MatchState start = w_->matchState();
    auto *b = w_->findChild<QAbstractButton *>(control);
    QVERIFY(b);
    b->click();

    // Exactly one notice per click for these controls.
    QCOMPARE(notices_.size(), 1);
    const Notice &n = notices_.first();
    QCOMPARE(int(n.action.action), action);
    QCOMPARE(n.action.side.has_value(), side >= 0);
    if (side >= 0)
        QCOMPARE(*n.action.side, side == 0 ? Side::Aka : Side::Ao);
    QCOMPARE(n.action.value, value);
    QCOMPARE(n.before, start);
    QCOMPARE(n.after, w_->matchState());
    // A reported action always changed the state.
    QVERIFY(!(n.after == n.before));
    // The clock rows start timers; they are stopped so the row ends with nothing running.
    w_->Timer1->stop();
    w_->Timer2->stop();
}

void TestMatchNotices::gapWin_reportsEndSignalAfterTheAward()
{
    setScores(*w_, 6, 0);
    // From 6 : 0, this click brings Aka to 8 : 0, a winning gap.
    w_->Command8->click(); // Aka 8 : 0, the usual gap

    QCOMPARE(notices_.size(), 2);
    QCOMPARE(notices_[0].action.action, Action::Award);
    QCOMPARE(notices_[0].after.side(Side::Aka).score, 8);
    QVERIFY(notices_[0].after.side(Side::Aka).winner);
    QCOMPARE(notices_[1].action.action, Action::EndSignal);
    // The end signal comes as a second notice after the award, and its after-state equals the
    // award's, the one reported action that changes nothing.
    QCOMPARE(notices_[1].after, notices_[0].after);
}

void TestMatchNotices::boxSetFromCode_isNoAction()
{
    w_->Check[2]->click(); // Ao's H: Aka wins
    // Two notices come from this click alone; they are cleared so that only the reset is counted.
    QCOMPARE(notices_.size(), 2);
    notices_.clear();
    // "Reset match" clears every box from code; only the reset is an action.
    w_->Command13->click();
    // The reset clears every box, yet it gives a single notice, since boxes set from code are not
    // actions.
    QCOMPARE(notices_.size(), 1);
    QCOMPARE(notices_[0].action.action, Action::ResetMatch);
    QVERIFY(notices_[0].before.side(Side::Ao).penalty(0, PenaltyStep::H));
    QVERIFY(!notices_[0].after.side(Side::Ao).penalty(0, PenaltyStep::H));
}

void TestMatchNotices::actionThatChangesNothing_isNotReported()
{
    w_->Command10->click(); // "-1" at 0
    // A "-1" at 0 leaves the score unchanged, so no notice is sent.
    QVERIFY(notices_.isEmpty());
}

void TestMatchNotices::stateNotice_oneForEachEventAndOnlyOnChange()
{
    QSignalSpy spy(&w_->session(), &MatchSession::stateChanged);
    w_->SanbonB->click();
    w_->Command9->click();
    // Nothing is published while the clicks are handled; the notice comes after the current event
    // ends.
    QVERIFY(spy.isEmpty()); // published once the current event is handled
    // Both clicks end in one notice: Ao's Ippon of 3 and then "-1" leave Ao at 2.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<MatchState>().side(Side::Ao).score, 2);
    w_->Command10->click(); // "-1" at 0 changes nothing
    // Enough time for a deferred notice to arrive, had the unchanged "-1" produced one.
    QTest::qWait(20);
    QCOMPARE(spy.size(), 1);
}

void TestMatchNotices::matchState_followsTheOperatorsActions()
{
    // Only typed, not yet set with Command12.
    w_->Text1->setText(QStringLiteral("4"));
    w_->Check[16]->click(); // Aka, category 2, C
    w_->Check[20]->click(); // Aka Senshu
    MatchState s = w_->matchState();
    QVERIFY(s.side(Side::Aka).penalty(1, PenaltyStep::C));
    QCOMPARE(s.senshu(), std::optional<Side>(Side::Aka));
    // A field number counts once it is set, not while it is typed.
    QCOMPARE(s.fieldNumber, QStringLiteral("1"));
    w_->Command12->click();
    s = w_->matchState();
    QCOMPARE(s.fieldNumber, QStringLiteral("4"));
    // A fresh window shows a match time of 1:30, with the clock stopped and no scoreboard shown.
    QCOMPARE(s.clock.text(), QStringLiteral("1:30"));
    QCOMPARE(s.matchTime, QStringLiteral("1:30"));
    QVERIFY(!s.clock.running);
    QVERIFY(!s.scoreboardShown);
}

QTEST_MAIN(TestMatchNotices)
#include "tst_matchnotices.moc"
