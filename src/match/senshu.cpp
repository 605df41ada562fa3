#include "app/vurodo.h"

void Vurodo::Check19_Click() {}

void Vurodo::Check20_Click() {}
