// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vurodo.h"
#include "widgets/controls.h"
#include "widgets/design.h"
#include "widgets/mybutton.h"

namespace {

struct LeftEdge {
    QWidget *control;
    double normal;
    double mirrored;
};

// Left edges of the two halves, in Frame2 except the Senshu boxes, which lie
// on the window. The normal column is not quite the layout the window is
// built with: "Ao", "Aka" and Aka's Senshu box return to 600, 6500 and 6480.
std::array<LeftEdge, 20> mirrorEdges(const Vurodo &w)
{
    return {{
        {w.Shape1, 120, 4020},   {w.Shape2, 4020, 120},   {w.Frame3, 360, 5280},    {w.Frame4, 360, 5280},
        {w.Frame5, 5280, 360},   {w.Frame6, 5280, 360},   {w.scb, 2790, 4590},      {w.scr, 4590, 2790},
        {w.SanbonB, 480, 6120},  {w.NihonB, 480, 6120},   {w.IpponB, 480, 6120},    {w.Command9, 480, 6120},
        {w.Command6, 6120, 480}, {w.Command8, 6120, 480}, {w.Command7, 6120, 480},  {w.Command10, 6120, 480},
        {w.Label18, 600, 6500},  {w.Label19, 6500, 600},  {w.Check[19], 720, 6480}, {w.Check[20], 6480, 720},
    }};
}

} // namespace

void Vurodo::spiegelbord()
{
    for (const LeftEdge &e : mirrorEdges(*this))
        design::setLeft(e.control, e.mirrored);
}

void Vurodo::onspiegelbord()
{
    for (const LeftEdge &e : mirrorEdges(*this))
        design::setLeft(e.control, e.normal);
}

void Vurodo::Check17_Click()
{
    if (Check[17]->value() == 1)
        spiegelbord();
    else
        onspiegelbord();
}

void Vurodo::Check18_Click()
{
    // The new arrangement shows when the operator opens the scoreboard again.
    discardScoreboard();
    session_->setMirrored(Check[18]->value() == 1);
}
