// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/matchstate.h"

#include <QJsonArray>

namespace {

// Indexed by the WkfPenalty value, so its six entries must keep the enum's order: None, C1, C2,
// C3, HC, H. Reordering either the array or the enum changes what every saved or sent state means.
constexpr std::array<const char *, 6> penaltySymbols{"", "1C", "2C", "3C", "HC", "H"};

// Writes the penalty boxes as an array per category, each holding one bool per step. For example,
// Aka with only category 0's K ticked gives [[false,true,false,false],[false,false,false,false]].
// The WKF penalty goes out as its official symbol rather than its enum number, and review and
// medical are nested objects whose keys sideFromJson reads back.
QJsonObject sideJson(const SideState &s)
{
    QJsonArray categories;
    for (const auto &steps : s.penalties) {
        QJsonArray row;
        for (bool set : steps)
            row.append(set);
        categories.append(row);
    }
    return {{QStringLiteral("score"), s.score},
            {QStringLiteral("penalties"), categories},
            {QStringLiteral("senshu"), s.senshu},
            {QStringLiteral("winner"), s.winner},
            {QStringLiteral("how"), s.how},
            {QStringLiteral("ippon"), s.ippon},
            {QStringLiteral("wazaari"), s.wazaari},
            {QStringLiteral("yuko"), s.yuko},
            {QStringLiteral("digitsShown"), s.digitsShown},
            {QStringLiteral("name"), s.name},
            {QStringLiteral("club"), s.club},
            {QStringLiteral("wkfPenalty"), wkfPenaltySymbol(s.wkfPenalty)},
            {QStringLiteral("shikkaku"), s.shikkaku},
            {QStringLiteral("kiken"), s.kiken},
            {QStringLiteral("review"), QJsonObject{{QStringLiteral("cards"), s.review.cards},
                                                   {QStringLiteral("inReview"), s.review.inReview},
                                                   {QStringLiteral("last"), s.review.last}}},
            {QStringLiteral("medical"), QJsonObject{{QStringLiteral("running"), s.medical.running},
                                                    {QStringLiteral("shown"), s.medical.shown},
                                                    {QStringLiteral("secondsLeft"), s.medical.secondsLeft},
                                                    {QStringLiteral("downCount"), s.medical.downCount}}}};
}

// Reads a side leniently. Each missing or wrongly typed key keeps the value a default SideState
// has, so an older or partial object still loads.
SideState sideFromJson(const QJsonObject &o)
{
    SideState s;
    s.score = o.value(QStringLiteral("score")).toInt(0);
    const QJsonArray categories = o.value(QStringLiteral("penalties")).toArray();
    // Both bounds are needed: the std::array sizes stop a longer JSON array from writing out of
    // range, and the JSON size stops a shorter one from being read past its end. Extra entries are
    // ignored and missing boxes stay unticked. For example, [[true]] sets only category 0's C.
    for (int c = 0; c < penaltyCategories && c < categories.size(); ++c) {
        const QJsonArray row = categories.at(c).toArray();
        for (int i = 0; i < penaltySteps && i < row.size(); ++i)
            s.penalties[static_cast<size_t>(c)][static_cast<size_t>(i)] = row.at(i).toBool();
    }
    s.senshu = o.value(QStringLiteral("senshu")).toBool();
    s.winner = o.value(QStringLiteral("winner")).toBool();
    s.how = o.value(QStringLiteral("how")).toString();
    s.ippon = o.value(QStringLiteral("ippon")).toInt(0);
    s.wazaari = o.value(QStringLiteral("wazaari")).toInt(0);
    s.yuko = o.value(QStringLiteral("yuko")).toInt(0);
    // The fallbacks repeat the struct defaults (digits shown, one review card, 180 s of medical
    // time, no down count), so an absent key reads the same as a fresh side.
    s.digitsShown = o.value(QStringLiteral("digitsShown")).toBool(true);
    s.name = o.value(QStringLiteral("name")).toString();
    s.club = o.value(QStringLiteral("club")).toString();
    // Any symbol not in the table, including an absent key, reads as no penalty.
    s.wkfPenalty = wkfPenaltyFromSymbol(o.value(QStringLiteral("wkfPenalty")).toString());
    s.shikkaku = o.value(QStringLiteral("shikkaku")).toBool();
    s.kiken = o.value(QStringLiteral("kiken")).toBool();
    const QJsonObject review = o.value(QStringLiteral("review")).toObject();
    s.review.cards = review.value(QStringLiteral("cards")).toInt(1);
    s.review.inReview = review.value(QStringLiteral("inReview")).toBool();
    s.review.last = review.value(QStringLiteral("last")).toString();
    const QJsonObject medical = o.value(QStringLiteral("medical")).toObject();
    s.medical.running = medical.value(QStringLiteral("running")).toBool();
    s.medical.shown = medical.value(QStringLiteral("shown")).toBool();
    s.medical.secondsLeft = medical.value(QStringLiteral("secondsLeft")).toInt(180);
    s.medical.downCount = medical.value(QStringLiteral("downCount")).toInt(-1);
    return s;
}

// Each bout is an object keyed by side. The names go under "aka" and "ao" beside the bout's result
// and points, while the team names are kept separately at the top level.
QJsonObject teamJson(const TeamState &t)
{
    QJsonArray bouts;
    for (const TeamBout &b : t.bouts) {
        bouts.append(QJsonObject{{QStringLiteral("aka"), b.akaName},
                                 {QStringLiteral("ao"), b.aoName},
                                 {QStringLiteral("result"), b.result},
                                 {QStringLiteral("akaPoints"), b.akaPoints},
                                 {QStringLiteral("aoPoints"), b.aoPoints},
                                 {QStringLiteral("how"), b.how}});
    }
    return {{QStringLiteral("active"), t.active},
            {QStringLiteral("akaTeam"), t.akaTeam},
            {QStringLiteral("aoTeam"), t.aoTeam},
            {QStringLiteral("akaClub"), t.akaClub},
            {QStringLiteral("aoClub"), t.aoClub},
            {QStringLiteral("akaReserves"), QJsonArray::fromStringList(t.akaReserves)},
            {QStringLiteral("aoReserves"), QJsonArray::fromStringList(t.aoReserves)},
            {QStringLiteral("roundRobin"), t.roundRobin},
            {QStringLiteral("bouts"), bouts},
            {QStringLiteral("boutCount"), t.boutCount},
            {QStringLiteral("boutIndex"), t.boutIndex},
            {QStringLiteral("akaVictories"), t.akaVictories},
            {QStringLiteral("aoVictories"), t.aoVictories},
            {QStringLiteral("akaPoints"), t.akaPoints},
            {QStringLiteral("aoPoints"), t.aoPoints},
            {QStringLiteral("stage"), t.stage},
            {QStringLiteral("winner"), t.winner}};
}

// Like the side reader, this falls back to the TeamState defaults. A missing object gives an
// inactive match with no bouts.
TeamState teamFromJson(const QJsonObject &o)
{
    TeamState t;
    t.active = o.value(QStringLiteral("active")).toBool();
    t.akaTeam = o.value(QStringLiteral("akaTeam")).toString();
    t.aoTeam = o.value(QStringLiteral("aoTeam")).toString();
    t.akaClub = o.value(QStringLiteral("akaClub")).toString();
    t.aoClub = o.value(QStringLiteral("aoClub")).toString();
    for (const QJsonValue &v : o.value(QStringLiteral("akaReserves")).toArray())
        t.akaReserves.append(v.toString());
    for (const QJsonValue &v : o.value(QStringLiteral("aoReserves")).toArray())
        t.aoReserves.append(v.toString());
    t.roundRobin = o.value(QStringLiteral("roundRobin")).toBool();
    for (const QJsonValue &v : o.value(QStringLiteral("bouts")).toArray()) {
        const QJsonObject b = v.toObject();
        // The braced values fill TeamBout in declaration order: names, result, Aka's points, Ao's
        // points, how. Reordering the struct's fields would silently swap them here.
        t.bouts.append(
            {b.value(QStringLiteral("aka")).toString(), b.value(QStringLiteral("ao")).toString(),
             b.value(QStringLiteral("result")).toString(), b.value(QStringLiteral("akaPoints")).toInt(),
             b.value(QStringLiteral("aoPoints")).toInt(), b.value(QStringLiteral("how")).toString()});
    }
    t.boutCount = o.value(QStringLiteral("boutCount")).toInt();
    // -1 is the "before the first bout" value TeamState starts with, so a state saved before any
    // bout stays so.
    t.boutIndex = o.value(QStringLiteral("boutIndex")).toInt(-1);
    t.akaVictories = o.value(QStringLiteral("akaVictories")).toInt();
    t.aoVictories = o.value(QStringLiteral("aoVictories")).toInt();
    t.akaPoints = o.value(QStringLiteral("akaPoints")).toInt();
    t.aoPoints = o.value(QStringLiteral("aoPoints")).toInt();
    t.stage = o.value(QStringLiteral("stage")).toString();
    t.winner = o.value(QStringLiteral("winner")).toString();
    return t;
}

} // namespace

