#include "app/controls.h"
#include "app/palette.h"
#include "match/textnumber.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "match/scorerules.h"

#include <QTimer>

void Vurodo::eindewedstrijd()
{
    const int aka = leadingInt(scr->text());
    const int ao = leadingInt(scb->text());
    for (Side winner : scorerules::gapWinners(aka, ao, scorerules::winningGap(kumscore->text()))) {
        eindgeluid();
        enable(blinkTimer(winner));
    }
}

void Vurodo::scoreknipper()
{
    const int aka = leadingInt(scr->text());
    const int ao = leadingInt(scb->text());
    for (Side winner : scorerules::timeUpWinners(aka, ao, senshuBox(Side::Aka)->value() == 1,
                                                 senshuBox(Side::Ao)->value() == 1))
        enable(blinkTimer(winner));
}

void Vurodo::knipperuit()
{
    Timer3->stop();
    Timer4->stop();
    showScoreColours(palette::scoreDigits);
    // A decided result ends with the blinking it started.
    clearDecision();
}

namespace {

// One blink step of a score: the phase lives in the scoreboard's digit
// colour.
QColor nextBlinkColour(const DesignLabel *board, Side side)
{
    return board->foreColor().rgb() == palette::scoreDigits.rgb() ? palette::side(side)
                                                                  : palette::scoreDigits;
}

} // namespace

void Vurodo::Timer3_Timer()
{
    showScoreColour(Side::Aka, nextBlinkColour(kb().scr, Side::Aka));
}

void Vurodo::Timer4_Timer()
{
    showScoreColour(Side::Ao, nextBlinkColour(kb().scb, Side::Ao));
}
