#include "app/controls.h"
#include "app/mybutton.h"
#include "app/palette.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "timing/clockdigits.h"

#include <QTimer>

namespace {

constexpr int designInterval = 1000;

} // namespace

ClockDigits Vurodo::readClock() const
{
    return {leadingInt(Label1->text()), leadingInt(Label2->text()), leadingInt(Label7->text())};
}

void Vurodo::writeClock(const ClockDigits &d)
{
    showClock({QString::number(d.minutes), QString::number(d.tens), QString::number(d.units)},
              ClockOrder::Step);
}

QString Vurodo::clockShown() const
{
    const ClockTexts t = clockTexts();
    return t.minutes + u':' + t.tens + t.units;
}

ClockTexts Vurodo::clockTexts() const
{
    return {Label1->text(), Label2->text(), Label7->text()};
}

void Vurodo::starten()
{
    if (readClock().isZero())
        return;
    if (!Timer1->isActive()) {
        if (clockShown() != clockAtStop_)
            clockPacer_.discardFraction();
        Timer1->setInterval(clockPacer_.start());
        Timer1->start();
    }
    Command4->setVisible(true);
    Command3->setVisible(false);
}

void Vurodo::stoppen()
{
    if (Timer1->isActive()) {
        clockPacer_.stop();
        clockAtStop_ = clockShown();
    }
    Timer1->stop();
    Timer1->setInterval(designInterval);
    Command3->setVisible(true);
    Command4->setVisible(false);
}

void Vurodo::Command3_Click()
{
    setKeyPreview(true);
    starten();
}

void Vurodo::Command4_Click()
{
    setKeyPreview(true);
    stoppen();
}

// The one-second step, shared by the clock's timer and the down arrow.
void Vurodo::clockStep()
{
    const ClockDigits now = stepDown(readClock());
    writeClock(now);
    // Every digit label is painted at once, so that both windows already
    // show 0:15 or 0:00 when the signal starts; a repaint of a hidden window
    // does nothing.
    const auto repaintDigits = [this] {
        for (DesignLabel *l : {Label1, Label2, Label7, kb().Label5, kb().Label6, kb().Label8})
            l->repaint();
    };
    if (now.isWarningPoint()) {
        ActionScope scope(*this, {Action::ClockWarning});
        repaintDigits();
        waargeluid();
        showBoardClockColour(palette::clockWarning);
    } else if (now.isZero()) {
        ActionScope scope(*this, {Action::TimeUp});
        repaintDigits();
        stoppen();
        scoreknipper();
        eindgeluid();
        showBoardClockColour(palette::clockDigits);
    }
}

// Each timeout takes exactly one step; the pacer only decides when the next
// timeout comes, so a late timeout is followed by an early one and the clock
// keeps true time.
void Vurodo::Timer1_Timer()
{
    if (readClock().isZero()) {
        // Not reachable through the window (the clock stops at 0:00 and
        // never starts there); a step would count below zero.
        stoppen();
        return;
    }
    if (clockPacer_.isRunning())
        clockPacer_.stepTaken();
    clockStep();
    if (Timer1->isActive())
        Timer1->setInterval(clockPacer_.msUntilNext());
}

void Vurodo::Form_KeyPress(QChar key)
{
    if (key != u's' && key != u'S')
        return;
    // Whether the clock runs is read from the Stop button, which shows
    // exactly while it does (its own visibility flag, which also holds while
    // the window is hidden).
    if (!Command4->isHidden())
        act({Action::ClockStop}, [this] { stoppen(); });
    else
        act({Action::ClockStart}, [this] { starten(); });
}
