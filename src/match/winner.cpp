// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a match: the winner's score blinks until the next scoring
// action.

#include "match/matchsession.h"
#include "match/scorerules.h"

#include <QTimer>

void MatchSession::setWinner(Side side, const QString &how)
{
    SideState &s = state_.side(side);
    // A score that already blinks keeps its phase and how it was won.
    QTimer *blink = side == Side::Aka ? Timer3 : Timer4;
    if (!blink->isActive())
        blink->start();
    if (!s.winner)
        s.how = how;
    s.winner = true;
}

void MatchSession::eindewedstrijd()
{
    // Under the WKF rules the lead of 8 ends the bout, whatever the setup
    // row says.
    if (state_.rules == Rules::Wkf) {
        settleWkf();
        return;
    }
    const int aka = state_.side(Side::Aka).score;
    const int ao = state_.side(Side::Ao).score;
    for (Side winner : scorerules::gapWinners(aka, ao, scorerules::winningGap(gapText_))) {
        eindgeluid();
        setWinner(winner, QStringLiteral("gap"));
    }
    changed();
}

void MatchSession::scoreknipper()
{
    // Under the WKF rules a level score goes on to Senshu, then the Ippon,
    // then the Waza-ari.
    if (state_.rules == Rules::Wkf) {
        settleWkf();
        return;
    }
    const int aka = state_.side(Side::Aka).score;
    const int ao = state_.side(Side::Ao).score;
    const QString how = aka == ao ? QStringLiteral("senshu") : QStringLiteral("time");
    for (Side winner :
         scorerules::timeUpWinners(aka, ao, state_.side(Side::Aka).senshu, state_.side(Side::Ao).senshu))
        setWinner(winner, how);
    changed();
}

void MatchSession::knipperuit()
{
    stopBlinking();
    // A decided result ends with the blinking it started.
    decision_ = Decision::None;
    decisionWinner_.reset();
    state_.decision.clear();
    changed();
}

void MatchSession::showDigits(Side side, bool shown)
{
    state_.side(side).digitsShown = shown;
    changed();
}

// One blink step: the first hides the digits, the next shows them again.
void MatchSession::Timer3_Timer()
{
    showDigits(Side::Aka, !state_.side(Side::Aka).digitsShown);
}

void MatchSession::Timer4_Timer()
{
    showDigits(Side::Ao, !state_.side(Side::Ao).digitsShown);
}
