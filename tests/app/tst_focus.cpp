// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keys go: at start-up, after mouse clicks on the control window's
// controls and after a click on the scoreboard.
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Each test gets a new window from init and loses it in cleanup, so no score, clock or focus state
// passes from one row to the next.
class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startup_keysChangeNoScore_data();
    void startup_keysChangeNoScore();
    void clickedControl_doesNotKeepKeys_data();
    void clickedControl_doesNotKeepKeys();
    void tab_stillReachesButtons();
    void scoreboardClick_leavesControlWindowActive();
    void fieldNumberClick_stillClosesScoreboard();

private:
    // A key pressed as the window system delivers it: to the focus window.
    static void type(Qt::Key key);
    // Reads as first label, slash, second label: per the rows below, an Ippon for Ao via SanbonB
    // shows "0/3" and a Waza-ari for Aka via Command8 shows "2/0".
    QString scores() const { return w_->scr->text() + QLatin1Char('/') + w_->scb->text(); }
    int penalties() const;

    std::unique_ptr<WindowFixture> fixture_;
    Vurodo *w_ = nullptr;
};

void TestFocus::init()
{
    fixture_ = std::make_unique<WindowFixture>();
    w_ = &fixture_->create();
    w_->show();
    w_->activateWindow();
    // Waits until the window is active, since type() needs a focus window and fails without one.
    QVERIFY(QTest::qWaitForWindowActive(w_));
}

void TestFocus::cleanup()
{
    fixture_.reset();
    w_ = nullptr;
}

void TestFocus::type(Qt::Key key)
{
    // Sending to the focus window rather than to a widget lets the application route the key as it
    // would a real key press. A failed QVERIFY here returns from this helper only, though QTest
    // still marks the test failed.
    QWindow *target = QGuiApplication::focusWindow();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Sums Check[1] through Check[16] only; boxes with higher numbers are not counted.
int TestFocus::penalties() const
{
    int n = 0;
    for (int box = 1; box <= 16; ++box)
        n += w_->Check[box]->value();
    return n;
}

void TestFocus::startup_keysChangeNoScore_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void TestFocus::startup_keysChangeNoScore()
{
    QFETCH(Qt::Key, key);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // A button holding the focus at start-up would be clicked by Space or Enter; the message names
    // the widget that has the focus.
    QVERIFY2(!qobject_cast<QAbstractButton *>(focus), qPrintable(focus->objectName()));
    type(key);
    type(key);
    // Two presses of the same key must leave both scores at 0, no penalty box ticked and Timer1
    // stopped.
    QCOMPARE(scores(), QStringLiteral("0/0"));
    QCOMPARE(penalties(), 0);
    QVERIFY(!w_->Timer1->isActive());
}

void TestFocus::clickedControl_doesNotKeepKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("scoresAfterClick");
    QTest::addColumn<int>("penaltiesAfterClick");
    QTest::newRow("Ippon of Ao") << "SanbonB"
                                 << "0/3" << 0;
    QTest::newRow("Waza-ari of Aka") << "Command8"
                                     << "2/0" << 0;
    QTest::newRow("penalty box") << "Check12"
                                 << "0/0" << 1;
}

void TestFocus::clickedControl_doesNotKeepKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, scoresAfterClick);
    QFETCH(int, penaltiesAfterClick);
    auto *target = w_->findChild<QAbstractButton *>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(scores(), scoresAfterClick);
    QCOMPARE(penalties(), penaltiesAfterClick);
    // The clicked control must not keep the focus, or the keys that follow would press it again.
    QVERIFY(!target->hasFocus());

    // Space, Return and keypad Enter must all leave scores and penalties as the click left them.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        type(key);
    QCOMPARE(scores(), scoresAfterClick);
    QCOMPARE(penalties(), penaltiesAfterClick);
}

void TestFocus::tab_stillReachesButtons()
{
    // The operator who tabs to a button on purpose may press it with Enter
    // (Space is the clock's key).
    QWidget *focus = nullptr;
    // Tabs at most 40 times, so a tab chain that never reaches SanbonB still ends the loop; the
    // QCOMPARE below then fails.
    for (int i = 0; i < 40 && focus != w_->SanbonB; ++i) {
        type(Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    QCOMPARE(focus, w_->SanbonB);
    type(Qt::Key_Return);
    QCOMPARE(scores(), QStringLiteral("0/3"));
}

void TestFocus::scoreboardClick_leavesControlWindowActive()
{
    w_->startscoreb();
    kubord &board = w_->kb();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // Opening the board must not take activation from the control window; QTRY retries until this
    // holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), w_);

    // A click as the window system delivers it, on a score.
    QWindow *boardWindow = board.windowHandle();
    QVERIFY(boardWindow);
    // The window-level click takes a position in the board's own coordinates, so the label's
    // centre is mapped up from the label.
    const QPoint onScore = board.scr->mapTo(&board, board.scr->rect().center());
    QTest::mouseClick(boardWindow, Qt::LeftButton, {}, onScore);
    QTRY_COMPARE(QApplication::activeWindow(), w_);
    QVERIFY(board.isVisible());

    // S toggles the clock: the first press starts Timer1, the second stops it.
    type(Qt::Key_S);
    QVERIFY(w_->Timer1->isActive());
    type(Qt::Key_S);
    QVERIFY(!w_->Timer1->isActive());

    // A key that a window system hands to the scoreboard all the same still
    // reaches the key preview.
    QTest::keyClick(boardWindow, Qt::Key_S);
    QVERIFY(w_->Timer1->isActive());
}

void TestFocus::fieldNumberClick_stillClosesScoreboard()
{
    w_->startscoreb();
    // A QPointer turns null when the board is deleted, so its closing can be checked without a
    // dangling pointer.
    QPointer<kubord> board = w_->scoreboardIfAny();
    QVERIFY(QTest::qWaitForWindowExposed(board.data()));
    const QPoint onNumber = board->Label4->mapTo(board.data(), board->Label4->rect().center());
    QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {}, onNumber);
    // A click on Label4 must delete the board; then the control window is active again and S still
    // starts the clock.
    QTRY_VERIFY(board.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), w_);
    type(Qt::Key_S);
    QVERIFY(w_->Timer1->isActive());
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
