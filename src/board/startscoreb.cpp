#include "app/vurodo.h"

void Vurodo::startscoreb() {}

void Vurodo::haaldata() {}

void Vurodo::Command12_Click() {}

void Vurodo::kubordspiegel() {}
