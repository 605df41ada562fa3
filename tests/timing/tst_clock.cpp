// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/kubord.h"
#include "fakes.h"
#include "widgets/controls.h"
#include "widgets/mybutton.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <thread>

// Lets SignalKind, and lists of it, be used as test data columns and compared by QCOMPARE.
Q_DECLARE_METATYPE(SignalKind)

namespace {

// The board clock's colour once the warning has sounded. The control window's own digits keep
// clockBlue throughout, as step_warnsOnlyOnReaching015 checks.
const QColor warningRed(0x8F, 0x00, 0x00);
const QColor black(0x00, 0x00, 0x00);
const QColor clockBlue(0x00, 0x00, 0x40);

// A sound player that lets the test look at the windows at the moment a
// signal starts.
class WatchingSound : public SoundPlayer {
public:
    // Records each signal in order, then runs `onPlay` synchronously. The hook therefore sees both
    // windows exactly as they stood when the signal was asked for. The second argument is ignored.
    void play(SignalKind kind, const QString &) override
    {
        plays.append(kind);
        if (onPlay)
            onPlay(kind);
    }
    QList<SignalKind> plays;
    std::function<void(SignalKind)> onPlay;
};

// A control window whose signals go to a WatchingSound.
class WatchedWindow {
public:
    // The services point at members declared before `window`. Because `window` is destroyed first,
    // `sound`, `dialogs` and the settings directory outlive it.
    WatchedWindow()
    {
        VurodoServices services;
        services.sound = &sound;
        services.dialogs = &dialogs;
        services.settingsDir = dir.path();
        window = std::make_unique<Vurodo>(services);
    }
    WatchingSound sound;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    std::unique_ptr<Vurodo> window;
};

// Remembers the text each label showed the last time it was painted.
class PaintRecorder : public QObject {
public:
    // Watches every given label for the life of the recorder. Returning false from the filter lets
    // each paint go ahead normally.
    explicit PaintRecorder(const QList<DesignLabel *> &labels)
    {
        for (DesignLabel *l : labels)
            l->installEventFilter(this);
    }
    QHash<QObject *, QString> lastPainted;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            lastPainted[o] = static_cast<DesignLabel *>(o)->text();
        return false;
    }
};

// Minutes, a colon, then the tens and units labels. For example "1", "3", "0" gives "1:30".
QString shown(Vurodo &w)
{
    return w.Label1->text() + u':' + w.Label2->text() + w.Label7->text();
}

QString boardShown(Vurodo &w)
{
    return w.kb().Label5->text() + u':' + w.kb().Label6->text() + w.kb().Label8->text();
}

// The three board digits plus the board's Label7, so that colour checks cover all four labels.
QList<DesignLabel *> boardClock(Vurodo &w)
{
    return {w.kb().Label5, w.kb().Label6, w.kb().Label8, w.kb().Label7};
}

bool boardClockIs(Vurodo &w, const QColor &c)
{
    for (DesignLabel *l : boardClock(w))
        if (l->foreColor() != c)
            return false;
    return true;
}

bool running(Vurodo &w)
{
    return w.Timer1->isActive();
}

// The Start/Stop pair agrees with the timer.
bool buttonsAgree(Vurodo &w)
{
    // While running, Stop (Command4) is visible and Start (Command3) is hidden; while stopped it
    // is the other way round.
    return w.Command4->isHidden() == !running(w) && w.Command3->isHidden() == running(w);
}

void sleepMs(int ms)
{
    // Blocks the thread without processing events, so wall time passes but no timer timeout is
    // delivered meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void startAndStopButtons_takeTurnsWithTimer();
    void startAtZero_isRefused();
    void keyS_togglesClockOnlyWithPreview_data();
    void keyS_togglesClockOnlyWithPreview();
    void startClick_switchesPreviewBackOn();
    void step_warnsOnlyOnReaching015_data();
    void step_warnsOnlyOnReaching015();
    void stepToZero_stopsDecidesWinnerSignalsThenBlack();
    void signalPoints_repaintDigitsBeforeSignal_data();
    void signalPoints_repaintDigitsBeforeSignal();
    void runningClock_endsNotBeforeItsTimeOneStepPerTimeout();
    void restart_resumesInterruptedSecondUnlessTimeLoaded_data();
    void restart_resumesInterruptedSecondUnlessTimeLoaded();

    void numberEntry_filtersTypedKeys_data();
    void numberEntry_filtersTypedKeys();
    void pasteIntoNumberEntry_keepsOnlyDigits();
    void fieldNumber_keepsAtMostSixDigits();
    void longNumbersInTimeEntries_keepClockWithinItsLabels_data();
    void longNumbersInTimeEntries_keepClockWithinItsLabels();
    void resetTime_loadsSettingOnBothWindows_data();
    void resetTime_loadsSettingOnBothWindows();
    void resetTimeWhileRunningAfterWarning_stopsAndTurnsBoardBlack();
    void arrows_stepOneSecond_data();
    void arrows_stepOneSecond();
    void upArrowAfterWarning_keepsColourWithoutSignal();

    void presets_resetMatchAndShowTheirTime_data();
    void presets_resetMatchAndShowTheirTime();
};

