// SPDX-License-Identifier: GPL-3.0-or-later
// The match clock: start, stop and the one-second step with its warning at
// 0:15 and its end at 0:00.

#include "match/matchsession.h"
#include "match/textnumber.h"

#include <QTimer>

namespace {

constexpr int designInterval = 1000;

} // namespace

ClockDigits MatchSession::clockDigits() const
{
    return {leadingInt(state_.clock.minutes), leadingInt(state_.clock.tens), leadingInt(state_.clock.units)};
}

ClockTexts MatchSession::clockTexts() const
{
    return {state_.clock.minutes, state_.clock.tens, state_.clock.units};
}

QString MatchSession::clockShown() const
{
    return state_.clock.text();
}

void MatchSession::writeClock(const ClockTexts &t)
{
    state_.clock.minutes = t.minutes;
    state_.clock.tens = t.tens;
    state_.clock.units = t.units;
}

void MatchSession::writeClock(const ClockDigits &d)
{
    writeClock({QString::number(d.minutes), QString::number(d.tens), QString::number(d.units)});
}

void MatchSession::starten()
{
    if (clockDigits().isZero())
        return;
    // The bout begins: the rest before it is over.
    if (state_.restSecondsLeft >= 0) {
        rest_.stop();
        state_.restSecondsLeft = -1;
    }
    if (!Timer1->isActive()) {
        if (clockShown() != clockAtStop_)
            clockPacer_.discardFraction();
        Timer1->setInterval(clockPacer_.start());
        Timer1->start();
    }
    state_.clock.running = true;
    changed();
}

void MatchSession::stoppen()
{
    if (Timer1->isActive()) {
        clockPacer_.stop();
        clockAtStop_ = clockShown();
    }
    Timer1->stop();
    Timer1->setInterval(designInterval);
    state_.clock.running = false;
    changed();
}

void MatchSession::startClock()
{
    act({Action::ClockStart}, [&] { starten(); });
}

void MatchSession::stopClock()
{
    act({Action::ClockStop}, [&] { stoppen(); });
}

void MatchSession::toggleClock()
{
    if (state_.clock.running)
        stopClock();
    else
        startClock();
}

// The one-second step, shared by the clock's timer and the down arrow.
void MatchSession::clockStep()
{
    const ClockDigits now = stepDown(clockDigits());
    writeClock(now);
    if (now.isWarningPoint()) {
        Scope scope(*this, {Action::ClockWarning});
        waargeluid();
        state_.clock.warning = true;
    } else if (now.isZero()) {
        Scope scope(*this, {Action::TimeUp});
        stoppen();
        scoreknipper();
        eindgeluid();
        state_.clock.warning = false;
    }
}

// Each timeout takes exactly one step; the pacer only decides when the next
// timeout comes, so a late timeout is followed by an early one and the clock
// keeps true time.
void MatchSession::Timer1_Timer()
{
    if (clockDigits().isZero()) {
        // Not reachable through the controls (the clock stops at 0:00 and
        // never starts there); a step would count below zero.
        stoppen();
        changed();
        return;
    }
    if (clockPacer_.isRunning())
        clockPacer_.stepTaken();
    clockStep();
    if (Timer1->isActive())
        Timer1->setInterval(clockPacer_.msUntilNext());
    changed();
}
