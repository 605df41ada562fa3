#include "app/controls.h"
#include "app/vurodo.h"

namespace {

// One Senshu box: shows its own indicator while set and, when set, takes the
// advantage away from the other side. The other side's indicator is hidden
// here as well, so the result does not hang on the other box's handler.
void senshuChanged(Vurodo &w, Side side)
{
    w.knipperuit();
    const bool set = w.senshuBox(side)->value() == 1;
    w.showSenshu(side, set);
    if (!set)
        return;
    w.senshuBox(opponent(side))->setValue(0);
    w.showSenshu(opponent(side), false, Vurodo::IndicatorOrder::CaptionFirst);
}

} // namespace

void Vurodo::Check19_Click()
{
    senshuChanged(*this, Side::Ao);
}

void Vurodo::Check20_Click()
{
    senshuChanged(*this, Side::Aka);
}
