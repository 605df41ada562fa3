#include "app/controls.h"
#include "app/vurodo.h"
#include "board/kubord.h"

#include <QTimer>

void Vurodo::reset()
{
    // The clock as "Reset time" leaves it: stopped, black, the match time
    // loaded.
    resettime();
    for (int n = 5; n <= 20; ++n)
        kb().Shape4(n)->setVisible(false);
    for (int n = 1; n <= 16; ++n)
        Check[n]->setValue(0);
    scb->setText(QStringLiteral("0"));
    scr->setText(QStringLiteral("0"));
    kb().scb->setText(QStringLiteral("0"));
    kb().scr->setText(QStringLiteral("0"));
    knipperuit();
    Check[19]->setValue(0);
    Check[20]->setValue(0);
    kb().Shape4(38)->setVisible(false);
    kb().label1(16)->setVisible(false);
    kb().Shape4(37)->setVisible(false);
    kb().label1(15)->setVisible(false);
}
