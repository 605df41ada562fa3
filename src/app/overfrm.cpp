#include "app/overfrm.h"

Overfrm::Overfrm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Overfrm"));
}
