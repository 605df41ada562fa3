// Puts a match state back on both windows, for undo, redo and the restore of
// an interrupted match. The values go through the one write path; the check
// boxes change with their signals blocked, so that their handlers neither
// sound a signal nor stop the blinking a second time.

#include "app/controls.h"
#include "app/palette.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "match/penaltyboxes.h"
#include "timing/clockdigits.h"

#include <QSignalBlocker>
#include <QTimer>

void Vurodo::applyState(const MatchState &s, bool includingClock)
{
    for (Side side : bothSides) {
        const QString text = shortestText(s.side(side).score);
        if (scoreField(side)->text() != text || kb().score(side)->text() != text)
            showScore(side, text);
    }
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        const PenaltyBox b = *penaltyBox(n);
        const bool set = s.side(b.side).penalty(b.category, b.step);
        if ((Check[n]->value() == 1) != set) {
            const QSignalBlocker quiet(Check[n]);
            Check[n]->setValue(set ? 1 : 0);
        }
        showLamp(n, set);
    }
    for (Side side : bothSides) {
        const bool set = s.side(side).senshu;
        if ((senshuBox(side)->value() == 1) != set) {
            const QSignalBlocker quiet(senshuBox(side));
            senshuBox(side)->setValue(set ? 1 : 0);
        }
        showSenshu(side, set);
    }
    // A score that keeps blinking keeps its timer's phase; the digits take
    // the colour of the state's blink phase.
    for (Side side : bothSides) {
        const SideState &st = s.side(side);
        if (st.winner)
            enable(blinkTimer(side));
        else
            blinkTimer(side)->stop();
        showScoreColour(side, st.digitsShown ? palette::scoreDigits : palette::side(side));
    }
    // A hidden scoreboard takes the entry's number when it opens; a shown
    // one changes with the entry, so that both windows show one number
    // (and a number being typed stays while the board's does not change).
    if (!scoreboard_ || !scoreboard_->isVisible()) {
        Text1->setText(s.fieldNumber);
    } else if (scoreboard_->Label4->text() != s.fieldNumber) {
        scoreboard_->Label4->setText(s.fieldNumber);
        Text1->setText(s.fieldNumber);
    }
    // Names, bout, category and decision.
    applyBoutState(s);
    if (includingClock) {
        stoppen();
        showClock({s.clock.minutes, s.clock.tens, s.clock.units}, ClockOrder::ControlFirst);
        showBoardClockColour(s.clock.warning ? palette::clockWarning : palette::clockDigits);
        // A start from here begins a whole second.
        clockAtStop_.clear();
    }
}
