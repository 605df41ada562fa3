// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/screenchoice.h"

int scoreboardScreen(const QList<QRect> &screens, int primary)
{
    if (screens.isEmpty())
        return -1;
    // An out-of-range primary index falls back to the first screen.
    if (primary < 0 || primary >= screens.size())
        primary = 0;
    const QRect p = screens.at(primary);
    for (int i = 0; i < screens.size(); ++i) {
        const QRect s = screens.at(i);
        // QRect::right() is left + width - 1, so a screen beside it starts one past it: a primary
        // at 0 with width 1920 has right 1919, its neighbour left 1920.
        const bool besideRight = s.left() == p.right() + 1;
        const bool overlapsVertically = s.top() <= p.bottom() && s.bottom() >= p.top();
        if (i != primary && besideRight && overlapsVertically)
            return i;
    }
    // With no screen to the right, the first other screen in list order wins.
    for (int i = 0; i < screens.size(); ++i) {
        if (i != primary)
            return i;
    }
    return primary;
}
