// SPDX-License-Identifier: GPL-3.0-or-later
// The control window's event handlers: each hands the operator's action to
// the match session, which changes the match; both windows then show it.

#include "app/vurodo.h"
#include "board/kubord.h"
#include "layout/scaling.h"
#include "match/penaltyboxes.h"
#include "widgets/controls.h"

void Vurodo::Command6_Click()
{
    session_->award(Side::Aka, 3);
}

void Vurodo::Command8_Click()
{
    session_->award(Side::Aka, 2);
}

void Vurodo::Command7_Click()
{
    session_->award(Side::Aka, 1);
}

void Vurodo::SanbonB_Click()
{
    session_->award(Side::Ao, 3);
}

// Ao's Waza-ari is the one point button that answers the cap with the
// warning signal.
void Vurodo::NihonB_Click()
{
    session_->award(Side::Ao, 2, SignalKind::Warning);
}

void Vurodo::IpponB_Click()
{
    session_->award(Side::Ao, 1);
}

void Vurodo::Command10_Click()
{
    session_->correct(Side::Aka);
}

void Vurodo::Command9_Click()
{
    session_->correct(Side::Ao);
}

// Start and Stop switch the key preview back on, even with the setup row
// open.
void Vurodo::Command3_Click()
{
    setKeyPreview(true);
    session_->startClock();
}

void Vurodo::Command4_Click()
{
    setKeyPreview(true);
    session_->stopClock();
}

void Vurodo::Command11_Click()
{
    // A correction that cannot scale (0, empty, negative) counts as 1, as
    // when the scoreboard is opened; the KO display is placed by it.
    for (DesignTextEntry *e : {hsch, fsch, vsch})
        e->setText(scaling::usableCorrection(e->text()));
    session_->startKo();
}

void Vurodo::Command15_Click()
{
    session_->stopKo();
}

void Vurodo::Command12_Click()
{
    session_->setFieldNumber(Text1->text());
}

// Runs on every change of a box's value, by the operator's click or from
// code.
void Vurodo::penaltyBox_Click(DesignCheckBox *box)
{
    for (int n = firstPenaltyBox; n <= lastPenaltyBox; ++n) {
        if (Check[n] == box)
            session_->setPenalty(n, box->value() == 1);
    }
}

void Vurodo::Check19_Click()
{
    session_->setSenshu(Side::Ao, Check[19]->value() == 1);
}

void Vurodo::Check20_Click()
{
    session_->setSenshu(Side::Aka, Check[20]->value() == 1);
}

void Vurodo::Form_KeyPress(QChar key)
{
    if (key == u's' || key == u'S')
        session_->toggleClock();
}