// No events are processed between Start and Stop, so no step happens and the display keeps the
// default setting of 1:30.
void ClockTest::startAndStopButtons_takeTurnsWithTimer()
{
    WindowFixture f;
    Vurodo &w = f.create();
    QVERIFY(!running(w));
    QVERIFY(buttonsAgree(w));
    w.Command3->click();
    QVERIFY(running(w));
    QVERIFY(buttonsAgree(w));
    QCOMPARE(w.Timer1->objectName(), QStringLiteral("Timer1"));
    w.Command4->click();
    QVERIFY(!running(w));
    QVERIFY(buttonsAgree(w));
    QCOMPARE(shown(w), QStringLiteral("1:30"));
}

// Reset time loads 0:00 first. Start must then leave the timer idle, keep Start visible and play
// no signal.
void ClockTest::startAtZero_isRefused()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.Text5->setText(QStringLiteral("0"));
    w.Text6->setText(QStringLiteral("00"));
    w.Command5->click();
    w.Command3->click();
    QVERIFY(!running(w));
    QVERIFY(!w.Command3->isHidden());
    QVERIFY(buttonsAgree(w));
    QVERIFY(f.sound.plays.isEmpty());
}

void ClockTest::keyS_togglesClockOnlyWithPreview_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("s with preview") << true << 's' << true;
    QTest::newRow("S with preview") << true << 'S' << true;
    QTest::newRow("s with setup panel's preview off") << false << 's' << false;
    QTest::newRow("other letter with preview") << true << 'x' << false;
}

// Typed into the focused seconds entry: the window sees the key first, and
// the entry then drops the letter.
void ClockTest::keyS_togglesClockOnlyWithPreview()
{
    QFETCH(bool, preview);
    QFETCH(char, key);
    QFETCH(bool, toggles);
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Text6->setFocus();
    w.setKeyPreview(preview);

    QTest::keyClick(w.Text6, key);
    QCOMPARE(running(w), toggles);
    QVERIFY(buttonsAgree(w));
    QTest::keyClick(w.Text6, key);
    QVERIFY(!running(w));
    QCOMPARE(w.Text6->text(), QStringLiteral("30"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

// Clicking Start turns key preview back on, so a later 'S' in the minutes entry stops the clock
// and leaves "1" there.
void ClockTest::startClick_switchesPreviewBackOn()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.setKeyPreview(false);
    w.Command3->click();
    w.Text5->setFocus();
    QTest::keyClick(w.Text5, 'S');
    QVERIFY(!running(w));
    QVERIFY(buttonsAgree(w));
    QCOMPARE(w.Text5->text(), QStringLiteral("1"));
}

void ClockTest::step_warnsOnlyOnReaching015_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("warnings");
    QTest::newRow("0:16 reaches the warning") << "0:16"
                                              << "0:15" << 1;
    QTest::newRow("started at 0:15 stays quiet") << "0:15"
                                                 << "0:14" << 0;
    QTest::newRow("1:16 to 1:15 is no warning") << "1:16"
                                                << "1:15" << 0;
    QTest::newRow("0:20 to 0:19 is no warning") << "0:20"
                                                << "0:19" << 0;
}

void ClockTest::step_warnsOnlyOnReaching015()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, warnings);
    WindowFixture f;
    Vurodo &w = f.create();
    // Splits "m:ts" into its parts. For example "0:16" gives "0", "1", "6" and "1:16" gives "1",
    // "1", "6". Start comes first so the session counts as running, and the direct Timer1_Timer
    // call stands in for one timeout.
    setClock(w, from.section(u':', 0, 0), from.mid(from.size() - 2, 1), from.right(1));
    w.Command3->click();
    w.session().Timer1_Timer();
    QCOMPARE(shown(w), to);
    QCOMPARE(boardShown(w), to);
    QCOMPARE(f.sound.count(SignalKind::Warning), warnings);
    QCOMPARE(f.sound.plays.size(), warnings);
    QVERIFY(boardClockIs(w, warnings ? warningRed : black));
    for (DesignLabel *l : {w.Label1, w.Label2, w.Label7})
        QCOMPARE(l->foreColor(), clockBlue);
    QVERIFY(running(w));
}

