#include "app/vurodo.h"

void Vurodo::spiegelbord() {}

void Vurodo::onspiegelbord() {}

void Vurodo::Check17_Click() {}

void Vurodo::Check18_Click() {}
