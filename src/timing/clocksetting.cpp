#include "app/vurodo.h"

void Vurodo::resettime() {}

void Vurodo::tijdu_Click() {}

void Vurodo::tijdd_Click() {}

bool Vurodo::numberKeyFilter(QChar)
{
    return true;
}
