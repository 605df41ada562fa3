// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undohistory.h"

// Cuts the list back to done_ before appending, so any step that had been undone can no longer be
// redone once a new action is taken.
void UndoHistory::taken(const MatchAction &action, const MatchState &before, const MatchState &after)
{
    steps_.resize(done_);
    steps_.append({action, before, after});
    if (steps_.size() > maxSteps)
        steps_.removeFirst();
    // Set after the trim, so every step still held stays undoable.
    done_ = steps_.size();
}

const UndoHistory::Step *UndoHistory::nextUndo() const
{
    return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

const UndoHistory::Step *UndoHistory::nextRedo() const
{
    return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

UndoHistory::Step UndoHistory::undo(const MatchState &now)
{
    Q_ASSERT(done_ > 0);
    // Steps back first, then stores now as the step's after, which the later redo hands back.
    Step &step = steps_[--done_];
    step.after = now;
    return step;
}

UndoHistory::Step UndoHistory::redo()
{
    Q_ASSERT(done_ < steps_.size());
    // Returns the step at done_, then moves past it.
    return steps_[done_++];
}

void UndoHistory::clear()
{
    steps_.clear();
    done_ = 0;
}
