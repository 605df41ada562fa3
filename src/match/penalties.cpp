#include "app/controls.h"
#include "app/vurodo.h"
#include "match/penaltyboxes.h"

#include <QTimer>

// Runs on every change of a box's value, by the operator's click or from code.
void Vurodo::penaltyBox_Click(DesignCheckBox *box)
{
    int n = firstPenaltyBox;
    while (n <= lastPenaltyBox && Check[n] != box)
        ++n;
    const std::optional<PenaltyBox> p = penaltyBox(n);
    if (!p)
        return;
    const bool set = box->value() == 1;
    showLamp(n, set);
    if (!p->isFinal())
        return;
    // Clearing either "H" box stops every winner, even while the side's other
    // "H" box is still set.
    if (!set)
        knipperuit();
    else if (p->side == Side::Ao)
        eindstrafbl();
    else
        eindstrafro();
}

// Ao receives the final penalty: Aka wins.
void Vurodo::eindstrafbl()
{
    eindgeluid();
    enable(blinkTimer(Side::Aka));
}

// Aka receives the final penalty: Ao wins.
void Vurodo::eindstrafro()
{
    eindgeluid();
    enable(blinkTimer(Side::Ao));
}

// Both competitors end (the KO count ran out): both scores blink.
void Vurodo::eindstraf()
{
    eindgeluid();
    enable(blinkTimer(Side::Aka));
    enable(blinkTimer(Side::Ao));
}
