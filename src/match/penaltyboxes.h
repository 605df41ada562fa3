// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchstate.h"
#include "match/side.h"

#include <QString>
#include <optional>

// The sixteen penalty boxes CheckN (N = 1..16) of the control window: whose
// they are, which step of which category, and the scoreboard lamp (member
// number of its shape array) each one lights.
struct PenaltyBox {
    int box;
    Side side;
    int category; // 0 or 1
    PenaltyStep step;
    int lamp;

    // The final step "H" ends the match in the opponent's favour.
    bool isFinal() const { return step == PenaltyStep::H; }
};

inline constexpr int firstPenaltyBox = 1;
inline constexpr int lastPenaltyBox = 16;

std::optional<PenaltyBox> penaltyBox(int box);
// The box that holds one side's step of a category.
int penaltyBoxNumber(Side side, int category, PenaltyStep step);
// The lamp that penalty box N lights, or -1 for a number that is no box.
int penaltyLamp(int box);

// "C", "K", "HC", "H".
QString penaltyStepName(PenaltyStep step);