// The first step, 0:16 to 0:15, gives the warning and the red board. The clock is then moved to
// 0:01 without any reset, so the board is still red going into the final step.
void ClockTest::stepToZero_stopsDecidesWinnerSignalsThenBlack()
{
    WatchedWindow ww;
    Vurodo &w = *ww.window;
    setScores(w, 3, 1);
    setClock(w, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6"));
    w.Command3->click();
    w.session().Timer1_Timer(); // the warning turns the board clock dark red
    setClock(w, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));

    bool stoppedFirst = false, winnerShownFirst = false, redUntilAfterSignal = false;
    // Samples the state at the moment the End signal starts. The timer must already be stopped
    // with the buttons swapped, and Timer3 active with Timer4 idle is taken as the winner being
    // shown. The board must still be red, turning black only after the signal.
    ww.sound.onPlay = [&](SignalKind kind) {
        if (kind != SignalKind::End)
            return;
        stoppedFirst = !running(w) && buttonsAgree(w);
        winnerShownFirst = w.Timer3->isActive() && !w.Timer4->isActive();
        redUntilAfterSignal = boardClockIs(w, warningRed);
    };
    w.session().Timer1_Timer();

    QCOMPARE(ww.sound.plays, (QList<SignalKind>{SignalKind::Warning, SignalKind::End}));
    QVERIFY(stoppedFirst);
    QVERIFY(winnerShownFirst);
    QVERIFY(redUntilAfterSignal);
    QCOMPARE(shown(w), QStringLiteral("0:00"));
    QCOMPARE(boardShown(w), QStringLiteral("0:00"));
    QVERIFY(boardClockIs(w, black));
    QVERIFY(!w.Command3->isHidden());
}

// Each row starts one second before a signal point. 0:16 stepped down gives 0:15 and the warning;
// 0:01 gives 0:00 and the end.
void ClockTest::signalPoints_repaintDigitsBeforeSignal_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("tens");
    QTest::newRow("warning at 0:15") << "6"
                                     << "1";
    QTest::newRow("end at 0:00") << "1"
                                 << "0";
}

// Both windows are on screen; when the signal starts, every clock digit has
// already been painted with its new value.
void ClockTest::signalPoints_repaintDigitsBeforeSignal()
{
    QFETCH(QString, units);
    QFETCH(QString, tens);
    WatchedWindow ww;
    Vurodo &w = *ww.window;
    setClock(w, QStringLiteral("0"), tens, units);
    w.show();
    w.kb().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(QTest::qWaitForWindowExposed(&w.kb()));
    const QList<DesignLabel *> digits{w.Label1,      w.Label2,      w.Label7,
                                      w.kb().Label5, w.kb().Label6, w.kb().Label8};
    // update() forces a paint of every digit. QTRY waits until all six have been painted once. The
    // Label7 check confirms that the recorder saw the starting value.
    PaintRecorder painted(digits);
    for (DesignLabel *l : digits)
        l->update();
    QTRY_COMPARE(painted.lastPainted.size(), digits.size());
    QCOMPARE(painted.lastPainted.value(w.Label7), units);

    QStringList stale;
    // Collects every label whose last painted text differs from its current text when the signal
    // starts. An empty list means the digits were repainted before the signal played.
    ww.sound.onPlay = [&](SignalKind) {
        for (DesignLabel *l : digits)
            if (painted.lastPainted.value(l) != l->text())
                stale << l->objectName() + QStringLiteral(" painted ") + painted.lastPainted.value(l) +
                             QStringLiteral(" shows ") + l->text();
    };
    w.tijdd->click();
    QCOMPARE(ww.sound.plays.size(), 1);
    QCOMPARE(stale, QStringList());
}

