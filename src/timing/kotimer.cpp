#include "app/vurodo.h"

void Vurodo::ko() {}

void Vurodo::Timer2_Timer() {}

void Vurodo::Command15_Click() {}
