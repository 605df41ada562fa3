// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/side.h"

#include <QString>
#include <vector>

// The scoring rules of a match, as pure functions of plain values.
namespace scorerules {

inline constexpr int scoreCap = 99;
inline constexpr int scoreFloor = 0;
// The usual winning point gap, also used when the gap setting holds no number.
inline constexpr int usualGap = 8;

struct Award {
    int score;       // the new score, at most the cap
    bool capReached; // the award met the cap (every press at the cap does)
};

// Points added to a score, capped.
Award award(int score, int points);
// One point taken off, never below the floor.
int corrected(int score);

// The winning point gap as the operator left it. A text that holds no number
// at all (emptied, or letters typed over it) counts as the usual gap, so a
// slip in the setup row never makes every point end the match; a gap written
// as 0 is a real setting and keeps its meaning.
int winningGap(const QString &text);

// The sides that lead by the gap, in the order they are checked: Ao first.
// With a gap of 0 at level scores both lead.
std::vector<Side> gapWinners(int aka, int ao, int gap);

// The sides shown as winner when time is up, in the order they are checked:
// the Senshu holder at level scores (Ao's box first), then the side with more
// points.
std::vector<Side> timeUpWinners(int aka, int ao, bool akaSenshu, bool aoSenshu);

} // namespace scorerules
