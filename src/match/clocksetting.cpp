// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the match time into the clock and moving the clock by a second.

#include "match/matchsession.h"

#include <QTimer>

void MatchSession::loadClock(const ClockTexts &t)
{
    writeClock(t);
    // A newly loaded time starts with a whole second.
    clockPacer_.discardFraction();
}

void MatchSession::showMatchTime()
{
    writeClock(ClockTexts{minutesSetting_, secondsSetting_.left(1), secondsSetting_.right(1)});
    changed();
}

void MatchSession::resetTime()
{
    act({Action::ResetTime}, [&] { resettime(); });
}

void MatchSession::resettime()
{
    if (minutesSetting_.isEmpty()) {
        minutesSetting_ = QStringLiteral("0");
        refreshMatchTime();
    }
    stoppen();
    state_.clock.warning = false;
    loadClock(clockFromSetting(minutesSetting_, secondsSetting_));
    changed();
}

void MatchSession::secondUp()
{
    act({Action::ClockUp}, [&] {
        // A correction made while the clock stands keeps the interrupted
        // second.
        const bool resumable = !Timer1->isActive() && clockShown() == clockAtStop_;
        writeClock(stepUp(clockDigits()));
        if (resumable)
            clockAtStop_ = clockShown();
    });
}

void MatchSession::secondDown()
{
    act({Action::ClockDown}, [&] {
        if (clockDigits().isZero())
            return;
        const bool resumable = !Timer1->isActive() && clockShown() == clockAtStop_;
        clockStep();
        if (resumable)
            clockAtStop_ = clockShown();
    });
}
