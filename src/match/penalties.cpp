#include "match/penalties.h"

#include "app/controls.h"
#include "app/vurodo.h"
#include "board/kubord.h"

#include <QTimer>

namespace {

// What one penalty box drives: its lamp on the scoreboard, and for the final
// step "H" the side that receives it.
struct PenaltyBox {
    int lamp;
    enum { Step, AoFinal, AkaFinal } kind;
};

// Indexed by box number (Check1..Check16); Ao's boxes light Shape4(13..20),
// Aka's Shape4(5..12), each category in the order C, K, HC, H.
constexpr PenaltyBox penaltyBoxes[17] = {
    {0, PenaltyBox::Step},      // unused
    {13, PenaltyBox::Step},     // Check1: Ao, category 1, C
    {16, PenaltyBox::AoFinal},  // Check2: Ao, category 1, H
    {15, PenaltyBox::Step},     // Check3: Ao, category 1, HC
    {14, PenaltyBox::Step},     // Check4: Ao, category 1, K
    {18, PenaltyBox::Step},     // Check5: Ao, category 2, K
    {19, PenaltyBox::Step},     // Check6: Ao, category 2, HC
    {20, PenaltyBox::AoFinal},  // Check7: Ao, category 2, H
    {17, PenaltyBox::Step},     // Check8: Ao, category 2, C
    {6, PenaltyBox::Step},      // Check9: Aka, category 1, K
    {7, PenaltyBox::Step},      // Check10: Aka, category 1, HC
    {8, PenaltyBox::AkaFinal},  // Check11: Aka, category 1, H
    {5, PenaltyBox::Step},      // Check12: Aka, category 1, C
    {10, PenaltyBox::Step},     // Check13: Aka, category 2, K
    {11, PenaltyBox::Step},     // Check14: Aka, category 2, HC
    {12, PenaltyBox::AkaFinal}, // Check15: Aka, category 2, H
    {9, PenaltyBox::Step},      // Check16: Aka, category 2, C
};

} // namespace

int penaltyLamp(int box)
{
    return box >= 1 && box <= 16 ? penaltyBoxes[box].lamp : -1;
}

// Runs on every change of a box's value, by the operator's click or from code.
void Vurodo::penaltyBox_Click(DesignCheckBox *box)
{
    int n = 1;
    while (n <= 16 && Check[n] != box)
        ++n;
    if (n > 16)
        return;
    const PenaltyBox &p = penaltyBoxes[n];
    const bool set = box->value() == 1;
    kb().Shape4(p.lamp)->setVisible(set);
    if (p.kind == PenaltyBox::Step)
        return;
    // Clearing either "H" box stops every winner, even while the side's other
    // "H" box is still set.
    if (!set)
        knipperuit();
    else if (p.kind == PenaltyBox::AoFinal)
        eindstrafbl();
    else
        eindstrafro();
}

// Ao receives the final penalty: Aka wins.
void Vurodo::eindstrafbl()
{
    eindgeluid();
    enable(Timer3);
}

// Aka receives the final penalty: Ao wins.
void Vurodo::eindstrafro()
{
    eindgeluid();
    enable(Timer4);
}

// Both competitors end (the KO count ran out): both scores blink.
void Vurodo::eindstraf()
{
    eindgeluid();
    enable(Timer3);
    enable(Timer4);
}
