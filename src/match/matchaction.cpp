#include "match/matchaction.h"

#include "match/penaltyboxes.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Action, const char *>, 30> actionKeys{{
    {Action::Award, "award"},
    {Action::Correction, "correction"},
    {Action::PenaltyOn, "penaltyOn"},
    {Action::PenaltyOff, "penaltyOff"},
    {Action::SenshuOn, "senshuOn"},
    {Action::SenshuOff, "senshuOff"},
    {Action::ClockStart, "clockStart"},
    {Action::ClockStop, "clockStop"},
    {Action::ClockUp, "clockUp"},
    {Action::ClockDown, "clockDown"},
    {Action::ClockWarning, "clockWarning"},
    {Action::TimeUp, "timeUp"},
    {Action::ResetTime, "resetTime"},
    {Action::ResetMatch, "resetMatch"},
    {Action::ExtraTime, "extraTime"},
    {Action::SixtySeconds, "sixtySeconds"},
    {Action::KoStart, "koStart"},
    {Action::KoStop, "koStop"},
    {Action::KoEnd, "koEnd"},
    {Action::ScoreboardOpen, "scoreboardOpen"},
    {Action::ScoreboardClose, "scoreboardClose"},
    {Action::FieldNumberSet, "fieldNumberSet"},
    {Action::SettingsSaved, "settingsSaved"},
    {Action::Undo, "undo"},
    {Action::Redo, "redo"},
    {Action::EndSignal, "endSignal"},
    {Action::WarningSignal, "warningSignal"},
    {Action::NamesSet, "namesSet"},
    {Action::Decision, "decision"},
    {Action::NextBout, "nextBout"},
}};

QString sideName(const std::optional<Side> &s)
{
    if (!s)
        return {};
    return *s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

QString pointsName(int points)
{
    switch (points) {
    case 3:
        return QStringLiteral("Ippon");
    case 2:
        return QStringLiteral("Waza-ari");
    case 1:
        return QStringLiteral("Yuko");
    default:
        return QStringLiteral("+%1").arg(points);
    }
}

QString penaltyText(const QString &side, int box, bool cleared)
{
    const std::optional<PenaltyBox> p = penaltyBox(box);
    if (!p)
        return (cleared ? QCoreApplication::translate("MatchAction", "%1 penalty cleared")
                        : QCoreApplication::translate("MatchAction", "%1 penalty"))
            .arg(side);
    return (cleared ? QCoreApplication::translate("MatchAction", "%1 penalty %2, category %3 cleared")
                    : QCoreApplication::translate("MatchAction", "%1 penalty %2, category %3"))
        .arg(side, penaltyStepName(p->step), QString::number(p->category + 1));
}

} // namespace

QString actionKey(Action a)
{
    for (const auto &[action, key] : actionKeys) {
        if (action == a)
            return QString::fromLatin1(key);
    }
    return {};
}

std::optional<Action> actionFromKey(const QString &key)
{
    for (const auto &[action, k] : actionKeys) {
        if (key == QLatin1String(k))
            return action;
    }
    return std::nullopt;
}

