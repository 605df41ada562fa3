// The match as one value, and the notices that let other parts of the
// program (the journal, the live views) follow it without touching a field.

#include "app/controls.h"
#include "app/design.h"
#include "app/palette.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "match/penaltyboxes.h"
#include "timing/clockdigits.h"
#include "timing/soundplayer.h"

#include <QMetaMethod>
#include <QTimer>

namespace {

// The KO panel stands over the clock panel while the KO display is shown and
// far below the visible area otherwise.
constexpr double koPanelHiddenBelow = 6000;

} // namespace

MatchState Vurodo::matchState() const
{
    MatchState m;
    for (Side s : bothSides) {
        SideState &side = m.side(s);
        side.score = leadingInt(scoreField(s)->text());
        side.senshu = senshuBox(s)->value() == 1;
        side.winner = blinkTimer(s)->isActive();
        side.digitsShown = scoreField(s)->foreColor().rgb() == palette::scoreDigits.rgb();
    }
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox b = *penaltyBox(n);
        m.side(b.side).penalties[static_cast<size_t>(b.category)][static_cast<size_t>(b.step)] =
            Check[n]->value() == 1;
    }
    const ClockTexts t = clockTexts();
    m.clock.minutes = t.minutes;
    m.clock.tens = t.tens;
    m.clock.units = t.units;
    m.clock.running = Timer1->isActive();
    m.clock.warning = scoreboard_ && scoreboard_->Label5->foreColor().rgb() == palette::clockWarning.rgb();
    m.ko.shown = design::top(Frame12) < koPanelHiddenBelow;
    m.ko.counting = Timer2->isActive();
    m.ko.count = Label20->text();
    // A scoreboard that is not shown takes the entry's number when it opens.
    m.scoreboardShown = scoreboard_ && scoreboard_->isVisible();
    m.fieldNumber = m.scoreboardShown ? scoreboard_->Label4->text() : Text1->text();
    m.matchTime = Text5->text() + u':' + Text6->text();
    m.mirrored = Check[18]->value() == 1;
    for (Side s : bothSides) {
        m.side(s).name = bout_.competitor(s).name;
        m.side(s).club = bout_.competitor(s).club;
    }
    m.bout = bout_.number;
    m.category = bout_.category;
    m.decision = decisionKey(decision_);
    return m;
}

void Vurodo::touchState()
{
    if (statePending_ || !isSignalConnected(QMetaMethod::fromSignal(&Vurodo::stateChanged)))
        return;
    statePending_ = true;
    QMetaObject::invokeMethod(this, &Vurodo::publishState, Qt::QueuedConnection);
}

void Vurodo::publishState()
{
    statePending_ = false;
    const MatchState now = matchState();
    if (anyPublished_ && now == publishedState_)
        return;
    publishedState_ = now;
    anyPublished_ = true;
    emit stateChanged(now);
}

Vurodo::ActionScope::ActionScope(Vurodo &w, MatchAction action) : w_(w), outermost_(w.actionDepth_ == 0)
{
    ++w_.actionDepth_;
    if (!outermost_)
        return;
    w_.currentAction_ = action;
    w_.signalsInAction_.clear();
    if (w_.isSignalConnected(QMetaMethod::fromSignal(&Vurodo::actionTaken)))
        w_.stateBefore_ = w_.matchState();
}

Vurodo::ActionScope::~ActionScope()
{
    --w_.actionDepth_;
    if (!outermost_)
        return;
    w_.refreshBoutControls();
    if (w_.isSignalConnected(QMetaMethod::fromSignal(&Vurodo::actionTaken))) {
        const MatchState after = w_.matchState();
        // An action that changed nothing (a start at 0:00, "-1" at 0) is not
        // reported; a signal it sounded is.
        if (!(after == w_.stateBefore_))
            emit w_.actionTaken(w_.currentAction_, w_.stateBefore_, after);
        const QList<MatchAction> sounded = std::exchange(w_.signalsInAction_, {});
        for (const MatchAction &s : sounded)
            emit w_.actionTaken(s, after, after);
    }
    w_.touchState();
}

void Vurodo::act(MatchAction action, const std::function<void()> &handler)
{
    ActionScope scope(*this, action);
    handler();
}

void Vurodo::noteSignal(SignalKind kind)
{
    const MatchAction a{kind == SignalKind::End ? Action::EndSignal : Action::WarningSignal, {}, 0};
    if (actionDepth_ > 0) {
        signalsInAction_.append(a);
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&Vurodo::actionTaken))) {
        const MatchState now = matchState();
        emit actionTaken(a, now, now);
    }
}
