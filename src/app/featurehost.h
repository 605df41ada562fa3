// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dialogs;
class MatchSession;
class QMenu;
class QWidget;
class Shortcuts;

// What a feature beyond the design (the journal, the live view, the hall)
// gets from the program when it is attached: the match, a place in the menu
// "Match", the notice in the menu bar's corner, the operator's keys and
// dialogs, and the window to place its own windows over.
class FeatureHost {
public:
    virtual ~FeatureHost() = default;
    virtual MatchSession &session() = 0;
    // Created on first use, so that a window without features shows the
    // design's menu bar alone.
    virtual QMenu *matchMenu() = 0;
    // An empty `shown` takes the notice away.
    virtual void setCornerNotice(const QString &key, const QString &shown, const QString &told) = 0;
    virtual Shortcuts &shortcuts() = 0;
    // Null where the operator cannot be asked (tests that need no dialogs).
    virtual Dialogs *dialogs() = 0;
    virtual QWidget *hostWindow() = 0;
    // A window of the feature that stays open beside the match (a log, a
    // list): the operator's match keys act there too, except in its text
    // entries.
    virtual void shareMatchKeys(QWidget *window) = 0;
};
