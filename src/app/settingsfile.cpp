#include "app/vurodo.h"

void Vurodo::loadSettings() {}

void Vurodo::saveSettings() {}
