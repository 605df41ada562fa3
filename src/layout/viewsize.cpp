// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/viewsize.h"

#include <algorithm>
#include <cmath>

namespace viewsize {

int valid(int percent)
{
    return std::find(steps.begin(), steps.end(), percent) != steps.end() ? percent : normal;
}

int larger(int percent)
{
    // Takes the first step above percent, so 110 goes to 125; anything from 200 up stays at 200.
    for (int s : steps) {
        if (s > percent)
            return s;
    }
    return steps.back();
}

int smaller(int percent)
{
    // Walks from the top for the first step below percent, so 110 goes to 100.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (*it < percent)
            return *it;
    }
    return steps.front();
}

bool fits(int percent, QSize clientAt100, QMargins frame, QSize room)
{
    const double f = percent / 100.0;
    // Only the client size is scaled and rounded; the frame is added unscaled. A client 800 wide
    // at 125 percent is 1000, plus a 16-wide frame makes 1016.
    const auto outer = [f](int client, int frames) {
        return static_cast<int>(std::lround(client * f)) + frames;
    };
    return outer(clientAt100.width(), frame.left() + frame.right()) <= room.width() &&
           outer(clientAt100.height(), frame.top() + frame.bottom()) <= room.height();
}

int largestFitting(int wanted, QSize clientAt100, QMargins frame, QSize room)
{
    // Starts at the design size, so 100 comes back even when it does not fit.
    int best = normal;
    for (int s : steps) {
        // wanted passes through valid, so an unknown wanted limits the choice to 100.
        if (s <= valid(wanted) && fits(s, clientAt100, frame, room))
            best = std::max(best, s);
    }
    return best;
}

} // namespace viewsize
