// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalcontrols.h"
#include "scenario.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

// Undo and redo through the menu "Match": every undoable action taken back
// with what it caused on both windows, and done again.
class tst_Undo : public QObject {
    Q_OBJECT
private slots:
    // Warms up rendering once with the board hidden and once shown, so later image comparisons do
    // not pick up edge differences from the first grab.
    void initTestCase();
    void undoAllThenRedoAll_restoresBothWindows_data();
    void undoAllThenRedoAll_restoresBothWindows();
    void undo_leavesRunningClockAlone();
    void undoResetMatch_bringsPreviousMatchBackStopped();
    void newActionAfterUndo_dropsRedo();
    void undoRedoKeys_actOnTheWindow_data();
    void undoRedoKeys_actOnTheWindow();
};

namespace {

// The Scenario's steps, and:
//   reset       the "Reset match" button
//   field:7     the field number entry set to 7, then "Set"
//   show        the scoreboard opened
void play(Scenario &s, const QString &script)
{
    // Skips empty parts, so an empty setup string does nothing.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"reset") {
            s.w.Command13->click();
        } else if (step.startsWith(u"field:")) {
            // mid(6) drops "field:", so "field:7" enters "7".
            s.w.Text1->setText(step.mid(6));
            s.w.Command12->click();
        } else if (step == u"show") {
            s.w.command1->click();
        } else {
            // Every step not handled above goes to Scenario::run.
            s.run(step);
        }
    }
}

// State plus images of both windows, so undo and redo are checked on what is shown as well as on
// the model.
struct Picture {
    MatchState state;
    QImage board, control;
};

Picture picture(Vurodo &w)
{
    // board is the scoreboard window kb(); control is the main window.
    return {w.matchState(), w.kb().grab().toImage(), w.grab().toImage()};
}

} // namespace

void tst_Undo::initTestCase()
{
    // The first picture a process takes of the scoreboard, hidden or shown,
    // renders its text with slightly different edges than every later one.
    Scenario s;
    s.w.kb().grab();
    s.w.command1->click();
    s.w.kb().grab();
}

// undoable is how many undo steps the script leaves. A "tick" step adds none: with gap=1, "aka+1
// tick" gives 1. The mixed row has ten steps, two of them ticks, but only 7 undo steps are
// expected.
void tst_Undo::undoAllThenRedoAll_restoresBothWindows_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("undoable");

    QTest::newRow("award into the gap blinks Aka") << "gap=4"
                                                   << "aka+3 ao+1 aka+1" << 3;
    QTest::newRow("Ao's H makes Aka blink") << ""
                                            << "ao+2 box:1 box:2" << 3;
    QTest::newRow("Senshu switched from Aka to Ao") << ""
                                                    << "aka+1 senshu:aka senshu:ao ao+1" << 4;
    QTest::newRow("reset match between two matches") << ""
                                                     << "aka+3 box:9 senshu:ao reset ao+2 box:16" << 6;
    QTest::newRow("blink phase moved on after the last action") << "gap=1"
                                                                << "aka+1 tick" << 1;
    QTest::newRow("mixed, mid-blink, on a shown board")
        << "show gap=3"
        << "field:4 box:5 aka+2 senshu:aka ao-1 aka+1 tick aka-1 box:13 tick" << 7;
}

void tst_Undo::undoAllThenRedoAll_restoresBothWindows()
{
    QFETCH(QString, setup);
    QFETCH(QString, script);
    QFETCH(int, undoable);

    Scenario s{Scenario::WithJournal{}};
    JournalControls *jc = s.fixture.journalControls;
    QVERIFY(jc);
    // The setup runs before the start picture, so it is never undone.
    play(s, setup);
    const Picture start = picture(s.w);
    play(s, script);
    const Picture end = picture(s.w);
    // The script must change the state, or undoing it would prove nothing.
    QVERIFY(!(end.state == start.state));
    // Counts the sounds after the script, so any sound played by undo or redo is caught at the
    // end.
    const qsizetype sounded = s.fixture.sound.plays.size();

    QStringList undoTexts;
    for (int i = 0; i < undoable; ++i) {
        QVERIFY(jc->undoItem()->isEnabled());
        undoTexts.append(jc->undoItem()->text());
        jc->undoItem()->trigger();
    }
    // A disabled undo after exactly undoable steps shows the script made no more and no fewer
    // undoable actions.
    QVERIFY(!jc->undoItem()->isEnabled());
    const Picture undone = picture(s.w);
    QCOMPARE(undone.state, start.state);
    QCOMPARE(undone.board, start.board);
    QCOMPARE(undone.control, start.control);

    for (int i = 0; i < undoable; ++i) {
        QVERIFY(jc->redoItem()->isEnabled());
        // Redo offers the steps in the order undo took them back.
        QCOMPARE(jc->redoItem()->text().mid(5), undoTexts[undoable - 1 - i].mid(5));
        jc->redoItem()->trigger();
    }
    QVERIFY(!jc->redoItem()->isEnabled());
    const Picture redone = picture(s.w);
    QCOMPARE(redone.state, end.state);
    QCOMPARE(redone.board, end.board);
    QCOMPARE(redone.control, end.control);
    // Neither way sounds a signal again.
    QCOMPARE(s.fixture.sound.plays.size(), sounded);
}

