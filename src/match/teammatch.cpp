// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/teammatch.h"

#include "match/boutcard.h"
#include "match/statelimits.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdlib>

namespace {

// tally counts victories by comparing each bout's result with these two keys. boutResult stores
// hikiwakeKey for a draw, which counts as fought but as nobody's victory.
const QString akaKey = QStringLiteral("aka");
const QString aoKey = QStringLiteral("ao");
const QString hikiwakeKey = QStringLiteral("hikiwake");

// A team bout's points when it ends by withdrawal or disqualification.
constexpr int forfeitPoints = 8;

// Fills the %1 of the setup messages in problems; the word itself is not passed through translate.
QString sideWord(Side s)
{
    return s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// The winner's opponent withdrew (Kiken) or was disqualified from the bout
// (Hansoku) or the tournament (Shikkaku): as `how` says, or as the loser's
// own marks say where the rule set keeps them there.
bool byForfeit(const MatchState &s, Side winner)
{
    const QString &how = s.side(winner).how;
    if (how == u"KK" || how == u"H" || how == u"S")
        return true;
    const SideState &loser = s.side(opponent(winner));
    if (loser.kiken || loser.shikkaku || loser.wkfPenalty == WkfPenalty::H)
        return true;
    // A penalty line that has reached its H step in any category counts as Hansoku, whichever
    // category it is.
    for (int c = 0; c < penaltyCategories; ++c) {
        if (loser.penalty(c, PenaltyStep::H))
            return true;
    }
    return false;
}

} // namespace

namespace teammatch {

// Maps a kind to its number of bouts; for example Women gives 3. A value outside the four cases
// falls out of the switch to the men's 5.
int boutCount(TeamKind kind)
{
    switch (kind) {
    case TeamKind::Men:
        return 5;
    case TeamKind::Women:
        return 3;
    case TeamKind::Mixed4:
        return 4;
    case TeamKind::Mixed6:
        return 6;
    }
    return 5;
}

// Shown to the operator in the Team window; this library links QtCore only,
// hence QCoreApplication::translate.
QStringList problems(const TeamSetup &setup)
{
    QStringList out;
    // An out-of-range bout count returns at once with this single message, because every later
    // check of an order's size compares against it.
    if (setup.boutCount < 1 || setup.boutCount > maxBouts) {
        out << QCoreApplication::translate("TeamMatch", "A team match has 1 to %1 bouts.").arg(maxBouts);
        return out;
    }
    // A text is a problem when it is longer than statelimits::maxTextLength or holds a control
    // character. The same test covers the category, number, team names, clubs and each fighter.
    auto textProblem = [](const QString &text) {
        return text.size() > statelimits::maxTextLength || statelimits::hasControlCharacter(text);
    };
    if (textProblem(setup.category) || textProblem(setup.number))
        out << QCoreApplication::translate("TeamMatch", "The category or the match number is too long.");
    for (Side side : bothSides) {
        const TeamLineup &team = setup.team(side);
        const QString word = sideWord(side);
        // A team needs a name or a club, and either one alone is enough. Text of blanks only
        // counts as empty.
        if (team.name.trimmed().isEmpty() && team.club.trimmed().isEmpty())
            out << QCoreApplication::translate("TeamMatch", "The %1 team has no name.").arg(word);
        if (textProblem(team.name) || textProblem(team.club))
            out << QCoreApplication::translate("TeamMatch", "The %1 team's name or club is too long.")
                       .arg(word);
        // The order needs exactly one entry per bout, even a blank one; blank places are reported
        // one by one further down.
        if (team.order.size() != setup.boutCount)
            out << QCoreApplication::translate("TeamMatch",
                                               "The %1 team's order has %2 fighters for %3 bouts.")
                       .arg(word)
                       .arg(team.order.size())
                       .arg(setup.boutCount);
        if (team.reserves.size() > maxReserves)
            out << QCoreApplication::translate("TeamMatch", "The %1 team has more than %2 reserves.")
                       .arg(word)
                       .arg(maxReserves);
        // Duplicates are looked for across the order and the reserves together, trimmed and
        // case-folded, so "Jo " in the order and "jo" among the reserves count as the same
        // fighter.
        QSet<QString> seen;
        // One index walks the order first, then the reserves. With 5 in the order and 2 reserves,
        // i from 0 to 4 reads the order and i at 5 and 6 reads reserves 0 and 1.
        for (qsizetype i = 0; i < team.order.size() + team.reserves.size(); ++i) {
            const bool inOrder = i < team.order.size();
            const QString name =
                (inOrder ? team.order.at(i) : team.reserves.at(i - team.order.size())).trimmed();
            if (name.isEmpty()) {
                // A blank reserve is skipped silently. Only a blank place in the order is a
                // problem, and its bout is numbered from 1.
                if (inOrder)
                    out << QCoreApplication::translate("TeamMatch", "The %1 team has no fighter for bout %2.")
                               .arg(word)
                               .arg(i + 1);
                continue;
            }
            // A name that is too long is not also checked for duplicates, but it still goes into
            // seen below.
            if (textProblem(name))
                out << QCoreApplication::translate("TeamMatch", "The %1 team has a name that is too long.")
                           .arg(word);
            else if (seen.contains(name.toCaseFolded()))
                out << QCoreApplication::translate("TeamMatch", "The %1 team names %2 twice.")
                           .arg(word, name);
            // The name is inserted after the check, so a third copy gives a second "twice"
            // message.
            seen.insert(name.toCaseFolded());
        }
    }
    return out;
}

// Names and clubs are trimmed and blank reserves are dropped. The order keeps its blank places,
// one bout per place.
TeamState start(const TeamSetup &setup)
{
    TeamState t;
    t.active = true;
    t.akaTeam = setup.aka.name.trimmed();
    t.aoTeam = setup.ao.name.trimmed();
    t.akaClub = setup.aka.club.trimmed();
    t.aoClub = setup.ao.club.trimmed();
    for (Side side : bothSides) {
        QStringList &reserves = side == Side::Aka ? t.akaReserves : t.aoReserves;
        for (const QString &name : setup.team(side).reserves) {
            if (!name.trimmed().isEmpty())
                reserves << name.trimmed();
        }
    }
    t.roundRobin = setup.roundRobin;
    t.boutCount = setup.boutCount;
    for (int i = 0; i < setup.boutCount; ++i) {
        TeamBout b;
        // value(i) gives an empty string where an order is shorter than boutCount, so building the
        // bouts does not depend on problems() having passed.
        b.akaName = setup.aka.order.value(i).trimmed();
        b.aoName = setup.ao.order.value(i).trimmed();
        t.bouts << b;
    }
    // On a match with nothing fought and at least one bout, tally leaves victories and points at 0
    // and the stage empty.
    tally(t);
    return t;
}

// The result comes from the winner flags on the bout's state. Exactly one winner gives that side's
// key, no winner plus a Hikiwake decision gives hikiwakeKey, and anything else leaves the result
// empty.
TeamBout boutResult(const MatchState &s, const TeamBout &names)
{
    TeamBout b;
    b.akaName = names.akaName;
    b.aoName = names.aoName;
    const bool aka = s.side(Side::Aka).winner;
    const bool ao = s.side(Side::Ao).winner;
    b.akaPoints = s.side(Side::Aka).score;
    b.aoPoints = s.side(Side::Ao).score;
    if (aka != ao) {
        const Side winner = aka ? Side::Aka : Side::Ao;
        b.result = sideKey(winner);
        b.how = s.side(winner).how;
        // Example: Aka wins 3:5 because Ao took Kiken, and the bout then counts 8:0 for Aka in the
        // team's points, whatever was scored.
        if (byForfeit(s, winner)) {
            (winner == Side::Aka ? b.akaPoints : b.aoPoints) = forfeitPoints;
            (winner == Side::Aka ? b.aoPoints : b.akaPoints) = 0;
        }
    } else if (!aka && decisionFromKey(s.decision) == Decision::Hikiwake) {
        b.result = hikiwakeKey;
    } else {
        // Nothing decided yet (or both scores blinking at the KO count's
        // end, which names no winner): no points count until it is.
        b.akaPoints = b.aoPoints = 0;
    }
    return b;
}

// Only the bouts of the order add to victories and points. The extra bout at index boutCount is
// read on its own further down.
void tally(TeamState &t)
{
    const int regular = std::min(t.boutCount, static_cast<int>(t.bouts.size()));
    int victories[2] = {0, 0};
    int points[2] = {0, 0};
    int fought = 0;
    for (int i = 0; i < regular; ++i) {
        const TeamBout &b = t.bouts.at(i);
        if (b.result.isEmpty())
            continue;
        ++fought;
        // The bool comparison adds 1 for a bout won by that side; a Hikiwake adds to neither side.
        victories[0] += b.result == akaKey;
        victories[1] += b.result == aoKey;
        points[0] += b.akaPoints;
        points[1] += b.aoPoints;
    }
    t.akaVictories = victories[0];
    t.aoVictories = victories[1];
    t.akaPoints = points[0];
    t.aoPoints = points[1];
    t.stage.clear();
    t.winner.clear();
    auto leader = [](int aka, int ao) { return aka > ao ? akaKey : aoKey; };
    bool extraNeeded = false;
    if (fought < t.boutCount) {
        // The team behind cannot catch up even by winning every bout left
        // (a level count would go to points, so a lead equal to the bouts
        // left is not yet enough).
        const int left = t.boutCount - fought;
        // Example: 5 bouts, 3 fought, Aka ahead 3:0 in victories. Left is 2 and 3 > 2, so Aka has
        // decided the match. At 2:0 with 3 left, the match goes on.
        if (!t.roundRobin && std::abs(victories[0] - victories[1]) > left) {
            t.stage = QStringLiteral("decided");
            t.winner = leader(victories[0], victories[1]);
        }
    } else if (victories[0] != victories[1]) {
        t.stage = QStringLiteral("over");
        t.winner = leader(victories[0], victories[1]);
    } else if (points[0] != points[1]) {
        t.stage = QStringLiteral("over");
        t.winner = leader(points[0], points[1]);
    } else if (t.roundRobin) {
        t.stage = QStringLiteral("over");
    } else {
        extraNeeded = true;
        // The extra bout lives at index boutCount and is appended only once. A later tally finds
        // it there and adds no second one.
        if (t.bouts.size() <= t.boutCount)
            t.bouts.append(TeamBout{});
        const QString &extra = t.bouts.at(t.boutCount).result;
        // Only a victory in the extra bout ends the match. A Hikiwake there, or no result yet,
        // keeps the stage at "extra".
        if (extra == akaKey || extra == aoKey) {
            t.stage = QStringLiteral("over");
            t.winner = extra;
        } else {
            t.stage = QStringLiteral("extra");
        }
    }
    // A correction of the last bout can take the need for an extra bout
    // away again, as long as the extra bout has not begun.
    if (!extraNeeded && t.bouts.size() > t.boutCount && t.boutIndex < t.boutCount)
        t.bouts.resize(t.boutCount);
}

// Lists the order's names in bout order, blanks included, then the reserves. The extra bout's
// names are left out because only indices below boutCount are read.
QStringList members(const TeamState &t, Side side)
{
    QStringList out;
    for (int i = 0; i < std::min(t.boutCount, static_cast<int>(t.bouts.size())); ++i) {
        const TeamBout &b = t.bouts.at(i);
        out << (side == Side::Aka ? b.akaName : b.aoName);
    }
    out << (side == Side::Aka ? t.akaReserves : t.aoReserves);
    return out;
}

// Holds only for indices from boutCount up to the end of the list, that is, for the appended extra
// bout.
bool isExtraBout(const TeamState &t, int index)
{
    return index >= t.boutCount && index < t.bouts.size();
}

bool currentBoutFought(const TeamState &t)
{
    // boutIndex -1 before the first bout, or any index past the list, reads as not fought.
    return t.boutIndex >= 0 && t.boutIndex < t.bouts.size() && !t.bouts.at(t.boutIndex).result.isEmpty();
}

bool canMoveOn(const TeamState &t)
{
    // The last bout of the order never allows moving on. Example: with 5 bouts and boutIndex 4, 5
    // < 5 is false, and the match either ends or goes to the extra bout through extraBoutDue.
    return t.active && t.stage.isEmpty() && currentBoutFought(t) && t.boutIndex + 1 < t.boutCount;
}

bool extraBoutDue(const TeamState &t)
{
    // This stays true only while boutIndex is still inside the order. Once the extra bout's index
    // is reached, it turns false.
    return t.active && t.stage == u"extra" && t.boutIndex < t.boutCount;
}

bool canSubstitute(const TeamState &t, int index, bool boutBegun)
{
    // Any stage ("decided", "over" or "extra") stops substitutions, and the extra bout's index is
    // never accepted.
    if (!t.active || !t.stage.isEmpty() || index < 0 || index >= t.boutCount)
        return false;
    // Example: with bout 2 on the mat, bouts 3 and later may change, and bout 2 only until it has
    // begun.
    return index > t.boutIndex || (index == t.boutIndex && !boutBegun);
}

QString decidedBy(const TeamState &t)
{
    if (t.winner.isEmpty())
        return {};
    // The extra bout comes first among the reasons: a match it ended was level on both victories
    // and points.
    if (isExtraBout(t, t.boutCount) && !t.bouts.at(t.boutCount).result.isEmpty())
        return QStringLiteral("extra bout");
    // Victories are checked before points, the same order tally decides in.
    if (t.akaVictories != t.aoVictories)
        return QStringLiteral("victories");
    return QStringLiteral("points");
}

// A row with an empty team column closes the open match, and a change of label starts a new one.
// So two runs of the same label split by such a row become two setups.
QList<TeamSetup> fromDraw(const QList<DrawRow> &rows)
{
    QList<TeamSetup> out;
    QString open; // the label of the match being collected
    for (const DrawRow &row : rows) {
        if (row.team.isEmpty()) {
            open.clear();
            continue;
        }
        if (row.team != open) {
            open = row.team;
            TeamSetup s;
            // boutCount starts at 0 and grows by one per row, replacing TeamSetup's default of 5.
            s.boutCount = 0;
            s.label = row.team;
            // The number and category come from the first row of the run; later rows add only
            // their fighters.
            s.number = row.card.number;
            s.category = row.card.category;
            for (Side side : bothSides) {
                s.team(side).club = row.card.competitor(side).club;
                // Name and club both take the competitor's club text.
                s.team(side).name = row.card.competitor(side).club;
            }
            out << s;
        }
        TeamSetup &s = out.last();
        ++s.boutCount;
        for (Side side : bothSides)
            s.team(side).order << row.card.competitor(side).name;
    }
    return out;
}

} // namespace teammatch
