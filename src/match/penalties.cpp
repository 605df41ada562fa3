// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen penalty boxes and the final penalty.

#include "match/matchsession.h"
#include "match/penaltyboxes.h"

#include <QTimer>

void MatchSession::setPenalty(int box, bool set)
{
    const std::optional<PenaltyBox> p = penaltyBox(box);
    if (!p)
        return;
    bool &flag =
        state_.side(p->side).penalties[static_cast<size_t>(p->category)][static_cast<size_t>(p->step)];
    if (flag == set)
        return;
    act({set ? Action::PenaltyOn : Action::PenaltyOff, p->side, box}, [&] {
        flag = set;
        if (!p->isFinal())
            return;
        // Clearing either "H" box stops every winner, even while the side's
        // other "H" box is still set.
        if (!set)
            knipperuit();
        else if (p->side == Side::Ao)
            eindstrafbl();
        else
            eindstrafro();
    });
}

void MatchSession::eindstrafbl()
{
    eindgeluid();
    setWinner(Side::Aka, QStringLiteral("H"));
    changed();
}

void MatchSession::eindstrafro()
{
    eindgeluid();
    setWinner(Side::Ao, QStringLiteral("H"));
    changed();
}

void MatchSession::eindstraf()
{
    eindgeluid();
    setWinner(Side::Aka, QStringLiteral("KO"));
    setWinner(Side::Ao, QStringLiteral("KO"));
    changed();
}
