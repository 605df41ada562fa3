#include "app/vurodo.h"

void Vurodo::toggleSetup() {}

void Vurodo::openSetup() {}

void Vurodo::chooseSoundFile(DesignTextEntry *) {}

void Vurodo::showAbout() {}
