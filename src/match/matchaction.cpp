// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/matchaction.h"

#include "match/matchstate.h"
#include "match/penaltyboxes.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// One entry for each of the 56 Action enumerators, pairing it with the stable key written to the
// journal and network messages; both lookups below scan it in order, so a key must appear once
// only, and an Action left out would get an empty key and could not be read back.
constexpr std::array<std::pair<Action, const char *>, 56> actionKeys{{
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
    {Action::TeamStart, "teamStart"},
    {Action::TeamSubstitute, "teamSubstitute"},
    {Action::TeamExtraBout, "teamExtraBout"},
    {Action::TeamEnd, "teamEnd"},
    {Action::RulesSet, "rulesSet"},
    {Action::PenaltyStep, "penaltyStep"},
    {Action::PenaltyBack, "penaltyBack"},
    {Action::ShikkakuOn, "shikkakuOn"},
    {Action::ShikkakuOff, "shikkakuOff"},
    {Action::KikenOn, "kikenOn"},
    {Action::KikenOff, "kikenOff"},
    {Action::SenshuWithdrawn, "senshuWithdrawn"},
    {Action::ReviewStart, "reviewStart"},
    {Action::ReviewKept, "reviewKept"},
    {Action::ReviewLost, "reviewLost"},
    {Action::MedicalStart, "medicalStart"},
    {Action::MedicalStop, "medicalStop"},
    {Action::MedicalExtend, "medicalExtend"},
    {Action::MedicalEnd, "medicalEnd"},
    {Action::MedicalTimeUp, "medicalTimeUp"},
    {Action::DownCountStart, "downCountStart"},
    {Action::DownCountStop, "downCountStop"},
    {Action::DownCountEnd, "downCountEnd"},
    {Action::RestStart, "restStart"},
    {Action::RestStop, "restStop"},
    {Action::RestEnd, "restEnd"},
}};

// No side gives an empty string, so side-less actions can still be described with the same
// concatenations below.
QString sideName(const std::optional<Side> &s)
{
    if (!s)
        return {};
    return *s == Side::Aka ? QStringLiteral("Aka") : QStringLiteral("Ao");
}

// The three named scores are 3, 2 and 1; any other count is shown as a signed number, e.g. 4 gives
// "+4".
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

// The box number is decoded by penaltyBox; a number it does not know gives the short text with the
// side only, while a known box shows its step name and its category counted from 1, so internal
// category 0 reads "category 1".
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

// Linear scan of the table; an Action not in it gives an empty string.
QString actionKey(Action a)
{
    for (const auto &[action, key] : actionKeys) {
        if (action == a)
            return QString::fromLatin1(key);
    }
    return {};
}

