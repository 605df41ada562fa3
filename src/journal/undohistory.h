// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/matchaction.h"
#include "match/matchstate.h"

#include <QList>
#include <optional>

// The undoable actions of the matches with the states around them, for undo
// and redo. Reset match is one of them, so the history reaches back past it
// into the match before.
class UndoHistory {
public:
    struct Step {
        MatchAction action;
        MatchState before, after;
    };

    // A new undoable action drops whatever could be redone.
    void taken(const MatchAction &action, const MatchState &before, const MatchState &after);

    const Step *nextUndo() const;
    const Step *nextRedo() const;
    // Moves one step back or forward and returns it; the history must allow
    // it. `now` becomes the state a redo of the step returns to, so that redo
    // brings back exactly what undo took away (a blink phase that moved on,
    // a time-up that came after the action).
    Step undo(const MatchState &now);
    Step redo();
    void clear();

    // Far more than a day of matches holds; beyond it the oldest step goes.
    static constexpr qsizetype maxSteps = 5000;

private:
    QList<Step> steps_;
    qsizetype done_ = 0; // steps_[0..done_) can be undone
};
