// SPDX-License-Identifier: GPL-3.0-or-later
// Both presets start a new bout with the match reset and then show their own
// time instead of the match time setting, which they leave as it is.

#include "match/matchsession.h"

void MatchSession::extraTime()
{
    act({Action::ExtraTime}, [&] { extime(); });
}

void MatchSession::sixtySeconds()
{
    act({Action::SixtySeconds}, [&] { zessec(); });
}

void MatchSession::extime()
{
    reset();
    loadClock({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    changed();
}

void MatchSession::zessec()
{
    reset();
    loadClock({QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("0")});
    changed();
}