// Real time: a two-second match takes two timeouts, each one step, and ends
// no earlier than two seconds after Start.
void ClockTest::runningClock_endsNotBeforeItsTimeOneStepPerTimeout()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.Text5->setText(QStringLiteral("0"));
    w.Text6->setText(QStringLiteral("02"));
    w.session().resettime();
    QSignalSpy timeouts(w.Timer1, &QTimer::timeout);
    QStringList seen;
    // Collects the display at each timeout; the expected list reads 0:01 after the first and 0:00
    // after the second.
    connect(w.Timer1, &QTimer::timeout, &w, [&] { seen << shown(w); });
    QElapsedTimer clock;
    clock.start();
    w.Command3->click();
    // A 5 s budget leaves room for a 2 s match on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!running(w), 5000);
    QVERIFY2(clock.nsecsElapsed() >= 2'000'000'000, qPrintable(QString::number(clock.nsecsElapsed())));
    QCOMPARE(seen, (QStringList{QStringLiteral("0:01"), QStringLiteral("0:00")}));
    QCOMPARE(timeouts.size(), 2);
    QVERIFY(buttonsAgree(w));
}

void ClockTest::restart_resumesInterruptedSecondUnlessTimeLoaded_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("up arrow") << "up" << true;
    QTest::newRow("down arrow") << "down" << true;
    QTest::newRow("reset time") << "resettime" << false;
    QTest::newRow("sixty seconds") << "zessec" << false;
    QTest::newRow("extra time") << "extime" << false;
}

// A stop 300 ms into a second leaves at most 700 ms for the first step after
// the next start; a newly loaded time waits a whole second.
void ClockTest::restart_resumesInterruptedSecondUnlessTimeLoaded()
{
    QFETCH(QString, between);
    QFETCH(bool, resumes);
    WindowFixture f;
    Vurodo &w = f.create();
    w.Command3->click();
    sleepMs(300);
    w.Command4->click();
    if (between == u"up")
        w.tijdu->click();
    else if (between == u"down")
        w.tijdd->click();
    else if (between == u"resettime")
        w.Command5->click();
    else if (between == u"zessec")
        w.Command16->click();
    else if (between == u"extime")
        w.Command17->click();
    w.Command3->click();
    QVERIFY(running(w));
    if (resumes)
        QVERIFY2(w.Timer1->interval() <= 700, qPrintable(QString::number(w.Timer1->interval())));
    else
        QVERIFY2(w.Timer1->interval() > 950, qPrintable(QString::number(w.Timer1->interval())));
}

void ClockTest::numberEntry_filtersTypedKeys_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("message");
    QTest::newRow("digit goes in") << "Text6" << '5' << "305" << false;
    QTest::newRow("backspace deletes") << "Text6" << '\b' << "3" << false;
    QTest::newRow("period refused with message") << "Text6" << '.' << "30" << true;
    QTest::newRow("period in minutes entry") << "Text5" << '.' << "1" << true;
    QTest::newRow("period in field number entry") << "Text1" << '.' << "1" << true;
    QTest::newRow("letter dropped silently") << "Text6" << 'a' << "30" << false;
    QTest::newRow("comma dropped silently") << "Text5" << ',' << "1" << false;
    QTest::newRow("minus dropped silently") << "Text1" << '-' << "1" << false;
    QTest::newRow("blank dropped silently") << "Text6" << ' ' << "30" << false;
}

void ClockTest::numberEntry_filtersTypedKeys()
{
    QFETCH(QString, entry);
    QFETCH(char, key);
    QFETCH(QString, text);
    QFETCH(bool, message);
    WindowFixture f;
    Vurodo &w = f.create();
    auto *e = w.findChild<DesignTextEntry *>(entry);
    QVERIFY(e);
    // With the cursor at the end, a digit appends: "30" plus '5' gives "305", and backspace turns
    // "30" into "3".
    e->setCursorPosition(e->text().size());
    QTest::keyClick(e, key);
    QCOMPARE(e->text(), text);
    QCOMPARE(f.dialogs.messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(f.dialogs.messages.front().text, QStringLiteral(" only full numbers allowed !"));
        QCOMPARE(f.dialogs.messages.front().icon, Dialogs::Icon::Exclamation);
    }
}

