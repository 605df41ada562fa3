// SPDX-License-Identifier: GPL-3.0-or-later
// A new match.

#include "match/matchsession.h"

void MatchSession::resetMatch()
{
    act({Action::ResetMatch}, [&] { reset(); });
}

void MatchSession::reset()
{
    // The clock as "Reset time" leaves it: stopped, black, the match time
    // loaded.
    resettime();
    for (Side side : bothSides) {
        SideState &s = state_.side(side);
        s.penalties = {};
        s.score = 0;
        s.ippon = s.wazaari = s.yuko = 0;
    }
    knipperuit();
    for (Side side : bothSides)
        state_.side(side).senshu = false;
    resetWkf();
    changed();
}
