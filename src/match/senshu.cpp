// SPDX-License-Identifier: GPL-3.0-or-later
// Senshu: one side at most holds it.

#include "match/matchsession.h"

void MatchSession::setSenshu(Side side, bool held)
{
    // After a withdrawal in the last seconds nobody gets it again.
    if (state_.side(side).senshu == held || (held && !senshuAllowed()))
        return;
    act({held ? Action::SenshuOn : Action::SenshuOff, side, 0}, [&] {
        knipperuit();
        state_.side(side).senshu = held;
        if (held)
            state_.side(opponent(side)).senshu = false;
        settleWkf();
    });
}