// Pasting keeps only the digits of " 4.5 min", which gives "45". At cursor 0 before "1" that makes
// "451", with the cursor left after the inserted digits. Unlike typing a period, no message is
// shown.
void ClockTest::pasteIntoNumberEntry_keepsOnlyDigits()
{
    WindowFixture f;
    Vurodo &w = f.create();
    QGuiApplication::clipboard()->setText(QStringLiteral(" 4.5 min"));
    w.Text6->setText(QStringLiteral("1"));
    w.Text6->setCursorPosition(0);
    // Ctrl+V as the X11 platform delivers it, with its control character.
    QTest::sendKeyEvent(QTest::Click, w.Text6, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    QCOMPARE(w.Text6->text(), QStringLiteral("451"));
    QCOMPARE(w.Text6->cursorPosition(), 2);
    QVERIFY(f.dialogs.messages.isEmpty());
}

// Eight sevens typed leave six. A paste of 100,000 ones into the middle of the full entry adds
// nothing. Command12 then copies the number to the board's Label4.
void ClockTest::fieldNumber_keepsAtMostSixDigits()
{
    WindowFixture f;
    Vurodo &w = f.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Text1->setFocus();
    w.Text1->selectAll();
    // Typed as the window system delivers the keys, then pasted at the end.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_7, Qt::NoModifier);
    QCOMPARE(w.Text1->text(), QStringLiteral("777777"));
    w.Text1->setCursorPosition(3);
    QGuiApplication::clipboard()->setText(QString(100'000, u'1'));
    QTest::sendKeyEvent(QTest::Click, w.Text1, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    QCOMPARE(w.Text1->text(), QStringLiteral("777777"));
    w.Command12->click();
    QCOMPARE(w.kb().Label4->text(), QStringLiteral("777777"));
}

void ClockTest::longNumbersInTimeEntries_keepClockWithinItsLabels_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("before"); // its text, the cursor at the end
    QTest::addColumn<int>("cursor");     // where the new text goes
    QTest::addColumn<bool>("paste");     // else typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("other");   // the other entry's text
    QTest::addColumn<QString>("after");   // the entry's text
    QTest::addColumn<QString>("display"); // after "Reset time"
    // Each display follows from minutes plus seconds. One minute and 999 s gives 1059 s, which is
    // 17:39. 99 minutes with 100 s would pass 99:59, so it stops there. One minute and 150 s gives
    // 3:30. Pasting "2 3 4 5" at 0 before "1" keeps two digits, "231"; one minute and 231 s gives
    // 4:51.
    const QString digits20(20, u'9');
    const QString digits300(300, u'9');
    QTest::newRow("20 digits typed into seconds") << "Text6"
                                                  << "" << 0 << false << digits20 << "1"
                                                  << "999"
                                                  << "17:39";
    QTest::newRow("20 digits pasted into seconds") << "Text6"
                                                   << "" << 0 << true << digits20 << "1"
                                                   << "999"
                                                   << "17:39";
    QTest::newRow("300 digits typed into minutes, seconds 100") << "Text5"
                                                                << "" << 0 << false << digits300 << "100"
                                                                << "99"
                                                                << "99:59";
    QTest::newRow("300 digits pasted into minutes, seconds 100") << "Text5"
                                                                 << "" << 0 << true << digits300 << "100"
                                                                 << "99"
                                                                 << "99:59";
    QTest::newRow("300 digits pasted into minutes, seconds 30") << "Text5"
                                                                << "" << 0 << true << digits300 << "30"
                                                                << "99"
                                                                << "99:30";
    QTest::newRow("digit typed into a full entry is dropped") << "Text6"
                                                              << "150" << 1 << false << "7"
                                                              << "1"
                                                              << "150"
                                                              << "3:30";
    QTest::newRow("paste in the middle keeps what fits") << "Text6"
                                                         << "1" << 0 << true << "2 3 4 5"
                                                         << "1"
                                                         << "231"
                                                         << "4:51";
}

void ClockTest::longNumbersInTimeEntries_keepClockWithinItsLabels()
{
    QFETCH(QString, entry);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, other);
    QFETCH(QString, after);
    QFETCH(QString, display);
    WindowFixture f;
    Vurodo &w = f.create();
    // The entry under test gets `before` and the other entry gets `other`.
    DesignTextEntry *typedInto = entry == "Text5" ? w.Text5 : w.Text6;
    (entry == "Text5" ? w.Text6 : w.Text5)->setText(other);
    typedInto->setText(before);
    typedInto->setFocus();
    typedInto->setCursorPosition(cursor);
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::sendKeyEvent(QTest::Click, typedInto, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    } else {
        QTest::keyClicks(typedInto, input);
    }
    QCOMPARE(typedInto->text(), after);
    w.Command5->click();
    QCOMPARE(shown(w), display);
    QCOMPARE(boardShown(w), display);
    // The clock goes on from there, one second at a time.
    w.tijdd->click();
    QCOMPARE(boardShown(w), shown(w));
    QVERIFY(shown(w) != display);
    QVERIFY(shown(w).size() <= 5);
}

// An emptied minutes entry is written back as "0". Seconds are taken as a count: "7" shows as 2:07
// and "150" as 3:30. Empty seconds leave "2:" and the entry stays empty.
void ClockTest::resetTime_loadsSettingOnBothWindows_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("minutesAfter");
    QTest::addColumn<QString>("display");
    QTest::newRow("design setting") << "1"
                                    << "30"
                                    << "1"
                                    << "1:30";
    QTest::newRow("two-digit minutes") << "10"
                                       << "00"
                                       << "10"
                                       << "10:00";
    QTest::newRow("emptied minutes become 0") << ""
                                              << "45"
                                              << "0"
                                              << "0:45";
    QTest::newRow("one-digit seconds") << "2"
                                       << "7"
                                       << "2"
                                       << "2:07";
    QTest::newRow("three-digit seconds") << "1"
                                         << "150"
                                         << "1"
                                         << "3:30";
    QTest::newRow("empty seconds") << "2"
                                   << ""
                                   << "2"
                                   << "2:";
}

void ClockTest::resetTime_loadsSettingOnBothWindows()
{
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, minutesAfter);
    QFETCH(QString, display);
    WindowFixture f;
    Vurodo &w = f.create();
    w.Text5->setText(minutes);
    w.Text6->setText(seconds);
    w.restime->trigger();
    QCOMPARE(w.Text5->text(), minutesAfter);
    QCOMPARE(w.Text6->text(), seconds);
    QCOMPARE(shown(w), display);
    QCOMPARE(boardShown(w), display);
}

