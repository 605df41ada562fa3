// SPDX-License-Identifier: GPL-3.0-or-later
// Team matches on the mat: the fighting order bout after bout, each bout's
// result into the team score as the rule set decides it, substitutes, the
// extra bout and the way back to single bouts. Each step is one action, and
// the whole team match lives in the state, so that undo, the journal's
// restore and every view get it with the bout.

#include "match/matchsession.h"
#include "match/teammatch.h"

void MatchSession::refreshTeam()
{
    TeamState &t = state_.team;
    if (!t.active || t.boutIndex < 0 || t.boutIndex >= t.bouts.size())
        return;
    const TeamBout now = teammatch::boutResult(state_, t.bouts.at(t.boutIndex));
    if (now == t.bouts.at(t.boutIndex))
        return;
    t.bouts[t.boutIndex] = now;
    teammatch::tally(t);
}

void MatchSession::loadTeamBout(int index)
{
    TeamState &t = state_.team;
    t.boutIndex = index;
    const TeamBout &b = t.bouts.at(index);
    BoutCard card = bout_;
    card.competitor(Side::Aka) = {b.akaName, t.akaClub};
    card.competitor(Side::Ao) = {b.aoName, t.aoClub};
    applyCategoryTime(card.category);
    setBoutCard(card);
    // The team's own bouts may end level; the extra bout may not.
    state_.drawAllowed = !teammatch::isExtraBout(t, index);
    reset();
}

bool MatchSession::startTeamMatch(const TeamSetup &setup)
{
    if (!teammatch::problems(setup).isEmpty())
        return false;
    act({Action::TeamStart}, [&] {
        state_.team = teammatch::start(setup);
        BoutCard card = bout_;
        card.number = setup.number;
        card.category = setup.category;
        setBoutCard(card);
        loadTeamBout(0);
    });
    return true;
}

bool MatchSession::nextTeamBout()
{
    refreshTeam();
    if (!teammatch::canMoveOn(state_.team))
        return false;
    act({Action::NextBout}, [&] { loadTeamBout(state_.team.boutIndex + 1); });
    return true;
}

bool MatchSession::boutBegun() const
{
    for (Side side : bothSides) {
        const SideState &s = state_.side(side);
        if (s.score != 0 || s.senshu || s.winner || s.kiken || s.shikkaku || s.wkfPenalty != WkfPenalty::None)
            return true;
        for (const auto &steps : s.penalties) {
            for (bool set : steps) {
                if (set)
                    return true;
            }
        }
    }
    return state_.clock.running || state_.clock.text() != state_.matchTime || !state_.decision.isEmpty();
}

bool MatchSession::substitute(Side team, int index, const QString &reserve)
{
    refreshTeam();
    const TeamState &t = state_.team;
    if (!teammatch::canSubstitute(t, index, boutBegun()))
        return false;
    const qsizetype at = (team == Side::Aka ? t.akaReserves : t.aoReserves).indexOf(reserve);
    if (at < 0)
        return false;
    act({Action::TeamSubstitute, team, index + 1}, [&] {
        TeamState &changing = state_.team;
        QString &fighter = team == Side::Aka ? changing.bouts[index].akaName : changing.bouts[index].aoName;
        // The fighter replaced stays with the team, as a reserve.
        (team == Side::Aka ? changing.akaReserves : changing.aoReserves)[at] = fighter;
        fighter = reserve;
        if (index == changing.boutIndex) {
            BoutCard card = bout_;
            card.competitor(team).name = reserve;
            setBoutCard(card);
        }
    });
    return true;
}

bool MatchSession::startExtraBout(const QString &akaFighter, const QString &aoFighter)
{
    refreshTeam();
    const TeamState &t = state_.team;
    if (!teammatch::extraBoutDue(t) || !teammatch::members(t, Side::Aka).contains(akaFighter) ||
        !teammatch::members(t, Side::Ao).contains(aoFighter))
        return false;
    act({Action::TeamExtraBout}, [&] {
        const int index = state_.team.boutCount;
        TeamBout &extra = state_.team.bouts[index];
        extra.akaName = akaFighter;
        extra.aoName = aoFighter;
        loadTeamBout(index);
    });
    return true;
}

void MatchSession::endTeamMatch()
{
    if (!state_.team.active)
        return;
    act({Action::TeamEnd}, [&] {
        state_.team = TeamState{};
        state_.drawAllowed = false;
        changed();
    });
}

bool MatchSession::decisionAllowed(Decision d) const
{
    const TeamState &t = state_.team;
    if (!t.active)
        return true;
    const bool extra = teammatch::isExtraBout(t, t.boutIndex);
    return d == Decision::Hantei ? extra : !extra;
}
