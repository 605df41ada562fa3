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
// Senshu, the field number, a match reset, names, a decision and a
// bout loaded from the draw.
bool isUndoable(Action a);
// Whether the action begins a new match: a reset, or a bout loaded from the
// draw. Each match is one of its own in the journal and the results.
bool startsMatch(Action a);

QJsonObject toJson(const MatchAction &a);
std::optional<MatchAction> matchActionFromJson(const QJsonObject &json);
