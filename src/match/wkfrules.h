// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"
#include "match/side.h"

#include <QString>
#include <optional>

// The WKF's rules of today as pure functions of the match state: the
// penalty line, who is out of the bout, and how a bout ends.
namespace wkfrules {

// A lead of this many points ends the bout.
inline constexpr int leadToEnd = 8;
// Senshu withdrawn with less than this many seconds left is given to
// neither side for the rest of the bout.
inline constexpr int lastSeconds = 15;
// A video review takes at most this long.
inline constexpr int reviewSeconds = 30;
// Medical time, and what one extension adds.
inline constexpr int medicalSeconds = 180;
inline constexpr int medicalExtension = 60;
// An athlete down this long is withdrawn (Kiken).
inline constexpr int downCountSeconds = 10;
// Rest between bouts when the bout's own length does not apply.
inline constexpr int longRestSeconds = 300;
// The most cards a category may give per bout.
inline constexpr int maxReviewCards = 9;

// One step along 1C, 2C, 3C, HC, H and one back; H and none are the ends.
WkfPenalty stepUp(WkfPenalty p);
WkfPenalty stepBack(WkfPenalty p);

// Why a side is out of the bout: "S" (Shikkaku), "H" (Hansoku) or "KK"
// (Kiken), in that order where several hold; "" while it is in.
QString outReason(const SideState &side);

struct Result {
    Side winner;
    // "S", "H", "KK" (the opponent's), "gap" (the 8-point lead), "hantei",
    // and at time-up "time" (more points), "senshu", "ippon" or "wazaari"
    // (more of them at level scores).
    QString how;
    friend bool operator==(const Result &, const Result &) = default;
};

// The bout's winner as the state stands, if it has one: a side out of the
// bout loses (both out: nobody wins), then the lead, then the judges'
// Hantei; at time-up the score, Senshu, the Ippon and the Waza-ari decide
// in this order.
std::optional<Result> result(const MatchState &state, bool timeUp, std::optional<Side> hantei);

// Time is up on a level bout that neither Senshu nor the counts decide:
// the referee and judges decide (Hantei), or call Hikiwake where the bout
// allows a draw.
bool levelAtTimeUp(const MatchState &state);

} // namespace wkfrules