// Reset time while running, after the warning, stops the clock, turns the board black and loads
// the 1:30 setting.
void ClockTest::resetTimeWhileRunningAfterWarning_stopsAndTurnsBoardBlack()
{
    WindowFixture f;
    Vurodo &w = f.create();
    setClock(w, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6"));
    w.Command3->click();
    w.session().Timer1_Timer();
    QVERIFY(boardClockIs(w, warningRed));
    w.Command5->click();
    QVERIFY(!running(w));
    QVERIFY(buttonsAgree(w));
    QVERIFY(boardClockIs(w, black));
    QCOMPARE(shown(w), QStringLiteral("1:30"));
    QCOMPARE(boardShown(w), QStringLiteral("1:30"));
}

// `from` is three digits: minutes, tens, units. Carries and borrows cross the minute: 0:59 up
// gives 1:00 and 1:00 down gives 0:59. 0:60 up gives 0:61 without normalising. A step into 0:15
// warns even while stopped, a step into 0:00 ends and stops the clock, and down at 0:00 does
// nothing.
void ClockTest::arrows_stepOneSecond_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("runningBefore");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<SignalKind>>("signalsHeard");
    QTest::addColumn<bool>("runningAfter");
    const QList<SignalKind> none;
    QTest::newRow("up at 0:59") << "059" << true << false << "1:00" << none << false;
    QTest::newRow("up at 9:59 while running") << "959" << true << true << "10:00" << none << true;
    QTest::newRow("up at sixty seconds") << "060" << true << false << "0:61" << none << false;
    QTest::newRow("down at 1:00 while running") << "100" << false << true << "0:59" << none << true;
    QTest::newRow("down into warning while stopped")
        << "016" << false << false << "0:15" << QList<SignalKind>{SignalKind::Warning} << false;
    QTest::newRow("down into end while running")
        << "001" << false << true << "0:00" << QList<SignalKind>{SignalKind::End} << false;
    QTest::newRow("down into end while stopped")
        << "001" << false << false << "0:00" << QList<SignalKind>{SignalKind::End} << false;
    QTest::newRow("down at 0:00 does nothing") << "000" << false << false << "0:00" << none << false;
}