// Case-sensitive match against the table's keys; an unknown key gives nothing, which makes
// matchActionFromJson refuse the whole object.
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
    // Computed once for every case; empty when the action has no side.
    const QString side = sideName(a.side);
    switch (a.action) {
    case Action::Award:
        // E.g. side Aka, value 3 gives "Aka Ippon".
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
        // A side means Hantei for that side ("Hantei Ao"); no side means the bout was left level.
        return a.side ? QStringLiteral("Hantei ") + side : QStringLiteral("Hikiwake");
    case Action::NextBout:
        // The draw row is counted from 1, so 0 or less describes a plain next bout without a row.
        return a.value > 0 ? QCoreApplication::translate("MatchAction", "Bout %1 of the draw").arg(a.value)
                           : QCoreApplication::translate("MatchAction", "Next bout");
    case Action::TeamStart:
        return QCoreApplication::translate("MatchAction", "Team match started");
    case Action::TeamSubstitute:
        // Two separate arg calls: the side fills %1, then the bout number fills %2.
        return QCoreApplication::translate("MatchAction", "%1 substitute in bout %2").arg(side).arg(a.value);
    case Action::TeamExtraBout:
        return QCoreApplication::translate("MatchAction", "Extra bout");
    case Action::TeamEnd:
        return QCoreApplication::translate("MatchAction", "Team match closed");
    case Action::RulesSet:
        // Only 1 selects the WKF text; 0 and any other value read as the program's own rules.
        return a.value == 1 ? QCoreApplication::translate("MatchAction", "WKF rules")
                            : QCoreApplication::translate("MatchAction", "Design rules");
    case Action::PenaltyStep:
        // The clamp keeps a value from a stored or received action inside 0..5 before the cast,
        // e.g. 9 is shown as step 5 and -2 as 0.
        return side + u' ' + wkfPenaltySymbol(static_cast<WkfPenalty>(std::clamp(a.value, 0, 5)));
    case Action::PenaltyBack:
        return QCoreApplication::translate("MatchAction", "%1 penalty back to %2")
            .arg(side, a.value > 0 ? wkfPenaltySymbol(static_cast<WkfPenalty>(std::min(a.value, 5)))
                                   : QStringLiteral("-"));
    case Action::ShikkakuOn:
        return QStringLiteral("%1 Shikkaku").arg(side);
    case Action::ShikkakuOff:
        return QCoreApplication::translate("MatchAction", "%1 Shikkaku cleared").arg(side);
    case Action::KikenOn:
        return QStringLiteral("%1 Kiken").arg(side);
    case Action::KikenOff:
        return QCoreApplication::translate("MatchAction", "%1 Kiken cleared").arg(side);
    case Action::SenshuWithdrawn:
        return QCoreApplication::translate("MatchAction", "%1 Senshu withdrawn (Torimasen)").arg(side);
    case Action::ReviewStart:
        return QCoreApplication::translate("MatchAction", "%1 video review").arg(side);
    case Action::ReviewKept:
        return QCoreApplication::translate("MatchAction", "%1 video review: card kept").arg(side);
    case Action::ReviewLost:
        return QCoreApplication::translate("MatchAction", "%1 video review: card lost").arg(side);
    case Action::MedicalStart:
        return QCoreApplication::translate("MatchAction", "%1 medical time started").arg(side);
    case Action::MedicalStop:
        return QCoreApplication::translate("MatchAction", "%1 medical time stopped").arg(side);
    case Action::MedicalExtend:
        return QCoreApplication::translate("MatchAction", "%1 medical time extended").arg(side);
    case Action::MedicalEnd:
        return QCoreApplication::translate("MatchAction", "%1 medical time ended").arg(side);
    case Action::MedicalTimeUp:
        return QCoreApplication::translate("MatchAction", "%1 medical time up").arg(side);
    case Action::DownCountStart:
        return QCoreApplication::translate("MatchAction", "%1 ten-second count").arg(side);
    case Action::DownCountStop:
        return QCoreApplication::translate("MatchAction", "%1 ten-second count stopped").arg(side);
    case Action::DownCountEnd:
        return QCoreApplication::translate("MatchAction", "%1 ten-second count ran out").arg(side);
    case Action::RestStart:
        return QCoreApplication::translate("MatchAction", "Rest %1 started")
            .arg(QStringLiteral("%1:%2").arg(a.value / 60).arg(a.value % 60, 2, 10, QLatin1Char('0')));
    case Action::RestStop:
        return QCoreApplication::translate("MatchAction", "Rest stopped");
    case Action::RestEnd:
        return QCoreApplication::translate("MatchAction", "Rest over");
    }
    // Reached only for a value outside the enumerators, since every enumerator has a case above.
    return {};
}

// The listed actions change the score, penalties, names, bout or rule state; timing, signals,
// scoreboard window, settings, undo and redo themselves, and medical, down-count and rest timing
// fall to the default, so a new Action is not undoable until it is listed here.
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
    case Action::RulesSet:
    case Action::PenaltyStep:
    case Action::PenaltyBack:
    case Action::ShikkakuOn:
    case Action::ShikkakuOff:
    case Action::KikenOn:
    case Action::KikenOff:
    case Action::SenshuWithdrawn:
    case Action::ReviewStart:
    case Action::ReviewKept:
    case Action::ReviewLost:
    case Action::TeamStart:
    case Action::TeamSubstitute:
    case Action::TeamExtraBout:
    case Action::TeamEnd:
        return true;
    default:
        return false;
    }
}

// Four actions; each is also in isUndoable's list, so undoing one of them can restore the previous
// bout.
bool startsBout(Action a)
{
    switch (a) {
    case Action::ResetMatch:
    case Action::NextBout:
    case Action::TeamStart:
    case Action::TeamExtraBout:
        return true;
    default:
        return false;
    }
}

// The side is written only when present and the value only when non-zero; the reader below takes a
// missing side as none and a missing value as 0, so both omissions come back as they were.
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
    // A missing or non-text "action" field reads as an empty string, which matches no key, so the
    // object is refused.
    const std::optional<Action> action = actionFromKey(json.value(QStringLiteral("action")).toString());
    if (!action)
        return std::nullopt;
    MatchAction a;
    a.action = *action;
    // Only the exact texts "aka" and "ao" set a side; any other text, or none, leaves the side
    // empty instead of refusing the action.
    const QString side = json.value(QStringLiteral("side")).toString();
    if (side == QLatin1String("aka"))
        a.side = Side::Aka;
    else if (side == QLatin1String("ao"))
        a.side = Side::Ao;
    // A missing value, or one that is not a whole number, reads as 0.
    a.value = json.value(QStringLiteral("value")).toInt(0);
    return a;
}
