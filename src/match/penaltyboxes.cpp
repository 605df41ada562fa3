// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/penaltyboxes.h"

#include <array>

namespace {

using S = PenaltyStep;

// Indexed by box number; Ao's boxes light Shape4(13..20), Aka's Shape4(5..12),
// each category in the order C, K, HC, H.
constexpr std::array<PenaltyBox, 17> boxes{{
    {0, Side::Ao, 0, S::C, -1}, // unused
    {1, Side::Ao, 0, S::C, 13},
    {2, Side::Ao, 0, S::H, 16},
    {3, Side::Ao, 0, S::HC, 15},
    {4, Side::Ao, 0, S::K, 14},
    {5, Side::Ao, 1, S::K, 18},
    {6, Side::Ao, 1, S::HC, 19},
    {7, Side::Ao, 1, S::H, 20},
    {8, Side::Ao, 1, S::C, 17},
    {9, Side::Aka, 0, S::K, 6},
    {10, Side::Aka, 0, S::HC, 7},
    {11, Side::Aka, 0, S::H, 8},
    {12, Side::Aka, 0, S::C, 5},
    {13, Side::Aka, 1, S::K, 10},
    {14, Side::Aka, 1, S::HC, 11},
    {15, Side::Aka, 1, S::H, 12},
    {16, Side::Aka, 1, S::C, 9},
}};

} // namespace

// Returns a copy of one table row, which the caller may keep after the call; the row's box field
// equals the number asked for.
std::optional<PenaltyBox> penaltyBox(int box)
{
    // This keeps out row 0, the placeholder, and every number past 16, which would index beyond
    // the seventeen-row table.
    if (box < firstPenaltyBox || box > lastPenaltyBox)
        return std::nullopt;
    return boxes[static_cast<size_t>(box)];
}

int penaltyBoxNumber(Side side, int category, PenaltyStep step)
{
    // Each side, category and step appears in exactly one row, so the first match is the only one;
    // for example, (Aka, 1, H) gives box 15.
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox &b = boxes[static_cast<size_t>(n)];
        if (b.side == side && b.category == category && b.step == step)
            return n;
    }
    // A category other than 0 or 1 finds no row.
    return -1;
}

int penaltyLamp(int box)
{
    const std::optional<PenaltyBox> b = penaltyBox(box);
    // For example, box 2 gives lamp 16, while box 0 or 17 gives -1.
    return b ? b->lamp : -1;
}

QString penaltyStepName(PenaltyStep step)
{
    switch (step) {
    case PenaltyStep::C:
        return QStringLiteral("C");
    case PenaltyStep::K:
        return QStringLiteral("K");
    case PenaltyStep::HC:
        return QStringLiteral("HC");
    case PenaltyStep::H:
        return QStringLiteral("H");
    }
    // This is reached only for a value outside the four enumerators, such as one cast from an int.
    return {};
}
