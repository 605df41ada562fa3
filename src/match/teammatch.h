// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/draw.h"
#include "match/matchstate.h"
#include "match/side.h"

#include <QList>
#include <QString>
#include <QStringList>

// One team as the table hands it in: its name, club or country, the fighting
// order (one fighter per bout) and the members who do not fight unless they
// come in as substitutes or for the extra bout.
struct TeamLineup {
    QString name;
    QString club;
    QStringList order;
    QStringList reserves;
    friend bool operator==(const TeamLineup &, const TeamLineup &) = default;
};

// A team match before it starts.
struct TeamSetup {
    TeamLineup aka, ao;
    int boutCount = 5;
    bool roundRobin = false; // every bout is fought, whatever the score
    QString category;        // its match time applies to every bout
    QString number;          // the match's number in the draw, if any
    // The draw's label of the match, when it came from the draw.
    QString label;
    const TeamLineup &team(Side s) const { return s == Side::Aka ? aka : ao; }
    TeamLineup &team(Side s) { return s == Side::Aka ? aka : ao; }
    friend bool operator==(const TeamSetup &, const TeamSetup &) = default;
};

// The kinds of team the rules know, with their number of bouts: men 5,
// women 3, mixed 4 or 6.
enum class TeamKind { Men, Women, Mixed4, Mixed6 };

// The rules of a team match, on the team match's state alone: who won each
// bout and by how many points, the team score, the early end and the extra
// bout.
namespace teammatch {

inline constexpr int maxBouts = 12;
// The members beyond the fighting order (a men's team: 5 fighters and 3
// more).
inline constexpr int maxReserves = 3;

int boutCount(TeamKind kind);

// What is wrong with a setup, in the operator's language (one line each);
// empty when the match can start.
QStringList problems(const TeamSetup &setup);

// The match as it starts: the bouts in order, the first one not yet on the
// mat (boutIndex -1), nothing fought.
TeamState start(const TeamSetup &setup);

// The result of the bout on the mat, read from the bout's state as the rule
// set left it (the winner, how, and the decision): "" while it goes on.
// Kiken, Hansoku and Shikkaku give the team 8:0 in points; any other end
// gives each team the points its fighter scored.
TeamBout boutResult(const MatchState &bout, const TeamBout &names);

// Recounts the victories and points of the bouts fought, and from them the
// stage and the winner: the match is decided early once a team cannot be
// caught (not in round robin); after the last bout more victories win, then
// more points; level on both, an extra bout is added (left out in round
// robin, where the match ends level), which decides alone.
void tally(TeamState &team);

// The fighters each team may send: the order, then the reserves.
QStringList members(const TeamState &team, Side side);
// Whether a bout is the extra one.
bool isExtraBout(const TeamState &team, int index);
// Whether the bout on the mat has a result.
bool currentBoutFought(const TeamState &team);
// Whether "Next bout" can move on in the order: the bout on the mat is
// fought, the match goes on and a bout of the order is left.
bool canMoveOn(const TeamState &team);
// Whether the match waits for each team to choose its extra bout's fighter.
bool extraBoutDue(const TeamState &team);
// Whether a fighter of a bout may still be replaced: the bout lies ahead
// (the one on the mat counts as ahead until `boutBegun`) and the match is
// not over.
bool canSubstitute(const TeamState &team, int index, bool boutBegun);
// What decided a finished match: "victories", "points", "extra bout", or ""
// (still going on, or level in round robin).
QString decidedBy(const TeamState &team);

// The team matches of a draw: consecutive rows with the same text in the
// team column form one match, a row per bout, its Aka fighters the Aka
// team's order. Each team is named by its club or country.
QList<TeamSetup> fromDraw(const QList<DrawRow> &rows);

} // namespace teammatch
