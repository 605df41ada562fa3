// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The sizes the control window can be shown at, in percent of its design
// size.
namespace viewsize {

inline constexpr std::array<int, 4> steps{100, 125, 150, 200};
inline constexpr int normal = 100;

// The step itself for a known step, 100 for anything else (a hand-edited
// preferences file).
int valid(int percent);
// The next step up or down; the largest and smallest stay where they are.
int larger(int percent);
int smaller(int percent);

} // namespace viewsize
