// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/side.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// What the operator did, or what the match did by itself (the clock reaching
// its warning or end point, the KO count running out, a signal sounding).
enum class Action {
    Award,      // points for a side (value: 1, 2 or 3)
    Correction, // "-1" for a side
    PenaltyOn,  // a penalty box set (value: box number 1..16)
    PenaltyOff, // a penalty box cleared (value: box number)
    SenshuOn,   // Senshu given to a side
    SenshuOff,  // Senshu taken away
    ClockStart,
    ClockStop,
    ClockUp,      // the clock a second on by hand
    ClockDown,    // the clock a second off by hand
    ClockWarning, // the clock reached 0:15
    TimeUp,       // the clock reached 0:00
    ResetTime,
    ResetMatch,
    ExtraTime,
    SixtySeconds,
    KoStart,
    KoStop,
    KoEnd, // the KO count reached 10
    ScoreboardOpen,
    ScoreboardClose,
    FieldNumberSet,
    SettingsSaved,
    Undo,
    Redo,
    EndSignal,     // the end signal sounded
    WarningSignal, // the warning signal sounded
    NamesSet,      // the competitors' names, club, category or bout number set by hand
    Decision,      // a level bout decided: Hantei for a side, or Hikiwake (no side)
    NextBout,      // a bout of the draw loaded (value: its row, from 1), the match reset
    // Team matches: the match started with its first bout on the mat; a
    // substitute in a bout ahead (side: the team, value: the bout, from 1);
    // the extra bout between the teams' chosen fighters on the mat; the team
    // match left for single bouts.
    TeamStart,
    TeamSubstitute,
    TeamExtraBout,
    TeamEnd,
    // The rule set chosen (value: 0 the program's own, 1 the WKF's).
    RulesSet,
    // WKF: one penalty line per side (value: the step reached, 1C = 1 ... H = 5;
    // a step back reaches 0..4), Shikkaku and Kiken.
    PenaltyStep,
    PenaltyBack,
    ShikkakuOn,
    ShikkakuOff,
    KikenOn,
    KikenOff,
    SenshuWithdrawn, // Torimasen: the holder loses Senshu
    ReviewStart,     // a side's video review requested
    ReviewKept,      // the review ended, the card kept
    ReviewLost,      // the review ended, the card lost
    MedicalStart,    // a side's medical time started (or resumed)
    MedicalStop,     // paused
    MedicalExtend,   // a minute more (value: seconds added)
    MedicalEnd,      // over: the panel closes
    MedicalTimeUp,   // the medical time ran out
    DownCountStart,  // the ten-second count for a downed athlete
    DownCountStop,   // the athlete stood up in time
    DownCountEnd,    // the count reached 10: Kiken for that side
    RestStart,       // rest between bouts (value: its seconds)
    RestStop,
    RestEnd, // the rest ran out
};

struct MatchAction {
    Action action = Action::Award;
    std::optional<Side> side;
    int value = 0;

    MatchAction() = default;
    MatchAction(Action a, std::optional<Side> s = std::nullopt, int v = 0) : action(a), side(s), value(v) {}
    friend bool operator==(const MatchAction &, const MatchAction &) = default;
};

// Stable names used in the journal and in network messages ("award",
// "penaltyOn", ...), and the way back.
QString actionKey(Action a);
std::optional<Action> actionFromKey(const QString &key);

// A short description for people ("Aka Ippon", "Ao penalty K, category 2"),
// in the language of the installed translation.
QString describe(const MatchAction &a);

// Whether undo can take the action back: scoring, corrections, penalties,
// Senshu, the field number, a match reset, names, a decision, a bout loaded
// from the draw, the rule set, Shikkaku, Kiken, a Senshu withdrawn and the
// video reviews. The timing of medical and rest time is not, as the clock's
// is not.
bool isUndoable(Action a);
// Whether the action puts a fresh bout on the mat (the clock loaded): a
// reset, a bout of the draw, a bout of a team match. Each such bout is a
// match of its own in the journal and the results, and taking the action
// back puts the clock back too.
bool startsBout(Action a);

QJsonObject toJson(const MatchAction &a);
std::optional<MatchAction> matchActionFromJson(const QJsonObject &json);