void ClockTest::arrows_stepOneSecond()
{
    QFETCH(QString, from);
    QFETCH(bool, up);
    QFETCH(bool, runningBefore);
    QFETCH(QString, to);
    QFETCH(QList<SignalKind>, signalsHeard);
    QFETCH(bool, runningAfter);
    WatchedWindow ww;
    Vurodo &w = *ww.window;
    // Only one-digit minutes fit this split, which is why the rows never go beyond 9:59 as a
    // start.
    setClock(w, from.left(1), from.mid(1, 1), from.right(1));
    if (runningBefore)
        w.Command3->click();
    (up ? w.tijdu : w.tijdd)->click();
    QCOMPARE(shown(w), to);
    QCOMPARE(boardShown(w), to);
    QCOMPARE(ww.sound.plays, signalsHeard);
    QCOMPARE(running(w), runningAfter);
    QVERIFY(buttonsAgree(w));
    const bool warned = signalsHeard.contains(SignalKind::Warning);
    QVERIFY(boardClockIs(w, warned ? warningRed : black));
}

// Down twice from 0:16 warns once on reaching 0:15. Up back to 0:15 plays nothing more and keeps
// the board red.
void ClockTest::upArrowAfterWarning_keepsColourWithoutSignal()
{
    WindowFixture f;
    Vurodo &w = f.create();
    setClock(w, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6"));
    w.tijdd->click();
    w.tijdd->click();
    w.tijdu->click();
    QCOMPARE(shown(w), QStringLiteral("0:15"));
    QCOMPARE(f.sound.plays.size(), 1);
    QVERIFY(boardClockIs(w, warningRed));
}

// Sixty seconds shows 0:60 and extra time shows 1:00; one step from either gives 0:59.
void ClockTest::presets_resetMatchAndShowTheirTime_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("afterOneStep");
    QTest::newRow("sixty seconds button") << "Command16"
                                          << "0:60"
                                          << "0:59";
    QTest::newRow("sixty seconds menu") << "zes"
                                        << "0:60"
                                        << "0:59";
    QTest::newRow("extra time button") << "Command17"
                                       << "1:00"
                                       << "0:59";
    QTest::newRow("extra time menu") << "etime"
                                     << "1:00"
                                     << "0:59";
}

// Running at 0:42 after the warning colour, 3:1, with a setting of 2:30.
void ClockTest::presets_resetMatchAndShowTheirTime()
{
    QFETCH(QString, control);
    QFETCH(QString, display);
    QFETCH(QString, afterOneStep);
    WindowFixture f;
    Vurodo &w = f.create();
    w.Text5->setText(QStringLiteral("2"));
    w.Text6->setText(QStringLiteral("30"));
    setMatch(w, [](MatchState &m) { m.clock.warning = true; });
    setScores(w, 3, 1);
    setClock(w, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("2"));
    w.Command3->click();

    // A control name may belong to a button or to a menu action; buttons are looked up first.
    if (auto *b = w.findChild<MyButton *>(control))
        b->click();
    else
        w.findChild<QAction *>(control)->trigger();

    // Either preset stops the clock, zeroes both scores, turns the board black and leaves the 2:30
    // setting in the entries. Reset time afterwards therefore still gives 2:30.
    QVERIFY(!running(w));
    QVERIFY(buttonsAgree(w));
    QCOMPARE(shown(w), display);
    QCOMPARE(boardShown(w), display);
    QVERIFY(boardClockIs(w, black));
    QCOMPARE(w.scr->text(), QStringLiteral("0"));
    QCOMPARE(w.scb->text(), QStringLiteral("0"));
    QCOMPARE(w.Text5->text(), QStringLiteral("2"));
    QCOMPARE(w.Text6->text(), QStringLiteral("30"));

    w.Command3->click();
    w.session().Timer1_Timer();
    QCOMPARE(shown(w), afterOneStep);
    QCOMPARE(boardShown(w), afterOneStep);
    w.Command5->click();
    QCOMPARE(shown(w), QStringLiteral("2:30"));
}

// Builds the application and runs every private slot, feeding each test from its _data slot row by
// row.
QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
