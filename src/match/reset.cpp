#include "app/controls.h"
#include "app/vurodo.h"
#include "match/penaltyboxes.h"

void Vurodo::reset()
{
    // The clock as "Reset time" leaves it: stopped, black, the match time
    // loaded.
    resettime();
    hideAllLamps();
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n)
        Check[n]->setValue(0);
    showScores(QStringLiteral("0"));
    knipperuit();
    senshuBox(Side::Ao)->setValue(0);
    senshuBox(Side::Aka)->setValue(0);
    showSenshu(Side::Ao, false);
    showSenshu(Side::Aka, false);
}