void tst_Undo::undo_leavesRunningClockAlone()
{
    Scenario s{Scenario::WithJournal{}};
    s.w.Command3->click();
    QVERIFY(s.w.Timer1->isActive());
    // Calls the timer slot directly, so the clock moves one tick without waiting.
    s.w.session().Timer1_Timer();
    play(s, "aka+2");
    const ClockState clock = s.w.matchState().clock;
    // Only the award is undone. The clock state, the active timer and the visible Command4 must
    // stay as they were.
    s.fixture.journalControls->undo();
    QCOMPARE(s.w.matchState().side(Side::Aka).score, 0);
    QCOMPARE(s.w.matchState().clock, clock);
    QVERIFY(s.w.Timer1->isActive());
    QVERIFY(!s.w.Command4->isHidden());
    // Stops the timer so it does not fire after the window is gone.
    s.w.Timer1->stop();
}

void tst_Undo::undoResetMatch_bringsPreviousMatchBackStopped()
{
    Scenario s{Scenario::WithJournal{}};
    Vurodo &w = s.w;
    // A match at 0:14 in the warning colour, then a reset and a new match
    // whose clock runs.
    setClock(w, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6"));
    w.Command3->click();
    w.session().Timer1_Timer();
    w.session().Timer1_Timer();
    // Stops the clock, so the state before the reset holds a stopped clock.
    w.Command4->click();
    play(s, "aka+3 box:6 senshu:ao");
    const MatchState before = w.matchState();
    QVERIFY(before.clock.warning);
    const QString firstMatch = s.fixture.journal->currentMatchId();
    play(s, "reset");
    QVERIFY(s.fixture.journal->currentMatchId() != firstMatch);
    w.Command3->click();
    w.session().Timer1_Timer();
    // The running clock of the new match is not in the history, so the reset is still the next
    // undo.
    QCOMPARE(s.fixture.journalControls->undoItem()->text(), QStringLiteral("Undo Reset match"));

    s.fixture.journalControls->undo();
    QCOMPARE(w.matchState(), before);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.Command3->isHidden());
    // The three clock labels read "014", the 0:14 kept from before the reset.
    QCOMPARE(w.kb().Label5->text() + w.kb().Label6->text() + w.kb().Label8->text(), QStringLiteral("014"));
    // The records go on under the first match.
    QCOMPARE(s.fixture.journal->currentMatchId(), firstMatch);
    // The undo itself is recorded, as the last record under the first match.
    QCOMPARE(s.fixture.journal->currentMatch().constLast().action.action, Action::Undo);
}

void tst_Undo::newActionAfterUndo_dropsRedo()
{
    Scenario s{Scenario::WithJournal{}};
    JournalControls *jc = s.fixture.journalControls;
    play(s, "aka+3 ao+2");
    jc->undo();
    QVERIFY(jc->redoItem()->isEnabled());
    // Redo offers the Waza-ari that was just undone.
    QCOMPARE(jc->redoItem()->text(), QStringLiteral("Redo Ao Waza-ari"));
    play(s, "ao+1");
    // Any new undoable action after an undo drops the redo history.
    QVERIFY(!jc->redoItem()->isEnabled());
    QCOMPARE(jc->undoItem()->text(), QStringLiteral("Undo Ao Yuko"));
    // Actions that are not undoable stay out of the history.
    s.w.Command5->click();
    QCOMPARE(jc->undoItem()->text(), QStringLiteral("Undo Ao Yuko"));
}

void tst_Undo::undoRedoKeys_actOnTheWindow_data()
{
    QTest::addColumn<int>("redoKey");
    // The redo key: Z is pressed with Ctrl+Shift, Y with Ctrl alone. Undo is always Ctrl+Z.
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y);
}

void tst_Undo::undoRedoKeys_actOnTheWindow()
{
    QFETCH(int, redoKey);
    Scenario s{Scenario::WithJournal{}};
    s.w.show();
    s.w.activateWindow();
    // Key events need an active window, so the test waits for it before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    play(s, "aka+3");
    // Keys go where the operator's keys go: to the control with the focus.
    auto target = [&s]() -> QWidget * {
        // Falls back to the window when no widget has the focus.
        return QApplication::focusWidget() ? QApplication::focusWidget() : &s.w;
    };
    QTest::keyClick(target(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.w.scr->text(), QStringLiteral("0"));
    QCOMPARE(s.w.kb().scr->text(), QStringLiteral("0"));
    const Qt::KeyboardModifiers redoMods =
        redoKey == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyClick(target(), Qt::Key(redoKey), redoMods);
    QCOMPARE(s.w.scr->text(), QStringLiteral("3"));
    QCOMPARE(s.w.kb().scr->text(), QStringLiteral("3"));
}

QTEST_MAIN(tst_Undo)
#include "tst_undo.moc"
