#include "app/controls.h"
#include "app/mybutton.h"
#include "app/textnumber.h"
#include "app/vurodo.h"

#include <QTimer>

void Vurodo::starten()
{
    if (leadingInt(Label1->text()) == 0 && leadingInt(Label2->text()) == 0 && leadingInt(Label7->text()) == 0)
        return;
    Timer1->start();
    Command4->setVisible(true);
    Command3->setVisible(false);
}

void Vurodo::stoppen()
{
    Timer1->stop();
    Command3->setVisible(true);
    Command4->setVisible(false);
}

void Vurodo::Command3_Click()
{
    keyPreview_ = true;
    starten();
}

void Vurodo::Command4_Click()
{
    keyPreview_ = true;
    stoppen();
}

void Vurodo::Timer1_Timer() {}

void Vurodo::Form_KeyPress(QChar) {}
