#include "app/controls.h"
#include "app/vurodo.h"
#include "board/kubord.h"

#include <QTimer>

namespace {

// One Senshu box: shows its own indicator while set and, when set, takes the
// advantage away from the other side. The other side's indicator is hidden
// here as well, so the result does not hang on the other box's handler.
void senshuChanged(Vurodo &w, DesignCheckBox *own, DesignCheckBox *other, int ownShape, int ownCaption,
                   int otherShape, int otherCaption)
{
    w.knipperuit();
    const bool set = own->value() == 1;
    w.kb().Shape4(ownShape)->setVisible(set);
    w.kb().label1(ownCaption)->setVisible(set);
    if (!set)
        return;
    other->setValue(0);
    w.kb().label1(otherCaption)->setVisible(false);
    w.kb().Shape4(otherShape)->setVisible(false);
}

} // namespace

void Vurodo::Check19_Click()
{
    senshuChanged(*this, Check[19], Check[20], 38, 16, 37, 15);
}

void Vurodo::Check20_Click()
{
    senshuChanged(*this, Check[20], Check[19], 37, 15, 38, 16);
}
