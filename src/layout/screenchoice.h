// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Which screen the scoreboard opens on, from the desktop geometry of every
// screen: the screen whose left edge meets the primary screen's right edge
// (beside it, overlapping it vertically); else the first other screen; with
// only one screen, the primary one. Returns an index into screens, or -1 when
// there is none.
int scoreboardScreen(const QList<QRect> &screens, int primary);
