// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/pacer.h"

#include <QTest>

using namespace std::chrono_literals;
using Nanos = Pacer::Nanos;

// A monotonic clock that the test moves by hand.
class FakeTime {
public:
    Nanos now{5'000'000'000};
    Pacer::TimeSource source()
    {
        return [this] { return now; };
    }
};

class PacerTest : public QObject {
    Q_OBJECT
private slots:
    void wakeUpsLateByJitter_stepsKeepTrueTime();
    void wakeUpAfterStall_zeroWaitsUntilCaughtUp();
    void waits_neverEndBeforeDeadline_data();
    void waits_neverEndBeforeDeadline();
    void stopAndStart_keepsElapsedFraction();
    void discardFraction_nextStartWaitsWholePeriod();
    void stopWhileOverdue_carriesAtMostOnePeriod();
};

// 180 steps, each wake-up late by 0 to 9 ms: with the waits of the pacer the
// last step still comes within one wake-up's lateness of 180 s.
void PacerTest::wakeUpsLateByJitter_stepsKeepTrueTime()
{
    FakeTime t;
    Pacer p(1000ms, t.source());
    const Nanos started = t.now;
    int wait = p.start();
    Nanos worst{0};
    for (int k = 1; k <= 180; ++k) {
        const Nanos lateness = std::chrono::milliseconds((k * 7) % 10);
        t.now += std::chrono::milliseconds(wait) + lateness;
        const Nanos error = t.now - (started + std::chrono::seconds(k));
        QVERIFY2(error >= 0ns, qPrintable(QStringLiteral("step %1 early").arg(k)));
        worst = std::max(worst, error);
        p.stepTaken();
        wait = p.msUntilNext();
    }
    QVERIFY(worst <= 10ms);
    QVERIFY(t.now - started - 180s <= 10ms);
}

void PacerTest::wakeUpAfterStall_zeroWaitsUntilCaughtUp()
{
    FakeTime t;
    Pacer p(1000ms, t.source());
    const Nanos started = t.now;
    t.now += std::chrono::milliseconds(p.start());
    p.stepTaken(); // step 1 at 1.0 s
    // The next wake-up comes only after a 2.5 s stall, at 3.5 s: steps 2 and
    // 3 are overdue and come at once, step 4 is waited for.
    t.now = started + 3500ms;
    p.stepTaken();
    QCOMPARE(p.msUntilNext(), 0);
    p.stepTaken();
    QCOMPARE(p.msUntilNext(), 500);
    t.now += 500ms;
    p.stepTaken();
    QCOMPARE(p.msUntilNext(), 1000);
}

void PacerTest::waits_neverEndBeforeDeadline_data()
{
    QTest::addColumn<qint64>("offsetNs");
    QTest::newRow("exactly on a millisecond") << qint64{0};
    QTest::newRow("one nanosecond past a millisecond") << qint64{1};
    QTest::newRow("just before a millisecond") << qint64{999'999};
    QTest::newRow("half a millisecond") << qint64{500'000};
}

// A wait is rounded up: arming a timer at "now" with the wait never ends
// before the deadline, at any sub-millisecond phase.
void PacerTest::waits_neverEndBeforeDeadline()
{
    QFETCH(qint64, offsetNs);
    FakeTime t;
    Pacer p(1000ms, t.source());
    t.now += Nanos{offsetNs};
    p.start();
    t.now += 123ms + Nanos{offsetNs};
    const int wait = p.msUntilNext();
    QVERIFY(t.now + std::chrono::milliseconds(wait) >= p.nextDeadline());
    QVERIFY(t.now + std::chrono::milliseconds(wait) < p.nextDeadline() + 1ms);
}

void PacerTest::stopAndStart_keepsElapsedFraction()
{
    FakeTime t;
    Pacer p(1000ms, t.source());
    p.start();
    t.now += 1000ms;
    p.stepTaken();
    t.now += 300ms;
    p.stop();
    QCOMPARE(p.carried(), Nanos{300ms});
    t.now += 42s; // standing still costs nothing
    QCOMPARE(p.start(), 700);
    t.now += 700ms;
    p.stepTaken();
    QCOMPARE(p.msUntilNext(), 1000);
}

void PacerTest::discardFraction_nextStartWaitsWholePeriod()
{
    FakeTime t;
    Pacer p(1000ms, t.source());
    p.start();
    t.now += 400ms;
    p.stop();
    p.discardFraction();
    QCOMPARE(p.start(), 1000);
}

void PacerTest::stopWhileOverdue_carriesAtMostOnePeriod()
{
    FakeTime t;
    Pacer p(1000ms, t.source());
    p.start();
    t.now += 2700ms; // no step taken: the clock stops where it shows
    p.stop();
    QCOMPARE(p.carried(), Nanos{1000ms});
    QCOMPARE(p.start(), 0);
    p.stepTaken();
    QCOMPARE(p.msUntilNext(), 1000);
}

QTEST_GUILESS_MAIN(PacerTest)
#include "tst_pacer.moc"