// Design is written as "design", since every value other than Wkf takes this branch.
QString rulesKey(Rules r)
{
    return r == Rules::Wkf ? QStringLiteral("wkf") : QStringLiteral("design");
}

// Only the exact key "wkf" selects the WKF rules. A missing, misspelled or unknown key falls back
// to the program's own rules.
Rules rulesFromKey(const QString &key)
{
    return key == u"wkf" ? Rules::Wkf : Rules::Design;
}

QString wkfPenaltySymbol(WkfPenalty p)
{
    // Relies on the enum's underlying values running 0 to 5 in the table's order.
    return QString::fromLatin1(penaltySymbols[static_cast<size_t>(p)]);
}

// A linear search over the six symbols, mapping each back to the enum value at the same index.
WkfPenalty wkfPenaltyFromSymbol(const QString &symbol)
{
    for (size_t i = 0; i < penaltySymbols.size(); ++i) {
        if (symbol == QLatin1String(penaltySymbols[i]))
            return static_cast<WkfPenalty>(i);
    }
    return WkfPenalty::None;
}

// Returns the first side in bothSides order that holds Senshu, or none. If a state somehow marks
// both sides, only that first side is reported.
std::optional<Side> MatchState::senshu() const
{
    for (Side s : bothSides) {
        if (side(s).senshu)
            return s;
    }
    return std::nullopt;
}

