#include "app/vurodo.h"

void Vurodo::extime() {}

void Vurodo::zessec() {}
