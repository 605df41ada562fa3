// The one place where a value of the match is written to both windows. Each
// write names the order in which the two windows (and the fields within
// them) receive it, since the procedures that call them keep fixed orders.

#include "app/controls.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "match/penaltyboxes.h"
#include "timing/clockdigits.h"

#include <QTimer>

DesignLabel *Vurodo::scoreField(Side s) const
{
    return s == Side::Aka ? scr : scb;
}

DesignCheckBox *Vurodo::senshuBox(Side s) const
{
    return s == Side::Aka ? Check[20] : Check[19];
}

QTimer *Vurodo::blinkTimer(Side s) const
{
    return s == Side::Aka ? Timer3 : Timer4;
}

void Vurodo::showScore(Side s, const QString &text, const std::function<void()> &between)
{
    scoreField(s)->setText(text);
    if (between)
        between();
    kb().score(s)->setText(text);
}

void Vurodo::showScoreColours(const QColor &c)
{
    scr->setForeColor(c);
    scb->setForeColor(c);
    kb().scr->setForeColor(c);
    kb().scb->setForeColor(c);
}

void Vurodo::showScoreColour(Side s, const QColor &c)
{
    // The blink phase lives in the scoreboard's digits; the control window
    // follows.
    kb().score(s)->setForeColor(c);
    scoreField(s)->setForeColor(c);
}

void Vurodo::showLamp(int box, bool lit)
{
    const int lamp = penaltyLamp(box);
    if (lamp >= 0)
        kb().Shape4(lamp)->setVisible(lit);
}

void Vurodo::showSenshu(Side s, bool shown, IndicatorOrder order)
{
    kubord &board = kb();
    if (order == IndicatorOrder::BoxFirst) {
        board.senshuBox(s)->setVisible(shown);
        board.senshuCaption(s)->setVisible(shown);
    } else {
        board.senshuCaption(s)->setVisible(shown);
        board.senshuBox(s)->setVisible(shown);
    }
}

void Vurodo::showClock(const ClockTexts &t, ClockOrder order)
{
    // Fields: control minutes, tens, units; scoreboard minutes, tens, units.
    DesignLabel *const fields[6] = {Label1, Label2, Label7, kb().Label5, kb().Label6, kb().Label8};
    const QString *const texts[6] = {&t.minutes, &t.tens, &t.units, &t.minutes, &t.tens, &t.units};
    static constexpr int step[6] = {4, 5, 1, 2, 3, 0};
    static constexpr int load[6] = {5, 4, 3, 0, 1, 2};
    static constexpr int controlFirst[6] = {0, 1, 2, 3, 4, 5};
    const int *seq = order == ClockOrder::Step ? step : order == ClockOrder::Load ? load : controlFirst;
    for (int i = 0; i < 6; ++i)
        fields[seq[i]]->setText(*texts[seq[i]]);
}

void Vurodo::showBoardClockColour(const QColor &c)
{
    kubord &board = kb();
    for (DesignLabel *l : {board.Label5, board.Label6, board.Label8, board.Label7})
        l->setForeColor(c);
}

void Vurodo::hideAllLamps()
{
    // Lamps 5..20 are the sixteen penalty lamps, Aka's first.
    for (int lamp = 5; lamp <= 20; ++lamp)
        kb().Shape4(lamp)->setVisible(false);
}

void Vurodo::showScores(const QString &text)
{
    scb->setText(text);
    scr->setText(text);
    kb().scb->setText(text);
    kb().scr->setText(text);
}

void Vurodo::showKoCount(const QString &text)
{
    kb().label1(14)->setText(text);
    Label20->setText(text);
}