// Every MatchState field is written, and the team match is written even while it is inactive. Both
// sides are written by name rather than by array position, so readers need not know the index
// order. The clock also carries its composed "m:ss" text for readers that want it ready-made.
QJsonObject toJson(const MatchState &state)
{
    const QJsonObject clock{
        {QStringLiteral("minutes"), state.clock.minutes}, {QStringLiteral("tens"), state.clock.tens},
        {QStringLiteral("units"), state.clock.units},     {QStringLiteral("text"), state.clock.text()},
        {QStringLiteral("running"), state.clock.running}, {QStringLiteral("warning"), state.clock.warning}};
    const QJsonObject ko{{QStringLiteral("shown"), state.ko.shown},
                         {QStringLiteral("counting"), state.ko.counting},
                         {QStringLiteral("count"), state.ko.count}};
    // "rules" uses the key spelling, so the stored form does not depend on the enum's numbering.
    return {{QStringLiteral("aka"), sideJson(state.side(Side::Aka))},
            {QStringLiteral("ao"), sideJson(state.side(Side::Ao))},
            {QStringLiteral("clock"), clock},
            {QStringLiteral("ko"), ko},
            {QStringLiteral("fieldNumber"), state.fieldNumber},
            {QStringLiteral("matchTime"), state.matchTime},
            {QStringLiteral("mirrored"), state.mirrored},
            {QStringLiteral("scoreboardShown"), state.scoreboardShown},
            {QStringLiteral("bout"), state.bout},
            {QStringLiteral("category"), state.category},
            {QStringLiteral("drawRow"), state.drawRow},
            {QStringLiteral("decision"), state.decision},
            {QStringLiteral("rules"), rulesKey(state.rules)},
            {QStringLiteral("senshuBlocked"), state.senshuBlocked},
            {QStringLiteral("reviewSecondsLeft"), state.reviewSecondsLeft},
            {QStringLiteral("drawAllowed"), state.drawAllowed},
            {QStringLiteral("round"), state.round},
            {QStringLiteral("onDeck"),
             QJsonObject{{QStringLiteral("aka"), state.onDeckAka}, {QStringLiteral("ao"), state.onDeckAo}}},
            {QStringLiteral("restSecondsLeft"), state.restSecondsLeft},
            {QStringLiteral("team"), teamJson(state.team)}};
}

