#include "match/matchstate.h"

#include <QJsonArray>

namespace {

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
            {QStringLiteral("club"), s.club}};
}

SideState sideFromJson(const QJsonObject &o)
{
    SideState s;
    s.score = o.value(QStringLiteral("score")).toInt(0);
    const QJsonArray categories = o.value(QStringLiteral("penalties")).toArray();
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
    s.digitsShown = o.value(QStringLiteral("digitsShown")).toBool(true);
    s.name = o.value(QStringLiteral("name")).toString();
    s.club = o.value(QStringLiteral("club")).toString();
    return s;
}

} // namespace

std::optional<Side> MatchState::senshu() const
{
    for (Side s : bothSides) {
        if (side(s).senshu)
            return s;
    }
    return std::nullopt;
}

QJsonObject toJson(const MatchState &state)
{
    const QJsonObject clock{
        {QStringLiteral("minutes"), state.clock.minutes}, {QStringLiteral("tens"), state.clock.tens},
        {QStringLiteral("units"), state.clock.units},     {QStringLiteral("text"), state.clock.text()},
        {QStringLiteral("running"), state.clock.running}, {QStringLiteral("warning"), state.clock.warning}};
    const QJsonObject ko{{QStringLiteral("shown"), state.ko.shown},
                         {QStringLiteral("counting"), state.ko.counting},
                         {QStringLiteral("count"), state.ko.count}};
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
            {QStringLiteral("decision"), state.decision}};
}

MatchState matchStateFromJson(const QJsonObject &json)
{
    MatchState s;
    s.side(Side::Aka) = sideFromJson(json.value(QStringLiteral("aka")).toObject());
    s.side(Side::Ao) = sideFromJson(json.value(QStringLiteral("ao")).toObject());
    const QJsonObject clock = json.value(QStringLiteral("clock")).toObject();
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
    s.decision = json.value(QStringLiteral("decision")).toString();
    return s;
}
