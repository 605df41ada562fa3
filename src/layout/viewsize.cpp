// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/viewsize.h"

#include <algorithm>

namespace viewsize {

int valid(int percent)
{
    return std::find(steps.begin(), steps.end(), percent) != steps.end() ? percent : normal;
}

int larger(int percent)
{
    for (int s : steps) {
        if (s > percent)
            return s;
    }
    return steps.back();
}

int smaller(int percent)
{
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (*it < percent)
            return *it;
    }
    return steps.front();
}

} // namespace viewsize