// Reads every key that toJson writes, so a state written and read back compares equal under the
// defaulted operator==. Each absent key keeps the MatchState default, so an empty object yields a
// fresh state under the program's own rules.
MatchState matchStateFromJson(const QJsonObject &json)
{
    MatchState s;
    s.side(Side::Aka) = sideFromJson(json.value(QStringLiteral("aka")).toObject());
    s.side(Side::Ao) = sideFromJson(json.value(QStringLiteral("ao")).toObject());
    const QJsonObject clock = json.value(QStringLiteral("clock")).toObject();
    // The clock is rebuilt from its three digit strings only. The "text" field that toJson writes
    // is never read, because ClockState::text() derives it from these digits.
    s.clock.minutes = clock.value(QStringLiteral("minutes")).toString();
    s.clock.tens = clock.value(QStringLiteral("tens")).toString();
    s.clock.units = clock.value(QStringLiteral("units")).toString();
    s.clock.running = clock.value(QStringLiteral("running")).toBool();
    s.clock.warning = clock.value(QStringLiteral("warning")).toBool();
    const QJsonObject ko = json.value(QStringLiteral("ko")).toObject();
    s.ko.shown = ko.value(QStringLiteral("shown")).toBool();
    s.ko.counting = ko.value(QStringLiteral("counting")).toBool();
    s.ko.count = ko.value(QStringLiteral("count")).toString();
    s.fieldNumber = json.value(QStringLiteral("fieldNumber")).toString();
    s.matchTime = json.value(QStringLiteral("matchTime")).toString();
    s.mirrored = json.value(QStringLiteral("mirrored")).toBool();
    s.scoreboardShown = json.value(QStringLiteral("scoreboardShown")).toBool();
    s.bout = json.value(QStringLiteral("bout")).toString();
    s.category = json.value(QStringLiteral("category")).toString();
    // The -1 fallbacks for drawRow and restSecondsLeft match the "none loaded" and "no rest"
    // values, rather than the 0 that toInt would give otherwise.
    s.drawRow = json.value(QStringLiteral("drawRow")).toInt(-1);
    s.decision = json.value(QStringLiteral("decision")).toString();
    s.rules = rulesFromKey(json.value(QStringLiteral("rules")).toString());
    s.senshuBlocked = json.value(QStringLiteral("senshuBlocked")).toBool();
    // 0 is the default here, which is also the value while no review runs.
    s.reviewSecondsLeft = json.value(QStringLiteral("reviewSecondsLeft")).toInt();
    s.drawAllowed = json.value(QStringLiteral("drawAllowed")).toBool();
    s.round = json.value(QStringLiteral("round")).toString();
    const QJsonObject onDeck = json.value(QStringLiteral("onDeck")).toObject();
    s.onDeckAka = onDeck.value(QStringLiteral("aka")).toString();
    s.onDeckAo = onDeck.value(QStringLiteral("ao")).toString();
    s.restSecondsLeft = json.value(QStringLiteral("restSecondsLeft")).toInt(-1);
    // A missing "team" object gives an empty TeamState, so a state saved before team matches
    // existed loads as a single bout.
    s.team = teamFromJson(json.value(QStringLiteral("team")).toObject());
    return s;
}