// In the operator's language: the Undo and Redo items and the match log show
// these. This library links QtCore only, hence QCoreApplication::translate.
QString describe(const MatchAction &a)
{
    const QString side = sideName(a.side);
    switch (a.action) {
    case Action::Award:
        return side + u' ' + pointsName(a.value);
    case Action::Correction:
        return side + QStringLiteral(" -1");
    case Action::PenaltyOn:
        return penaltyText(side, a.value, false);
    case Action::PenaltyOff:
        return penaltyText(side, a.value, true);
    case Action::SenshuOn:
        return side + QStringLiteral(" Senshu");
    case Action::SenshuOff:
        return QCoreApplication::translate("MatchAction", "%1 Senshu cleared").arg(side);
    case Action::ClockStart:
        return QCoreApplication::translate("MatchAction", "Clock started");
    case Action::ClockStop:
        return QCoreApplication::translate("MatchAction", "Clock stopped");
    case Action::ClockUp:
        return QCoreApplication::translate("MatchAction", "Clock +1 s");
    case Action::ClockDown:
        return QCoreApplication::translate("MatchAction", "Clock -1 s");
    case Action::ClockWarning:
        return QCoreApplication::translate("MatchAction", "Clock at 0:15");
    case Action::TimeUp:
        return QCoreApplication::translate("MatchAction", "Time up");
    case Action::ResetTime:
        return QCoreApplication::translate("MatchAction", "Reset time");
    case Action::ResetMatch:
        return QCoreApplication::translate("MatchAction", "Reset match");
    case Action::ExtraTime:
        return QCoreApplication::translate("MatchAction", "Extra time");
    case Action::SixtySeconds:
        return QCoreApplication::translate("MatchAction", "60 seconds");
    case Action::KoStart:
        return QCoreApplication::translate("MatchAction", "KO timer started");
    case Action::KoStop:
        return QCoreApplication::translate("MatchAction", "KO timer stopped");
    case Action::KoEnd:
        return QCoreApplication::translate("MatchAction", "KO time out");
    case Action::ScoreboardOpen:
        return QCoreApplication::translate("MatchAction", "Scoreboard opened");
    case Action::ScoreboardClose:
        return QCoreApplication::translate("MatchAction", "Scoreboard closed");
    case Action::FieldNumberSet:
        return QCoreApplication::translate("MatchAction", "Field number set");
    case Action::SettingsSaved:
        return QCoreApplication::translate("MatchAction", "Settings saved");
    case Action::Undo:
        return QCoreApplication::translate("MatchAction", "Undo");
    case Action::Redo:
        return QCoreApplication::translate("MatchAction", "Redo");
    case Action::EndSignal:
        return QCoreApplication::translate("MatchAction", "End signal");
    case Action::WarningSignal:
        return QCoreApplication::translate("MatchAction", "Warning signal");
    case Action::NamesSet:
        return QCoreApplication::translate("MatchAction", "Names set");
    case Action::Decision:
        return a.side ? QStringLiteral("Hantei ") + side : QStringLiteral("Hikiwake");
    case Action::NextBout:
        return a.value > 0 ? QCoreApplication::translate("MatchAction", "Bout %1 of the draw").arg(a.value)
                           : QCoreApplication::translate("MatchAction", "Next bout");
    }
    return {};
}

bool startsMatch(Action a)
{
    return a == Action::ResetMatch || a == Action::NextBout;
}

bool isUndoable(Action a)
{
    switch (a) {
    case Action::Award:
    case Action::Correction:
    case Action::PenaltyOn:
    case Action::PenaltyOff:
    case Action::SenshuOn:
    case Action::SenshuOff:
    case Action::FieldNumberSet:
    case Action::ResetMatch:
    case Action::NamesSet:
    case Action::Decision:
    case Action::NextBout:
        return true;
    default:
        return false;
    }
}

QJsonObject toJson(const MatchAction &a)
{
    QJsonObject o{{QStringLiteral("action"), actionKey(a.action)}};
    if (a.side)
        o.insert(QStringLiteral("side"), sideKey(*a.side));
    if (a.value != 0)
        o.insert(QStringLiteral("value"), a.value);
    return o;
}

std::optional<MatchAction> matchActionFromJson(const QJsonObject &json)
{
    const std::optional<Action> action = actionFromKey(json.value(QStringLiteral("action")).toString());
    if (!action)
        return std::nullopt;
    MatchAction a;
    a.action = *action;
    const QString side = json.value(QStringLiteral("side")).toString();
    if (side == QLatin1String("aka"))
        a.side = Side::Aka;
    else if (side == QLatin1String("ao"))
        a.side = Side::Ao;
    a.value = json.value(QStringLiteral("value")).toInt(0);
    return a;
}
