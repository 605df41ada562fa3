// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>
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

// Whether a window shown at percent fits room: its client area, clientAt100
// at the design size, grows with the view size; the window manager's frame
// around it does not.
bool fits(int percent, QSize clientAt100, QMargins frame, QSize room);
// The largest step up to wanted that fits room; the design size when none
// larger does.
int largestFitting(int wanted, QSize clientAt100, QMargins frame, QSize room);

} // namespace viewsize
