// SPDX-License-Identifier: GPL-3.0-or-later
// Points and corrections.

#include "match/matchsession.h"
#include "match/scorerules.h"

namespace {

void countTechnique(SideState &side, int points)
{
    if (points == 3)
        ++side.ippon;
    else if (points == 2)
        ++side.wazaari;
    else if (points == 1)
        ++side.yuko;
}

} // namespace

void MatchSession::award(Side side, int points, SignalKind capSignal)
{
    act({Action::Award, side, points}, [&] {
        knipperuit();
        SideState &s = state_.side(side);
        const scorerules::Award a = scorerules::award(s.score, points);
        // Reaching the cap sounds the signal, and so does every press at the
        // cap.
        if (a.capReached) {
            if (capSignal == SignalKind::End)
                eindgeluid();
            else
                waargeluid();
        }
        s.score = a.score;
        countTechnique(s, points);
        eindewedstrijd();
    });
}

// A correction takes a point, never a technique: the counts stay as
// awarded. It stops the blinking and never starts it, whatever the gap.
void MatchSession::correct(Side side)
{
    act({Action::Correction, side, 0}, [&] {
        SideState &s = state_.side(side);
        s.score = scorerules::corrected(s.score);
        knipperuit();
        // Under the WKF rules what still decides the bout stands.
        settleWkf();
    });
}
