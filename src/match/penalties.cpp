#include "app/vurodo.h"

void Vurodo::penaltyBox_Click(DesignCheckBox *) {}

void Vurodo::eindstrafbl() {}

void Vurodo::eindstrafro() {}

void Vurodo::eindstraf() {}
